/*
 * Forwards a parameter's call to its event list or animator, and does nothing when the bound
 * variable or the animator is missing.
 */
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm {

void FsmBoundEvent::Invoke() {
    if (!useVariable) {
        value.Invoke();
        return;
    }
    if (FsmVariable1<Engine::EventList<>>* variable = Variable()) variable->value.Invoke();
}

void FsmAnimator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (Engine::Animator* animator = value.Get()) animator->Play(stateName, layer, normalizedTime);
}

}  // namespace QvTool::Fsm
