/*
 * Runs a state machine whose switches are requested at one time and carried out at another.
 * SetState, Event and OnGlobalEvent only record the wanted state in `switchToState`, and
 * FinishState only raises `curStateNeedExit`. UpdateStep acts on both, in the order exit, enter,
 * update. The machine owns its states and variables, while the active, previous, start and pending
 * states are plain pointers into that list.
 */
#include "QvTools/Fsm/Core/Fsm.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Fsm/Core/FsmTimerUtils.h"
#include "QvTools/Fsm/Core/Global/FsmGlobalEvents.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm {

void Fsm::GlobalEvent::DoEvent(Fsm& fsm) const {
    if (toState) fsm.SetState(toState);
}

Fsm::Fsm() {
    states.push_back(std::make_unique<FsmState>(StartStateName));
    startState = states.front().get();
}

Fsm::~Fsm() {
    // Ends the global event registrations before the object they refer to goes away.
    if (m_listening) FsmGlobalEvents::LogoutAll(*this);
}

void Fsm::Clear() {
    if (m_listening) FsmGlobalEvents::LogoutAll(*this);
    m_listening = false;
    states.clear();
    variables.clear();
    globalEvents.clear();
    // These pointed into the states just destroyed, so they must be reset with them. With no start
    // state left, OnStartStep requests nothing until one is set.
    startState = switchToState = PreviousState = activeState = nullptr;
    curStateNeedExit = false;
}

FsmState& Fsm::AddState(std::string name) {
    // States are held by pointer, so the returned reference stays valid as the list grows. Names
    // are not checked for duplicates; GetState returns the first match.
    states.push_back(std::make_unique<FsmState>(std::move(name)));
    states.back()->Init(*this);
    return *states.back();
}

void Fsm::Init(QvFsm& component) {
    Owner = &component;
    for (const std::unique_ptr<FsmState>& state : states) state->Init(*this);
}

void Fsm::SetState(FsmState* state) {
    // Null or a state of another machine is ignored, leaving an earlier request in place.
    if (!ContainsState(state)) return;
    switchToState = state;
    // The switch exits the active state itself, so a pending finish is dropped. Of several
    // requests before the next step, the last one wins.
    curStateNeedExit = false;
}

void Fsm::SetState(std::string_view stateName) {
    if (FsmState* state = GetState(stateName)) SetState(state);
}

FsmState* Fsm::GetState(std::string_view stateName) const {
    for (const std::unique_ptr<FsmState>& state : states)
        if (state->name == stateName) return state.get();
    return nullptr;
}

bool Fsm::ContainsState(const FsmState* state) const {
    if (!state) return false;
    return std::any_of(states.begin(), states.end(), [state](const std::unique_ptr<FsmState>& s) { return s.get() == state; });
}

void Fsm::Event(const FsmEvent& fsmEvent) {
    if (!activeState) return;
    const FsmTransition* transition = activeState->GetTransition(fsmEvent);
    // An event without a usable transition in the active state ends here, so a global event is
    // passed on only when this machine reacted to it.
    if (!transition || !transition->toState) return;
    SetState(transition->toState);
    if (fsmEvent.IsGlobalEvent()) FsmGlobalEvents::CallEvent(fsmEvent.customName);
}

void Fsm::OnGlobalEvent(const std::string& eventName) {
    for (const GlobalEvent& entry : globalEvents)
        if (entry.eventName == eventName) {
            entry.DoEvent(*this);
            // Only the first entry with this name counts, even if it has no target state.
            return;
        }
}

void Fsm::FinishState(FsmState& state) {
    // Actions may finish inside OnEnter or OnUpdate, so the exit is left to UpdateStep. A finish
    // from a state that is no longer active is ignored.
    if (&state == activeState) curStateNeedExit = true;
}

FsmVariable* Fsm::GetVariable(std::string_view name) const {
    for (const std::unique_ptr<FsmVariable>& variable : variables)
        if (variable->name == name) return variable.get();
    return nullptr;
}

FsmVariable& Fsm::AddVariable(std::unique_ptr<FsmVariable> target) {
    // `target` must not be null, since it is dereferenced right below.
    variables.push_back(std::move(target));
    return *variables.back();
}

bool Fsm::IsRealTime(FsmTimeType type) const {
    switch (type) {
    case FsmTimeType::RealTime: return true;
    case FsmTimeType::GameTime: return false;
    case FsmTimeType::Fsm: break;
    }
    // Only the Fsm type gets here and follows the machine's own setting; the other two ignore it.
    return isRealTime;
}

float Fsm::GetDeltaTime(FsmTimeType type) const { return FsmTimerUtils::GetDeltaTime(IsRealTime(type)); }

float Fsm::GetCurrentTime(FsmTimeType type) const { return FsmTimerUtils::GetCurrentTime(IsRealTime(type)); }

// `overTime` is a point in time on the same clock, not a duration; reaching it exactly counts as
// over.
bool Fsm::IsTimeOver(float overTime, FsmTimeType type) const { return GetCurrentTime(type) >= overTime; }

float Fsm::GetTimeCountPercent(float sumTime, float startTime, FsmTimeType type) const {
    return FsmTimerUtils::GetTimeCountPercent(sumTime, startTime, IsRealTime(type));
}

void Fsm::SetActiveState(FsmState* state) {
    PreviousState = activeState;
    activeState = state;
}

void Fsm::OnStartStep() {
    Started = true;
    if (!activeState && startState) SetState(startState);
}

void Fsm::OnEnableStep() {
    // An enable that comes before the start step requests nothing here and leaves that to
    // OnStartStep. Later the start state is requested only if no state is active.
    if (Started && !activeState && startState) SetState(startState);
    for (const GlobalEvent& entry : globalEvents) FsmGlobalEvents::LoginEvent(entry.eventName, *this);
    m_listening = true;
}

void Fsm::OnDisableStep() {
    if (activeState && activeState->Active) activeState->OnExit();
    for (const GlobalEvent& entry : globalEvents) FsmGlobalEvents::LogoutEvent(entry.eventName, *this);
    m_listening = false;
}

void Fsm::OnDestroyStep() {
    for (const std::unique_ptr<FsmState>& state : states) state->OnDestroy();
    // With the owner cleared, UpdateStep returns at its first check.
    Owner = {};
}

void Fsm::UpdateStep() {
    const QvFsm* owner = Owner.Get();
    if (!owner || !owner->sceneObject()) return;
    if (switchToState) {
        // The step ends after an exit only when one happened: a finished or disabled state is not exited again.
        if (activeState && activeState->Active) {
            activeState->OnExit();
            // With `isIntervalFrame`, exit, enter and first update fall in three separate steps.
            // The pending state is checked again because code run by OnExit may have removed it.
            if (isIntervalFrame || !switchToState) return;
        }
        // Must come before the enter: cleared afterwards, it would wipe out a finish made by the
        // new state's OnEnter.
        curStateNeedExit = false;
        EnterSwitchState();
        if (isIntervalFrame) return;
    }
    if (!activeState) return;
    // Without `isIntervalFrame`, a state that finished during its OnEnter is exited in this same
    // step.
    if (curStateNeedExit) {
        curStateNeedExit = false;
        activeState->OnExit();
        if (isIntervalFrame) return;
    }
    activeState->OnUpdate();
}

void Fsm::LateUpdateStep() {
    // Once a switch is requested, the outgoing state gets no further late updates; FixedUpdateStep
    // keeps the same rule.
    if (activeState && !switchToState) activeState->OnLateUpdate();
}

void Fsm::FixedUpdateStep() {
    if (activeState && !switchToState) activeState->OnFixedUpdate();
}

void Fsm::EnterSwitchState() {
    FsmState* next = switchToState;
    SetActiveState(next);
    // Cleared before the listeners and OnEnter run, so a SetState made by either survives as the
    // next request. Listeners already see the new active state, but before it has been entered.
    switchToState = nullptr;
    StateChanged.Invoke(*next);
    next->OnEnter();
}

}  // namespace QvTool::Fsm
