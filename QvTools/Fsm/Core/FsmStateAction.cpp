/*
 * Keeps an action's entry and exit flags and passes its completion to the state that entered it.
 * DoEnter stores that state, and GetFsm, Owner and GetInfos reach the machine and host through it,
 * so they find neither before the first entry.
 */
#include "QvTools/Fsm/Core/FsmStateAction.h"

#include "Engine/Core/SceneObject.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm {

std::string FsmStateAction::AutoName() const { return GetType().name; }

void FsmStateAction::DoEnter(FsmState& state) {
    State = &state;
    Active = true;
    finished = false;
    Entered = true;
    ++m_entryCount;
    // Comes last because OnEnter may call Finish, which needs State and Entered set and finished
    // cleared.
    OnEnter();
}

void FsmStateAction::DoExit() {
    OnExit();
    // Entered stays true while OnExit runs, so code there still sees the action as entered.
    Entered = false;
}

void FsmStateAction::Finish() {
    if (finished) return;
    finished = true;
    // A late report (its state exited, or re-entered without entering this action yet) must not
    // finish the state or switch the machine.
    if (State && State->Active && Entered) State->FinishAction(*this);
}

void FsmStateAction::SetFinished(bool value) {
    finished = value;
    if (value) Active = false;
}

Fsm* FsmStateAction::GetFsm() const { return State ? State->GetFsm() : nullptr; }

QvFsm* FsmStateAction::Owner() const {
    const Fsm* fsm = GetFsm();
    return fsm ? fsm->Owner.Get() : nullptr;
}

std::string FsmStateAction::GetInfos() const {
    const QvFsm* owner = Owner();
    std::string host = owner ? owner->sceneObject()->name : "";
    // Missing parts stay empty but the dots remain: before the first entry a class Wait gives
    // "..Wait".
    return host + "." + (State ? State->name : "") + "." + GetType().name;
}

}  // namespace QvTool::Fsm
