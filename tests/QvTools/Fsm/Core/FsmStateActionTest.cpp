/*
 * Checks one action at a time: its flags, its entry count, the place it reports, and what its
 * finish does to its state. The tests put a RecordingAction into a state, step the host with
 * Frames, and compare flags and the recorded callbacks. The last two tests report a finish for an
 * entry that is already over, which must move neither the state nor the machine.
 */
#include "QvTools/Fsm/Core/FsmStateAction.h"

#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/RecordingAction.h"
#include "QvTools/Fsm/FsmTest.h"

namespace {

namespace qf = QvTool::Fsm;

class FsmStateAction : public FsmTest {
protected:
    Trace trace;
};

// The target is set before AddTransition because the state stores a copy, so later changes to the
// local would not reach it.
void FinishedTo(qf::FsmState& from, qf::FsmState& to) {
    qf::FsmTransition transition(qf::FsmEventType::Finished);
    transition.toState = &to;
    from.AddTransition(transition);
}

}  // namespace

TEST_F(FsmStateAction, DefaultsAndTheFinishedFlag) {
    RecordingAction action;
    EXPECT_TRUE(action.enabled);
    EXPECT_FALSE(action.finished || action.Entered || action.Active);
    EXPECT_EQ(action.State, nullptr);
    EXPECT_EQ(action.GetFsm(), nullptr);
    EXPECT_EQ(action.Owner(), nullptr);
    EXPECT_EQ(action.AutoName(), "RecordingAction");
    EXPECT_EQ(action.ErrorCheck(), "");
    EXPECT_FLOAT_EQ(action.GetProgress(), 0);

    // Set by hand, since this action was never entered; otherwise the drop to false below would
    // prove nothing.
    action.Active = true;
    action.SetFinished(true);
    EXPECT_TRUE(action.Finished());
    EXPECT_FALSE(action.Active);
    action.Active = true;
    action.SetFinished(false);
    EXPECT_FALSE(action.Finished());
    EXPECT_TRUE(action.Active) << "clearing the flag leaves Active alone";

    action.Finish();  // never entered: only the flag
    EXPECT_TRUE(action.finished);
}

TEST_F(FsmStateAction, EnteringSetsTheFlagsCountsEntriesAndNamesItsPlace) {
    qf::QvFsm* host = MakeHost("Board");
    SetStates(host, {"OnMerge"});
    auto& action = host->GetFsm().GetState("OnMerge")->AddAction<RecordingAction>(trace, "a");
    Frames(1);
    EXPECT_TRUE(action.Entered && action.Active);
    EXPECT_EQ(action.State, host->GetFsm().GetState("OnMerge"));
    EXPECT_EQ(action.GetFsm(), &host->GetFsm());
    EXPECT_EQ(action.Owner(), host);
    EXPECT_EQ(action.GetInfos(), "Board.OnMerge.RecordingAction");
    EXPECT_EQ(action.EntryCount(), 1u);

    // Naming the active state still counts as a switch: the first frame exits it and the second
    // enters it again, so the count goes from 1 to 2.
    host->SetState("OnMerge");
    Frames(2);
    EXPECT_EQ(action.EntryCount(), 2u);
    EXPECT_EQ(trace.Take(), "a.Enter a.Exit a.Enter");
}

TEST_F(FsmStateAction, LateFinishOfAnExitedStateNeitherFinishesItNorSwitches) {
    qf::QvFsm* host = MakeHost("Host");
    SetStates(host, {"A", "B", "C"});
    qf::Fsm& fsm = host->GetFsm();
    auto& late = fsm.GetState("A")->AddAction<RecordingAction>(trace, "a");
    // Gives the late finish somewhere to go: without this transition a wrongly accepted report
    // could not show up as a switch to B.
    FinishedTo(*fsm.GetState("A"), *fsm.GetState("B"));
    fsm.GetState("C")->AddAction<RecordingAction>(trace, "c");
    Frames(1);
    host->SetState("C");
    Frames(2);
    ASSERT_EQ(fsm.ActiveState(), fsm.GetState("C"));

    late.Finish();
    EXPECT_TRUE(late.finished);
    EXPECT_FALSE(fsm.GetState("A")->Finished);
    EXPECT_EQ(fsm.switchToState, nullptr);
    Frames(3);
    EXPECT_EQ(fsm.ActiveState(), fsm.GetState("C"));
}

TEST_F(FsmStateAction, StaleFinishAfterReentryDoesNotCountForTheNewEntry) {
    // Sequence [w, a]: in the first entry `a` runs; after a re-entry `w` runs and `a` is not yet
    // entered, so a report from `a`'s earlier entry must not move the sequence on.
    qf::QvFsm* host = MakeHost("Host");
    SetStates(host, {"S"});
    qf::FsmState& s = *host->GetFsm().GetState("S");
    s.isSequence = true;
    auto& w = s.AddAction<RecordingAction>(trace, "w", 1);
    auto& a = s.AddAction<RecordingAction>(trace, "a");
    // The first frame enters w; the second updates it once, which finishes it, and enters a in the
    // same pass.
    Frames(2);
    ASSERT_TRUE(a.Entered);
    host->SetState("S");
    Frames(2);
    ASSERT_TRUE(w.Entered);
    ASSERT_FALSE(a.Entered);
    trace.Take();

    a.Finish();
    EXPECT_EQ(s.finishedActions.size(), 0u);
    EXPECT_EQ(trace.Take(), "") << "a is not entered early";
    // The sequence now moves on by w's own finish, so a is entered at its proper turn.
    Frames(1);
    EXPECT_EQ(trace.Take(), "w.Update a.Enter a.Update");
}
