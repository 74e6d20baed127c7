/*
 * Checks a state by itself: how it enters its actions, counts their finish reports, finishes,
 * exits and destroys them, and how it stores and finds transitions. The tests call OnEnter, OnExit
 * and OnDestroy directly and step no frames, so a trace shows the effect of just those calls.
 * Finish reports gather in finishedActions, and the state is finished once the enabled actions
 * have all reported.
 */
#include "QvTools/Fsm/Core/FsmState.h"

#include <algorithm>
#include <string>

#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/RecordingAction.h"
#include "QvTools/Fsm/FsmTest.h"


namespace {

namespace qf = QvTool::Fsm;

class FsmState : public FsmTest {};

/// Counts how often it finishes.
class CountingState : public qf::FsmState {
public:
    using qf::FsmState::FsmState;
    int finishes = 0;
    // Counts before handing on to the base, which does the normal finish work. The count reveals a
    // repeated finish that the Finished flag alone would hide.
    void OnFinishState() override {
        ++finishes;
        qf::FsmState::OnFinishState();
    }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(FsmState, SequenceEntersEachActionOnceListsOnlyTheRunningOneAndFinishesOnce) {
    qf::Fsm fsm;
    CountingState state("S");
    // This state is built here and not by AddState, so Init has to link it to the machine; an
    // unlinked state gets null from GetFsm and a log line.
    state.Init(fsm);
    state.isSequence = true;
    Trace trace;
    // A 0 makes the action finish during its own entry, so a single OnEnter walks through s1 and
    // s2 and stops at s3, which has index 2.
    state.AddAction<RecordingAction>(trace, "s1", 0);
    state.AddAction<RecordingAction>(trace, "s2", 0);
    auto& running = state.AddAction<RecordingAction>(trace, "s3", RecordingAction::Never);

    state.OnEnter();
    EXPECT_EQ(trace.Take(), "s1.Enter s2.Enter s3.Enter");
    ASSERT_EQ(state.activeActions.size(), 1u);
    EXPECT_EQ(state.activeActions[0], &running);
    EXPECT_EQ(state.activeAction, &running);
    EXPECT_EQ(state.activeActionIndex, 2);
    EXPECT_EQ(state.finishedActions.size(), 2u);
    EXPECT_FALSE(state.Finished);

    running.Finish();
    // Repeats a report that was already counted; the state must not finish a second time.
    running.Finish();
    EXPECT_TRUE(state.Finished);
    EXPECT_EQ(state.finishes, 1);

    // Exit also reaches s1 and s2, which finished long before, in the order they were entered.
    state.OnExit();
    EXPECT_EQ(trace.Take(), "s1.Exit s2.Exit s3.Exit");
    EXPECT_TRUE(state.activeActions.empty());
    EXPECT_TRUE(state.finishedActions.empty());
    EXPECT_TRUE(state.Finished) << "exiting keeps the flag";
    EXPECT_FALSE(state.Active);
}

TEST_F(FsmState, EmptyStateFinishesOnEntryAndTellsItsMachine) {
    qf::Fsm fsm;
    qf::FsmState& state = fsm.AddState("Empty");
    // Set by hand because the machine is never stepped. Only the active state's finish may raise
    // curStateNeedExit, which the second half checks with a state that is not active.
    fsm.activeState = &state;
    state.OnEnter();
    EXPECT_TRUE(state.Finished);
    EXPECT_TRUE(fsm.curStateNeedExit);

    // A state that is not the active one finishing does not ask for an exit.
    qf::FsmState& other = fsm.AddState("Other");
    fsm.curStateNeedExit = false;
    other.OnEnter();
    EXPECT_TRUE(other.Finished);
    EXPECT_FALSE(fsm.curStateNeedExit);
}

TEST_F(FsmState, ActionClearingItsFlagAndReportingAgainCountsOnce) {
    qf::Fsm fsm;
    qf::FsmState& state = fsm.AddState("P");
    Trace trace;
    auto& first = state.AddAction<RecordingAction>(trace, "p1");
    state.AddAction<RecordingAction>(trace, "p2");
    state.OnEnter();
    first.Finish();
    // With the flag cleared, the next Finish looks like a first report. Counting it again would
    // give 2 reports for 2 actions and finish the state while p2 runs.
    first.SetFinished(false);
    first.Finish();
    EXPECT_EQ(state.finishedActions.size(), 1u);
    EXPECT_FALSE(state.Finished) << "p2 still runs";
}

TEST_F(FsmState, ActionThatExitsItsStateInOnEnterStopsTheWalk) {
    qf::Fsm fsm;
    qf::FsmState& state = fsm.AddState("S");
    Trace trace;
    // Exits its state while that state's OnEnter is still walking the actions. The base call comes
    // first so that the trace holds the entry before the exit.
    struct Leaver : RecordingAction {
        using RecordingAction::RecordingAction;
        void OnEnter() override {
            RecordingAction::OnEnter();
            State->OnExit();
        }
    };
    state.AddAction<Leaver>(trace, "a");
    state.AddAction<RecordingAction>(trace, "b");
    state.OnEnter();
    // The walk has to notice the exit: b is neither entered nor, having missed its entry, exited.
    EXPECT_EQ(trace.Take(), "a.Enter a.Exit");
    EXPECT_TRUE(state.activeActions.empty());
}

TEST_F(FsmState, TransitionsAreUniquePerEventAndLookedUpByEquality) {
    qf::Fsm fsm;
    qf::FsmState& state = fsm.AddState("A");
    qf::FsmState& target = fsm.AddState("B");
    qf::FsmTransition go("Go");
    go.toState = &target;
    EXPECT_TRUE(state.AddTransition(go));
    EXPECT_FALSE(state.AddTransition(qf::FsmTransition("Go"))) << "an equal event is refused";
    EXPECT_TRUE(state.AddTransition(qf::FsmTransition("Go", true))) << "Global Go differs from Local Go";
    EXPECT_TRUE(state.AddTransition(qf::FsmTransition(qf::FsmEventType::Finished)));

    // The refused duplicate was not stored, so the indices are 0 for the local Go, 1 for the
    // global Go and 2 for Finished.
    EXPECT_EQ(state.GetTransition(qf::FsmEvent("Go")), &state.transitions[0]);
    EXPECT_EQ(state.GetTransition(qf::FsmEvent("Go"))->GetToState(fsm), &target);
    EXPECT_EQ(state.GetTransition(qf::FsmEvent(qf::FsmEventType::Global)), nullptr);
    EXPECT_EQ(state.GetTransition(qf::FsmEvent()), nullptr) << "None matches only a None transition";
    EXPECT_EQ(state.GetFinishTransition(), &state.transitions[2]);
    EXPECT_TRUE(state.HasTransition(&state.transitions[1]));
    // HasTransition goes by address, not equality: go matches element 0 in event and target but is
    // only the original of that copy.
    EXPECT_FALSE(state.HasTransition(&go));
    EXPECT_EQ(state.transitions[1].Name(), "Go");
    EXPECT_TRUE(state.transitions[1].IsEventType(qf::FsmEventType::Global));
}

TEST_F(FsmState, OutOfRangeTransitionIndexAndMissingBackLinkLog) {
    qf::FsmState state("Loose");
    state.AddTransition(qf::FsmTransition("Go"));
    // With one transition stored, 0 is the only valid index. Each of the two bad ones returns null
    // and adds one log line.
    EXPECT_EQ(state.GetTransition(0), &state.transitions[0]);
    EXPECT_EQ(state.GetTransition(1), nullptr);
    EXPECT_EQ(state.GetTransition(-1), nullptr);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0], " GetTransition 访问了数组 之外的索引 1");
    EXPECT_EQ(logs[1], " GetTransition 访问了数组 之外的索引 -1");

    EXPECT_EQ(state.GetFsm(), nullptr);
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_TRUE(Contains(logs[2], "State<Loose> code: ")) << logs[2];
    EXPECT_TRUE(Contains(logs[2], " Fsm Is null!!")) << logs[2];
}

TEST_F(FsmState, DestroyReachesEveryActionEnteredOrNot) {
    qf::Fsm fsm;
    qf::FsmState& state = fsm.AddState("S");
    state.isSequence = true;
    Trace trace;
    state.AddAction<RecordingAction>(trace, "a");
    state.AddAction<RecordingAction>(trace, "b");
    state.OnEnter();
    trace.Take();
    // In a sequence only a has been entered by now, yet b must be destroyed too. No exit is
    // recorded on this path.
    state.OnDestroy();
    EXPECT_EQ(trace.Take(), "a.Destroy b.Destroy");
}
