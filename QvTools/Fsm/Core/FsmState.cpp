/*
 * Runs a state's actions from entry to exit and turns their completion into requests to the
 * machine. OnEnter starts a walk over the actions; FsmStateAction::Finish reports back through
 * FinishAction, which counts distinct finished actions and, in a sequence, restarts the walk at
 * the next one. When the count reaches the number of actions, DoFinishState tells the machine.
 * Hooks may finish actions or exit the state while a loop here is running, so the loops test
 * Active and Finished again before each index.
 */
#include "QvTools/Fsm/Core/FsmState.h"

#include <algorithm>
#include <functional>

#include "Engine/Core/Debug.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm {

FsmState::~FsmState() = default;

void FsmState::OnEnter() {
    Active = true;
    Finished = false;
    finishedActions.clear();
    activeActions.clear();
    ActivateActions(0);
}

// For a sequence A, B (disabled), C, entry starts A and stops at index 0. When A finishes later,
// the walk restarts at 1, records B, then enters C and stops. C's finish makes the count 3 of 3
// and the state finishes.
void FsmState::ActivateActions(int startIndex) {
    // A state without actions finishes right here on entry, as no action would ever report.
    if (startIndex >= static_cast<int>(actions.size())) {
        DoFinishState();
        return;
    }
    // Saved and restored, not just cleared, so that a nested walk does not unmark the one around
    // it.
    const bool outerWalk = m_walking;
    m_walking = true;
    // The count is re-read at each index; an action that exits the state stops the walk.
    for (int index = startIndex; index < static_cast<int>(actions.size()) && Active && !Finished; ++index) {
        activeActionIndex = index;
        FsmStateAction& action = *actions[index];
        if (!action.enabled) {
            // SetFinished only sets flags, so the skipped action must also be recorded, or the
            // count could never reach actions.size().
            action.SetFinished(true);
            FinishAction(action);
            continue;
        }
        activeAction = &action;
        action.DoEnter(*this);
        // An action that finished inside its own OnEnter was already counted by FinishAction; a
        // sequence then goes straight on to the next action in this same walk.
        if (action.finished || !Active) continue;
        activeActions.push_back(&action);
        if (isSequence) break;
    }
    m_walking = outerWalk;
}

void FsmState::FinishAction(FsmStateAction& action) {
    if (!Active || Finished) return;
    // A flag cleared and reported again must not count twice.
    if (std::find(finishedActions.begin(), finishedActions.end(), &action) != finishedActions.end()) return;
    finishedActions.push_back(&action);
    if (finishedActions.size() >= actions.size()) {
        DoFinishState();
        return;
    }
    // A sequence action finishing outside a walk hands on to the next one; inside a walk, the walk goes on.
    if (isSequence && !m_walking && activeActionIndex < static_cast<int>(actions.size()) &&
        actions[activeActionIndex].get() == &action)
        ActivateActions(activeActionIndex + 1);
}

void FsmState::DoFinishState() {
    if (Finished) return;
    // Set before the calls below, so finishing again from within them returns at once.
    Finished = true;
    // Comes before OnFinishState because SetState clears curStateNeedExit: with a finish target
    // the pending switch replaces the plain exit request.
    if (Fsm* machine = GetFsm()) machine->FinishState(*this);
    OnFinishState();
}

void FsmState::OnFinishState() {
    const FsmTransition* transition = GetFinishTransition();
    if (!transition || !transition->toState) return;
    if (Fsm* machine = GetFsm()) machine->SetState(transition->toState);
}

void FsmState::OnUpdate() {
    // Indexed, since OnUpdate may finish a sequence action and append its successor, which can
    // reallocate the vector. That successor gets its own OnUpdate in this same pass. Finished
    // actions stay in the list and are skipped by their flag.
    for (std::size_t i = 0; i < activeActions.size() && Active && !Finished; ++i)
        if (FsmStateAction* action = activeActions[i]; !action->finished) action->OnUpdate();
}

void FsmState::OnFixedUpdate() {
    for (std::size_t i = 0; i < activeActions.size() && Active && !Finished; ++i)
        if (FsmStateAction* action = activeActions[i]; !action->finished) action->OnFixedUpdate();
}

void FsmState::OnLateUpdate() {
    for (std::size_t i = 0; i < activeActions.size() && Active && !Finished; ++i)
        if (FsmStateAction* action = activeActions[i]; !action->finished) action->OnLateUpdate();
}

void FsmState::OnExit() {
    // Cleared before the exits, so a Finish called from an action's OnExit cannot finish the state
    // or schedule its transition.
    Active = false;
    // Goes by Entered, not activeActions, so actions that finished during their entry are exited
    // too.
    for (const std::unique_ptr<FsmStateAction>& action : actions)
        if (action->Entered) action->DoExit();
    activeActions.clear();
    finishedActions.clear();
}

void FsmState::OnDestroy() {
    for (const std::unique_ptr<FsmStateAction>& action : actions) action->OnDestroy();
}

const FsmTransition* FsmState::GetTransition(const FsmEvent& fe) const {
    // The returned pointer points into the vector, so adding a transition can invalidate it.
    for (const FsmTransition& transition : transitions)
        if (transition.fsmEvent == fe) return &transition;
    return nullptr;
}

const FsmTransition* FsmState::GetFinishTransition() const { return GetTransition(FsmEvent::FinishEvent()); }

const FsmTransition* FsmState::GetTransition(int index) const {
    if (index < 0 || index >= static_cast<int>(transitions.size())) {
        Engine::Debug::Log(" GetTransition 访问了数组 之外的索引 " + std::to_string(index));
        return nullptr;
    }
    return &transitions[index];
}

bool FsmState::CanAddTransition(const FsmTransition& t) const { return GetTransition(t.fsmEvent) == nullptr; }

bool FsmState::AddTransition(FsmTransition t) {
    if (!CanAddTransition(t)) return false;
    transitions.push_back(std::move(t));
    return true;
}

bool FsmState::HasTransition(const FsmTransition* ft) const {
    return std::any_of(transitions.begin(), transitions.end(), [ft](const FsmTransition& t) { return &t == ft; });
}

Fsm* FsmState::GetFsm() const {
    if (!fsm)
        Engine::Debug::Log("State<" + name + "> code: " + std::to_string(std::hash<const void*>()(this)) +
                           " Fsm Is null!!");
    return fsm;
}

QvFsm* FsmState::Owner() const {
    const Fsm* machine = GetFsm();
    return machine ? machine->Owner.Get() : nullptr;
}

}  // namespace QvTool::Fsm
