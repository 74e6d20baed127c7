/*
 * Checks how a state machine component starts, switches states, pauses and ends, by stepping
 * frames and reading what its actions wrote. States A and B each hold a RecordingAction that
 * writes into one shared trace, so a single string shows both which hooks ran and in what order. A
 * requested switch is only noted in switchToState; later frames exit the old state and then enter
 * the new one. Tests therefore step frames after a request and empty the trace before the step
 * they are about.
 */
#include "QvTools/Fsm/Core/QvFsm.h"

#include <memory>

#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/RecordingAction.h"
#include "QvTools/Fsm/Core/Variables/FsmVariable.h"
#include "QvTools/Fsm/FsmTest.h"

namespace {

namespace qf = QvTool::Fsm;

// In the tests the bare name QvFsm means this fixture, so the component itself is written
// qf::QvFsm.
class QvFsm : public FsmTest {
protected:
    // Lines pile up until Take empties it, so a test calls Take to drop the hooks of its setup
    // before checking a step.
    Trace trace;

    /// A host whose machine has the running states A (the start state) and B.
    qf::QvFsm* TwoStates() {
        qf::QvFsm* host = MakeHost("Host");
        SetStates(host, {"A", "B"});
        // Without a finishAfter argument the action never finishes, so a state is left only when
        // the test asks for it.
        host->GetFsm().GetState("A")->AddAction<RecordingAction>(trace, "a");
        host->GetFsm().GetState("B")->AddAction<RecordingAction>(trace, "b");
        return host;
    }
    static std::string Active(qf::QvFsm* host) {
        const qf::FsmState* state = host->GetFsm().ActiveState();
        // Empty text stands for no active state, which lets tests compare names without checking
        // for null first.
        return state ? state->name : "";
    }
};

}  // namespace

TEST_F(QvFsm, NewMachineHoldsOnlyItsStartStateAndEntersItOnTheFirstFrame) {
    qf::QvFsm* host = MakeHost("Host");
    qf::Fsm& fsm = host->GetFsm();
    ASSERT_EQ(fsm.states.size(), 1u);
    EXPECT_EQ(fsm.states[0]->name, "StartState");
    EXPECT_EQ(fsm.startState, fsm.states[0].get());
    EXPECT_TRUE(fsm.isIntervalFrame);
    EXPECT_TRUE(host->isInitFsm);
    EXPECT_EQ(fsm.Owner.Get(), host);
    EXPECT_EQ(fsm.states[0]->fsm, &fsm);
    EXPECT_FALSE(fsm.Started);
    Frames(1);
    EXPECT_TRUE(fsm.Started);
    EXPECT_EQ(Active(host), "StartState");
}

TEST_F(QvFsm, WithoutAStartStateTheMachineStaysIdle) {
    qf::QvFsm* host = MakeHost("Host");
    host->GetFsm().startState = nullptr;
    Frames(3);
    // Started is set although no state was entered: it says that the first frame has passed, not
    // that a state is running.
    EXPECT_TRUE(host->GetFsm().Started);
    EXPECT_EQ(host->GetFsm().ActiveState(), nullptr);
    EXPECT_EQ(host->GetFsm().switchToState, nullptr);
}

TEST_F(QvFsm, SetStateSchedulesKnownNamesOnlyAndStatesOfOtherMachinesAreIgnored) {
    qf::QvFsm* host = TwoStates();
    qf::QvFsm* other = TwoStates();
    Frames(2);
    host->SetState("Nope");
    EXPECT_EQ(host->GetFsm().switchToState, nullptr);
    // The state has a name this machine knows too, but it belongs to the other machine, so the
    // request must be ignored.
    host->GetFsm().SetState(other->GetFsm().GetState("B"));
    host->GetFsm().SwitchState(nullptr);
    EXPECT_EQ(host->GetFsm().switchToState, nullptr);
    host->SetState("B");
    EXPECT_EQ(host->GetFsm().switchToState, host->GetFsm().GetState("B"));
    // A running state takes two frames to replace: one to exit A, one to enter B.
    Frames(2);
    EXPECT_EQ(Active(host), "B");
    EXPECT_EQ(host->GetFsm().PreviousState, host->GetFsm().GetState("A"));
}

TEST_F(QvFsm, DisablingExitsTheStateAndEnablingDoesNotReenterIt) {
    qf::QvFsm* host = TwoStates();
    Frames(2);
    trace.Take();
    host->SetEnabled(false);
    // No frame has run since the call: disabling runs the exit hook at once.
    EXPECT_EQ(trace.Take(), "a.Exit");
    EXPECT_EQ(Active(host), "A") << "the exited state stays the active one";
    host->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(trace.Take(), "") << "it idles in the exited state";

    // Nothing to exit: the first step enters.
    host->SetState("B");
    Frames(1);
    EXPECT_EQ(trace.Take(), "b.Enter");
}

TEST_F(QvFsm, SwitchPendingWhileDisabledIsEnteredByTheFirstStepAfterEnabling) {
    qf::QvFsm* host = TwoStates();
    Frames(2);
    host->SetEnabled(false);
    host->SetState("B");
    Frames(2);
    // Drops the "a.Exit" written when the machine was disabled. As A has already been exited, one
    // frame is enough to enter B.
    trace.Take();
    host->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(trace.Take(), "b.Enter");
}

TEST_F(QvFsm, StartedMachineThatNeverEnteredSchedulesItsStartStateWhenEnabled) {
    qf::QvFsm* host = TwoStates();
    qf::FsmState* start = host->GetFsm().startState;
    host->GetFsm().startState = nullptr;
    Frames(1);
    host->SetEnabled(false);
    // Put back after the first frame has passed without it and before enabling, because enabling
    // is the moment the start state is scheduled.
    host->GetFsm().startState = start;
    host->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(trace.Take(), "a.Enter");
}

TEST_F(QvFsm, PhysicsAndAfterFrameHooksPauseWhileASwitchIsPending) {
    qf::QvFsm* host = TwoStates();
    auto& a = static_cast<RecordingAction&>(*host->GetFsm().GetState("A")->actions[0]);
    a.recordFixed = a.recordLate = true;
    Frames(1);
    trace.Take();
    // A frame of 0.05 seconds is long enough for the two physics steps the trace has to begin
    // with.
    Frames(1, 0.05);
    const std::string running = trace.Take();
    // rfind with position 0 tests for a beginning. Only both ends of the trace are compared, so
    // further physics steps in between do no harm.
    EXPECT_EQ(running.rfind("a.Fixed a.Fixed ", 0), 0u) << running;
    EXPECT_TRUE(running.ends_with(" a.Update a.Late")) << running;
    host->SetState("B");
    Frames(1, 0.05);
    EXPECT_EQ(trace.Take(), "a.Exit") << "no physics or after-frame hook while the switch is pending";
    Frames(1, 0.05);
    EXPECT_EQ(trace.Take(), "b.Enter") << "the physics steps before the entry are skipped too";
}

TEST_F(QvFsm, DestroyingTheHostExitsThenDestroysEveryAction) {
    qf::QvFsm* host = TwoStates();
    Frames(1);
    trace.Take();
    Engine::DestroyImmediate(host->sceneObject());
    EXPECT_EQ(trace.Take(), "a.Exit a.Destroy b.Destroy") << "B was never entered and is destroyed too";
}

TEST_F(QvFsm, VariablesAreFoundByNameAndType) {
    qf::QvFsm* host = MakeHost("Host");
    auto speed = std::make_unique<qf::FsmVariable1<float>>();
    speed->name = "speed";
    speed->value = 2.5f;
    host->GetFsm().AddVariable(std::move(speed));
    ASSERT_NE(host->GetVariable("speed"), nullptr);
    ASSERT_NE(host->GetVariable<float>("speed"), nullptr);
    EXPECT_FLOAT_EQ(host->GetVariable<float>("speed")->Value(), 2.5f);
    // A variable of another type is not converted; the typed look-up answers null.
    EXPECT_EQ(host->GetVariable<int>("speed"), nullptr);
    EXPECT_EQ(host->GetVariable("Speed"), nullptr);
}
