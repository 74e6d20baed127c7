/*
 * Shows the selected look by switching goSelected on and off, and does nothing when it is unset.
 * The two helpers prepare objects for selection: one redirects presses from an inner control, the
 * other makes this object selectable.
 */
#include "QvTools/Common/Input/Selected/OnSelectedActiveObj.h"

#include "Engine/Core/Reflector.h"
#include "Engine/UI/Selectable.h"
#include "QvTools/Common/Input/Selected/OnSelectedToTarget.h"

namespace QvTool {

void OnSelectedActiveObj::OnSelect() {
    if (goSelected) goSelected->SetActive(true);
}

void OnSelectedActiveObj::OnDeselect() {
    if (goSelected) goSelected->SetActive(false);
}

void OnSelectedActiveObj::AddSelectTargetCom(Engine::Selectable* selectable) {
    if (!selectable) return;
    // A component is added on each call without looking for an earlier one, so call this once per
    // selectable.
    selectable->sceneObject()->AddComponent<OnSelectedToTarget>()->target = sceneObject();
}

void OnSelectedActiveObj::AddSelectable() {
    Engine::Selectable* selectable = GetComponent<Engine::Selectable>();
    if (!selectable) selectable = sceneObject()->AddComponent<Engine::Selectable>();
    // Also applied to a selectable that was already there, whose own transition is overwritten.
    selectable->transition = Engine::Selectable::Transition::None;
}

void OnSelectedActiveObj::Reflect(Engine::Reflector<OnSelectedActiveObj>& r) { r.Field("goSelected", &OnSelectedActiveObj::goSelected); }

}  // namespace QvTool
