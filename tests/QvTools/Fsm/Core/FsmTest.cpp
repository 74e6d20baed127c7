/*
 * Steps a machine through a table of cases and compares what each frame records with the expected
 * text. A FrameCase builds the states; each of its steps may act on the machine, then runs one
 * frame and takes the trace, so every expected string covers that frame alone. Action callbacks
 * and the StateChanged handler, which adds the state's name in brackets, write to the same trace,
 * so their relative order is checked too. With isIntervalFrame set, a switch spends one frame on
 * the exit and the next on the entry.
 */
#include "QvTools/Fsm/Core/Fsm.h"

#include <functional>
#include <string>
#include <vector>

#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/RecordingAction.h"
#include "QvTools/Fsm/FsmTest.h"


namespace {

namespace qf = QvTool::Fsm;

class Fsm : public FsmTest {};

constexpr int Never = RecordingAction::Never;

/// One frame of a case: what is done to the machine before the frame, and the trace it gives.
struct Step {
    // May be empty, written as {} in the table; the frame then runs with nothing done beforehand.
    std::function<void(qf::Fsm&)> before;
    std::string expected;
};

struct FrameCase {
    const char* name;
    bool isIntervalFrame;
    /// Builds the states (the first added is the start state) on a cleared machine.
    std::function<void(qf::Fsm&, Trace&)> build;
    std::vector<Step> steps;
};

// The target must exist already, because the transition keeps a pointer to it.
void Finished(qf::FsmState& from, qf::FsmState& to) {
    qf::FsmTransition transition(qf::FsmEventType::Finished);
    transition.toState = &to;
    from.AddTransition(transition);
}

// Builds a state that cannot finish by itself, as its one action runs forever; it is left only
// through a switch or an event.
qf::FsmState& Running(qf::Fsm& fsm, Trace& trace, const char* name, const char* label) {
    qf::FsmState& state = fsm.AddState(name);
    state.AddAction<RecordingAction>(trace, label, Never);
    return state;
}

// The lambda keeps the bare pointer, not a copy of the text, so the name must outlive the table.
// String literals do.
std::function<void(qf::Fsm&)> Switch(const char* name) {
    return [name](qf::Fsm& fsm) { fsm.SetState(name); };
}

}  // namespace

TEST_F(Fsm, FrameOrderOfSwitchesFollowsTheTable) {
    const std::vector<FrameCase> cases = {
        {"start state entered by the first step, updated by the next", true,
         [](qf::Fsm& fsm, Trace& t) { Running(fsm, t, "A", "a"); },
         {{{}, "[A] a.Enter"}, {{}, "a.Update"}, {{}, "a.Update"}}},
        {"finished state: exit step, then entry step", true,
         [](qf::Fsm& fsm, Trace& t) {
             qf::FsmState& a = fsm.AddState("A");
             a.AddAction<RecordingAction>(t, "a", 0);
             // Adding B leaves the reference a valid, since the machine holds its states through
             // pointers and not by value.
             Finished(a, Running(fsm, t, "B", "b"));
         },
         {{{}, "[A] a.Enter"}, {{}, "a.Exit"}, {{}, "[B] b.Enter"}, {{}, "b.Update"}}},
        {"without the interval frame: exit, entry and first update in one step", false,
         [](qf::Fsm& fsm, Trace& t) {
             qf::FsmState& a = fsm.AddState("A");
             // A is finished as soon as it is entered in frame 1. Frame 2 then does the exit, the
             // entry and B's first update, which take three frames in the case above.
             a.AddAction<RecordingAction>(t, "a", 0);
             Finished(a, Running(fsm, t, "B", "b"));
         },
         {{{}, "[A] a.Enter"}, {{}, "a.Exit [B] b.Enter b.Update"}, {{}, "b.Update"}}},
        {"finished without a Finished transition: exited, then idles", true,
         [](qf::Fsm& fsm, Trace& t) { fsm.AddState("A").AddAction<RecordingAction>(t, "a", 0); },
         {{{}, "[A] a.Enter"}, {{}, "a.Exit"}, {{}, ""}, {{}, ""}}},
        {"only the first Finished transition counts, even without a target", true,
         [](qf::Fsm& fsm, Trace& t) {
             qf::FsmState& a = fsm.AddState("A");
             a.AddAction<RecordingAction>(t, "a", 0);
             qf::FsmState& b = Running(fsm, t, "B", "b");
             // Added to the list directly because AddTransition refuses a second transition with
             // an equal event. The first has no target and still wins, so A is exited and B is
             // never entered.
             a.transitions.emplace_back(qf::FsmEventType::Finished);
             a.transitions.emplace_back(qf::FsmEventType::Finished);
             a.transitions.back().toState = &b;
         },
         {{{}, "[A] a.Enter"}, {{}, "a.Exit"}, {{}, ""}}},
        {"switching to the active state re-enters it", true,
         [](qf::Fsm& fsm, Trace& t) { Running(fsm, t, "A", "a"); },
         {{{}, "[A] a.Enter"}, {Switch("A"), "a.Exit"}, {{}, "[A] a.Enter"}, {{}, "a.Update"}}},
        {"two switches before a step: the later wins", true,
         [](qf::Fsm& fsm, Trace& t) {
             Running(fsm, t, "A", "a");
             Running(fsm, t, "B", "b");
             Running(fsm, t, "C", "c");
         },
         {{{}, "[A] a.Enter"},
          {[](qf::Fsm& fsm) { fsm.SetState("B");
              // Replaces B before a frame has acted on it, so A is exited once and B leaves no
              // mark in the trace.
              fsm.SetState("C"); }, "a.Exit"},
          {{}, "[C] c.Enter"}}},
        {"a switch between the exit and the entry replaces the earlier target", true,
         [](qf::Fsm& fsm, Trace& t) {
             // Frame 2 exits A on the way to B. The switch to C then only changes the target: C is
             // entered in frame 3 with no second exit.
             Running(fsm, t, "A", "a");
             Running(fsm, t, "B", "b");
             Running(fsm, t, "C", "c");
         },
         {{{}, "[A] a.Enter"}, {Switch("B"), "a.Exit"}, {Switch("C"), "[C] c.Enter"}, {{}, "c.Update"}}},
        {"a missing state name changes nothing", true,
         [](qf::Fsm& fsm, Trace& t) { Running(fsm, t, "A", "a"); },
         {{{}, "[A] a.Enter"}, {Switch("Nowhere"), "a.Update"}, {Switch(""), "a.Update"}}},
        {"a local event takes its transition", true,
         [](qf::Fsm& fsm, Trace& t) {
             qf::FsmState& a = Running(fsm, t, "A", "a");
             qf::FsmTransition go("Go");
             go.toState = &Running(fsm, t, "B", "b");
             a.AddTransition(go);
         },
         {{{}, "[A] a.Enter"},
          {[](qf::Fsm& fsm) { fsm.Event(qf::FsmEvent("Other"));
              // Only this event schedules a switch; Other matches no transition of A and is
              // ignored.
              fsm.Event(qf::FsmEvent("Go")); }, "a.Exit"},
          {{}, "[B] b.Enter"}}},
        {"sequence: instant actions run through, a running one holds the state", true,
         [](qf::Fsm& fsm, Trace& t) {
             qf::FsmState& s = fsm.AddState("S");
             s.isSequence = true;
             s.AddAction<RecordingAction>(t, "s1", 0);
             s.AddAction<RecordingAction>(t, "s2", 0);
             // Finishes with its second update, so frames 2 and 3 update it, frame 4 exits all
             // three actions and frame 5 enters B.
             s.AddAction<RecordingAction>(t, "s3", 2);
             Finished(s, Running(fsm, t, "B", "b"));
         },
         {{{}, "[S] s1.Enter s2.Enter s3.Enter"},
          {{}, "s3.Update"},
          {{}, "s3.Update"},
          {{}, "s1.Exit s2.Exit s3.Exit"},
          {{}, "[B] b.Enter"}}},
        {"sequence: the next action gets its update in the pass its predecessor finished in", true,
         [](qf::Fsm& fsm, Trace& t) {
             qf::FsmState& s = fsm.AddState("S");
             s.isSequence = true;
             // Finishes in its first update. The same pass enters s2 and updates it, whereas the
             // first action of a state waits for the next frame.
             s.AddAction<RecordingAction>(t, "s1", 1);
             s.AddAction<RecordingAction>(t, "s2", Never);
         },
         {{{}, "[S] s1.Enter"}, {{}, "s1.Update s2.Enter s2.Update"}, {{}, "s2.Update"}}},
        {"sequence: a disabled action is skipped without being entered or exited", true,
         [](qf::Fsm& fsm, Trace& t) {
             qf::FsmState& s = fsm.AddState("S");
             s.isSequence = true;
             s.AddAction<RecordingAction>(t, "s1", 0);
             // Would hold the sequence forever if it were entered, so reaching s3 proves the skip.
             s.AddAction<RecordingAction>(t, "s2", Never).enabled = false;
             s.AddAction<RecordingAction>(t, "s3", Never);
             Running(fsm, t, "B", "b");
         },
         {{{}, "[S] s1.Enter s3.Enter"}, {Switch("B"), "s1.Exit s3.Exit"}, {{}, "[B] b.Enter"}}},
        {"parallel: every action is entered; the state waits for the last", true,
         [](qf::Fsm& fsm, Trace& t) {
             qf::FsmState& p = fsm.AddState("P");
             // p1 finishes in frame 2 and gets no update in frame 3, but it is still exited
             // together with p2 in frame 4.
             p.AddAction<RecordingAction>(t, "p1", 1);
             p.AddAction<RecordingAction>(t, "p2", 2);
             Finished(p, Running(fsm, t, "B", "b"));
         },
         {{{}, "[P] p1.Enter p2.Enter"},
          {{}, "p1.Update p2.Update"},
          {{}, "p2.Update"},
          {{}, "p1.Exit p2.Exit"},
          {{}, "[B] b.Enter"}}},
        {"parallel: all actions disabled finishes on entry", true,
         [](qf::Fsm& fsm, Trace& t) {
             qf::FsmState& p = fsm.AddState("P");
             // With no enabled action there is nothing to wait for, so the state finishes on
             // entry. Frame 2 is its exit and leaves an empty trace, as no action was entered.
             p.AddAction<RecordingAction>(t, "p1").enabled = false;
             p.AddAction<RecordingAction>(t, "p2").enabled = false;
             Finished(p, Running(fsm, t, "B", "b"));
         },
         {{{}, "[P]"}, {{}, ""}, {{}, "[B] b.Enter"}}},
        {"after-frame hooks pause while a switch is pending and resume in the entry frame", true,
         [](qf::Fsm& fsm, Trace& t) {
             // recordLate puts the after-frame hook into the trace. Frame 2 exits A while B is
             // pending and shows no Late; frame 3 enters B and shows one at once.
             fsm.AddState("A").AddAction<RecordingAction>(t, "a").recordLate = true;
             fsm.AddState("B").AddAction<RecordingAction>(t, "b").recordLate = true;
         },
         {{{}, "[A] a.Enter a.Late"}, {Switch("B"), "a.Exit"}, {{}, "[B] b.Enter b.Late"}, {{}, "b.Update b.Late"}}},
    };

    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        Trace trace;
        qf::QvFsm* host = MakeHost("Host");
        qf::Fsm& fsm = host->GetFsm();
        // Removes the states the host came with, so the first state added by build is also the
        // first in the list.
        fsm.Clear();
        fsm.isIntervalFrame = c.isIntervalFrame;
        c.build(fsm, trace);
        // Set after build, which must have added at least one state for front() to be valid.
        fsm.startState = fsm.states.front().get();
        fsm.StateChanged.Add([&trace](qf::FsmState& state) { trace.Add("[" + state.name + "]"); });
        for (std::size_t frame = 0; frame < c.steps.size(); ++frame) {
            if (c.steps[frame].before) c.steps[frame].before(fsm);
            Frames(1);
            EXPECT_EQ(trace.Take(), c.steps[frame].expected) << "frame " << frame + 1;
        }
        // The handler and the actions refer to this round's trace, so the host has to go before
        // the trace does. A host left over would also be stepped in the next case.
        Engine::DestroyImmediate(host->sceneObject());
    }
}
