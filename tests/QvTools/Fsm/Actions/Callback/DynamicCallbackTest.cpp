/*
 * Runs a callback action both through a state machine and through the per-host store behind it.
 * SetAction registers a lambda against a host object, and entering the state that holds the action
 * then invokes it. The store tests skip the state switch and call Init, CallBack and ClearEvent
 * directly, because the moment at which the stored function is dropped can be seen only there.
 */
#include "QvTools/Fsm/Actions/Callback/DynamicCallback.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/_DynamicCallback.h"
#include "QvTools/Fsm/FsmTest.h"

namespace {

namespace qf = QvTool::Fsm;

class DynamicCallback : public FsmTest {
protected:
    /// A host whose parallel start state "Cb" holds one DynamicCallback action.
    static qf::QvFsm* Host(qf::Actions::DynamicCallback** action) {
        // The states have to exist before GetState can hand out "Cb" for the new action.
        qf::QvFsm* host = MakeHost("Host");
        SetStates(host, {"Idle", "Cb"});
        *action = &host->GetFsm().GetState("Cb")->AddAction<qf::Actions::DynamicCallback>();
        Frames(1);
        return host;
    }
};

}  // namespace

TEST_F(DynamicCallback, WithoutAStoreItJustFinishes) {
    qf::Actions::DynamicCallback* action = nullptr;
    qf::QvFsm* host = Host(&action);
    host->SetState("Cb");
    Frames(2);
    EXPECT_TRUE(action->finished);
    EXPECT_FALSE(action->callbackTarget);
    EXPECT_TRUE(host->GetFsm().GetState("Cb")->Finished);
}

TEST_F(DynamicCallback, KeptCallbackRunsAtEveryEntryUntilReplaced) {
    qf::Actions::DynamicCallback* action = nullptr;
    qf::QvFsm* host = Host(&action);
    // callOnce starts out true, which would drop the callback after the first entry.
    action->callOnce = false;
    int kept = 0, replacement = 0;
    qf::Actions::DynamicCallback::SetAction(host, [&kept] { ++kept; });
    for (int entry = 0; entry < 3; ++entry) {
        // The host is still in "Cb" on the second and third pass, so this also shows that
        // switching to the current state enters it again.
        host->SetState("Cb");
        Frames(2);
    }
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(action->callbackTarget.Get(), qf::_DynamicCallback::GetTarget(host));

    qf::Actions::DynamicCallback::SetAction(host, [&replacement] { ++replacement; });
    host->SetState("Cb");
    Frames(2);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(replacement, 1);
}

TEST_F(DynamicCallback, StoreRunsItsCallbackAndDropsItFirstWhenCalledOnce) {
    qf::QvFsm* host = MakeHost("Host");
    qf::_DynamicCallback* store = qf::_DynamicCallback::AddTarget(host);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(qf::_DynamicCallback::GetTarget(host), nullptr) << "found only once its host is set";
    bool emptyInside = false;
    // The lambda looks at the store while it is being run: CallBack(true) must clear the action
    // before the call, not after it, for emptyInside to become true.
    store->Init(host, [&] { emptyInside = !store->action; });
    EXPECT_EQ(qf::_DynamicCallback::GetTarget(host), store);
    store->CallBack(true);
    EXPECT_TRUE(emptyInside);
    EXPECT_FALSE(store->action);
    store->CallBack(true);  // nothing waits: nothing happens

    store->Init(host, [] {});
    store->ClearEvent();
    EXPECT_FALSE(store->action);
}

TEST_F(DynamicCallback, ActionIsCreatedByNameWithItsDefaults) {
    Engine::Object* created = Engine::TypeRegistry::Create("QvTool.Fsm.Actions.DynamicCallback");
    auto* action = dynamic_cast<qf::Actions::DynamicCallback*>(created);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->callOnce);
    EXPECT_TRUE(action->enabled);
    delete created;
}
