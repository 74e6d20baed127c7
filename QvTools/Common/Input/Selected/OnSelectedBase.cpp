/*
 * Filters engine events by input mode before they reach the look-changing overrides of the
 * subclasses. Selection events pass through IsEnable(), hover events only through the
 * KeyboardMouse test, and Start() hands the initial state to OnCreate(), which a subclass can
 * replace.
 */
#include "QvTools/Common/Input/Selected/OnSelectedBase.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventSystem.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

namespace QvTool {

bool OnSelectedBase::IsEnable() const { return enabled() && !InputDeviceManager::IsTouch(); }

void OnSelectedBase::OnSelect(Engine::BaseEventData&) {
    if (IsEnable()) OnSelect();
}

void OnSelectedBase::OnDeselect(Engine::BaseEventData&) {
    if (IsEnable()) OnDeselect();
}

void OnSelectedBase::OnPointerEnter(Engine::PointerEventData&) {
    if (InputDeviceManager::IsKeyMouse()) _OnMouseEnter();
}

void OnSelectedBase::OnPointerExit(Engine::PointerEventData&) {
    if (InputDeviceManager::IsKeyMouse()) _OnMouseExit();
}

void OnSelectedBase::Start() { OnCreate(); }

void OnSelectedBase::OnCreate() {
    Engine::EventSystem* system = Engine::EventSystem::current();
    // Without an event system nothing can be selected, so that case also starts unselected.
    if (!system || system->currentSelectedGameObject() != sceneObject()) OnDeselect();
}

void OnSelectedBase::OnDisable() {
    // Tests the mode alone, because IsEnable() also requires enabled() and a subclass may narrow
    // it further.
    if (!InputDeviceManager::IsTouch()) OnDeselect();
}

void OnSelectedBase::DoDeselect() {
    Engine::EventSystem* system = Engine::EventSystem::current();
    // The comparison keeps a selection that has already moved to another object.
    if (system && system->currentSelectedGameObject() == sceneObject()) QvExtension::SetSelectionToNull();
}

}  // namespace QvTool
