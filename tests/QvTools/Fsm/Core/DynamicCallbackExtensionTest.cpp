/*
 * Checks a call that switches a host to a state and runs a callback once that state's graph
 * reaches its callback action. The callback waits in a store listed in the static `listCbs`, one
 * store per host, and the action in the graph later sets it off. The tests step frames by hand, so
 * they can look at the store and the requested switch before the callback is due. They cover calls
 * that cannot switch, replacement of a waiting callback, destruction of the host, and a callback
 * that starts another switch.
 */
#include "QvTools/Fsm/Core/DynamicCallbackExtension.h"

#include <string>

#include "QvTools/Fsm/Actions/Callback/DynamicCallback.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/RecordingAction.h"
#include "QvTools/Fsm/Core/_DynamicCallback.h"
#include "QvTools/Fsm/FsmTest.h"

namespace {

namespace qf = QvTool::Fsm;

class DynamicCallbackExtension : public FsmTest {
protected:
    Trace trace;

    /// A host in Idle with the sequence state Go: a two-update wait, then a DynamicCallback.
    qf::QvFsm* Host(const std::string& name = "Host") {
        qf::QvFsm* host = MakeHost(name);
        SetStates(host, {"Idle", "Go"});
        qf::FsmState& go = *host->GetFsm().GetState("Go");
        // As a sequence the state runs its actions one after the other, so the callback has to
        // wait for the two updates of the recording action.
        go.isSequence = true;
        go.AddAction<RecordingAction>(trace, "wait", 2);
        go.AddAction<qf::Actions::DynamicCallback>();
        Frames(1);
        return host;
    }
};

}  // namespace

TEST_F(DynamicCallbackExtension, HostWithoutTheStateOrNoHostCallsBackAtOnce) {
    qf::QvFsm* host = Host();
    int calls = 0;
    qf::DynamicCallbackExtension::SetState(host, "Missing", [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(host->GetFsm().switchToState, nullptr);
    EXPECT_TRUE(qf::_DynamicCallback::listCbs.empty()) << "nothing is stored";
    qf::DynamicCallbackExtension::SetState(nullptr, "Go", [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    // With neither a host nor a callback there is nothing to call, and the call must simply
    // return.
    qf::DynamicCallbackExtension::SetState(nullptr, "Go", nullptr);
}

TEST_F(DynamicCallbackExtension, CallbackRunsOnceWhenTheGraphReachesItsAction) {
    qf::QvFsm* host = Host();
    int calls = 0;
    qf::DynamicCallbackExtension::SetState(host, "Go", [&] {
        ++calls;
        trace.Add("callback");
    });
    // SetState only requests the switch. The state is entered in later frames, so nothing has been
    // called yet.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(host->GetFsm().switchToState, host->GetFsm().GetState("Go"));
    Frames(4);  // exit Idle, enter Go, two updates of the wait
    EXPECT_EQ(trace.Take(), "wait.Enter wait.Update wait.Update callback");
    EXPECT_EQ(calls, 1);

    // This enters Go again without registering a callback, so the action finds none left to run.
    host->SetState("Go");
    Frames(6);
    EXPECT_EQ(calls, 1) << "with callOnce the callback is gone";
}

TEST_F(DynamicCallbackExtension, OnlyTheLaterOfTwoWaitingCallbacksRuns) {
    qf::QvFsm* host = Host();
    std::string called;
    qf::DynamicCallbackExtension::SetState(host, "Go", [&called] { called += "first "; });
    qf::DynamicCallbackExtension::SetState(host, "Go", [&called] { called += "second "; });
    Frames(8);
    EXPECT_EQ(called, "second ");
    EXPECT_EQ(qf::_DynamicCallback::listCbs.size(), 1u) << "one store per host";
}

TEST_F(DynamicCallbackExtension, DestroyedHostNeverCallsBackAndItsStoreLeavesTheList) {
    qf::QvFsm* host = Host();
    qf::QvFsm* other = Host("Other");
    bool called = false;
    qf::DynamicCallbackExtension::SetState(host, "Go", [&called] { called = true; });
    qf::DynamicCallbackExtension::SetState(other, "Go", [] {});
    ASSERT_EQ(qf::_DynamicCallback::listCbs.size(), 2u);
    // The host goes away while its switch is still pending, and its store must go with it without
    // touching the other host's.
    Engine::DestroyImmediate(host->sceneObject());
    Frames(8);
    EXPECT_FALSE(called);
    ASSERT_EQ(qf::_DynamicCallback::listCbs.size(), 1u);
    EXPECT_EQ(qf::_DynamicCallback::listCbs[0]->fsm.Get(), other);
}

TEST_F(DynamicCallbackExtension, CallbackMayChainANewSwitchWithItsOwnCallback) {
    qf::QvFsm* host = Host();
    std::string called;
    qf::DynamicCallbackExtension::SetState(host, "Go", [&] {
        called += "first ";
        // Registering from inside a running callback must not lose the new one when the old one is
        // cleared. Going through Go again repeats the wait, so "second" comes some frames later.
        qf::DynamicCallbackExtension::SetState(host, "Go", [&called] { called += "second "; });
    });
    Frames(4);
    EXPECT_EQ(called, "first ");
    Frames(5);
    EXPECT_EQ(called, "first second ");
}
