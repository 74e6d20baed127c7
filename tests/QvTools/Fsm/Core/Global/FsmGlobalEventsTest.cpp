/*
 * Checks which machines hear a named global event and when it is sent. Enabled hosts are listed
 * under the names in their globalEvents, and a call on a name schedules the matching switch in
 * each listed machine. Event broadcasts only when the sender's active state takes a Global
 * transition, while CallEvent goes to the listeners directly. The tests read the scheduled switch
 * before another frame can carry it out.
 */
#include "QvTools/Fsm/Core/Global/FsmGlobalEvents.h"

#include <string>

#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/FsmTest.h"

namespace {

namespace qf = QvTool::Fsm;

class FsmGlobalEvents : public FsmTest {
protected:
    /// A host in state Idle that listens to "Boom" with a switch to Hit; `sends` gives Idle a Global
    /// "Boom" transition to Sent.
    static qf::QvFsm* Listener(const std::string& name, bool sends = false) {
        qf::QvFsm* host = MakeHost(name);
        SetStates(host, {"Idle", "Hit", "Sent"});
        qf::Fsm& fsm = host->GetFsm();
        // The entry points to a state, so SetStates has to run first.
        fsm.globalEvents.push_back({"Boom", fsm.GetState("Hit")});
        if (sends) {
            qf::FsmTransition boom("Boom", true);
            boom.toState = fsm.GetState("Sent");
            fsm.GetState("Idle")->AddTransition(boom);
        }
        host->SetEnabled(false);
        host->SetEnabled(true);  // listening follows enabling: re-enable after the entries are in place
        return host;
    }
    // Gives the name of the pending target, or an empty string when no switch is scheduled.
    static std::string Scheduled(qf::QvFsm* host) {
        const qf::FsmState* state = host->GetFsm().switchToState;
        return state ? state->name : "";
    }
};

}  // namespace

TEST_F(FsmGlobalEvents, TakenGlobalTransitionReachesEnabledListenersInEnableOrder) {
    qf::QvFsm* sender = Listener("Sender", true);
    qf::QvFsm* second = Listener("Second");
    qf::QvFsm* off = Listener("Off");
    qf::QvFsm* first = Listener("First");
    off->SetEnabled(false);
    second->SetEnabled(false);
    second->SetEnabled(true);  // now listed after First
    Frames(1);

    const auto& listeners = qf::FsmGlobalEvents::DictEvent().at("Boom");
    // Off has left the list and Second has moved to its end, which leaves Sender, First, Second.
    ASSERT_EQ(listeners.size(), 3u);
    EXPECT_EQ(listeners[0], &sender->GetFsm());
    EXPECT_EQ(listeners[1], &first->GetFsm());
    EXPECT_EQ(listeners[2], &second->GetFsm());

    sender->GetFsm().Event(qf::FsmEvent(qf::FsmEventType::Global));  // no transition of that name
    EXPECT_EQ(Scheduled(first), "");

    qf::FsmEvent boom("Boom");
    boom.eventType = qf::FsmEventType::Global;
    // Taking the transition schedules Sent first. The broadcast then comes back to the sender,
    // which listens as well, and overwrites Sent with Hit.
    sender->GetFsm().Event(boom);
    EXPECT_EQ(Scheduled(sender), "Hit") << "the sender's own entry replaces the transition's target";
    EXPECT_EQ(Scheduled(first), "Hit");
    EXPECT_EQ(Scheduled(second), "Hit");
    EXPECT_EQ(Scheduled(off), "") << "a disabled host is not listening";
}

TEST_F(FsmGlobalEvents, GlobalEventWithoutATakenTransitionIsNotBroadcast) {
    qf::QvFsm* sender = Listener("Sender");
    qf::QvFsm* other = Listener("Other");
    Frames(1);
    qf::FsmEvent boom("Boom");
    boom.eventType = qf::FsmEventType::Global;
    // Idle has no Boom transition here, so nothing is taken and nothing is sent, although both
    // hosts listen to that name.
    sender->GetFsm().Event(boom);
    EXPECT_EQ(Scheduled(other), "");

    // A direct call reaches the listeners whatever state they are in.
    qf::FsmGlobalEvents::CallEvent("Boom");
    EXPECT_EQ(Scheduled(other), "Hit");
}

TEST_F(FsmGlobalEvents, ListingIsOncePerMachineAndAnEmptiedListStays) {
    qf::Fsm fsm;
    qf::FsmGlobalEvents::LoginEvent("Boom", fsm);
    qf::FsmGlobalEvents::LoginEvent("Boom", fsm);
    EXPECT_EQ(qf::FsmGlobalEvents::DictEvent().at("Boom").size(), 1u);
    qf::FsmGlobalEvents::LogoutEvent("Boom", fsm);
    // Logging out twice, or from a name that was never listed, changes nothing.
    qf::FsmGlobalEvents::LogoutEvent("Boom", fsm);
    qf::FsmGlobalEvents::LogoutEvent("Never", fsm);
    // The name keeps its key with an empty list. This is an ASSERT because at() below throws when
    // the key is missing.
    ASSERT_EQ(qf::FsmGlobalEvents::DictEvent().count("Boom"), 1u);
    EXPECT_TRUE(qf::FsmGlobalEvents::DictEvent().at("Boom").empty());
    qf::FsmGlobalEvents::CallEvent("Unknown");
}

TEST_F(FsmGlobalEvents, DestroyedHostLeavesEveryList) {
    qf::QvFsm* host = Listener("Gone");
    qf::QvFsm* stays = Listener("Stays");
    // The lists hold plain pointers to machines, so a destroyed host must take its own out before
    // the next call walks the list.
    Engine::DestroyImmediate(host->sceneObject());
    const auto& listeners = qf::FsmGlobalEvents::DictEvent().at("Boom");
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners[0], &stays->GetFsm());
    qf::FsmGlobalEvents::CallEvent("Boom");
    EXPECT_EQ(Scheduled(stays), "Hit");
}
