/*
 * Gives game code its view of one action, whose live data sits in an InputActionState created
 * along with it. Construction registers the action with InputActionSystem and keeps the returned
 * serial, which the destructor needs to unregister. The queries about this frame compare update
 * numbers stored in the state with InputActionSystem::updateCount(), so nothing has to be cleared
 * between frames. Bindings are not stored here but picked out of the owning map on request.
 */
#include "Engine/Input/InputAction.h"

#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputActionState.h"
#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/InputControl.h"

namespace Engine {

InputAction::InputAction(std::string actionName, InputActionType actionType)
    : name(std::move(actionName)), type(actionType), m_state(std::make_unique<InputActionState>(*this)) {
    m_state->serial = InputActionSystem::Register(*this);
}

InputAction::~InputAction() {
    InputActionSystem::Unregister(m_state->serial);
    m_state->Disable(false);
}

std::string InputAction::ToString() const { return m_map ? m_map->name + "/" + name : name; }

std::vector<const InputBinding*> InputAction::bindings() const {
    std::vector<const InputBinding*> list;
    if (!m_map) return list;
    // Tells whether the latest binding that is not a part belongs to this action; parts follow
    // their composite and are taken or skipped with it. For a list of composite Move, two parts
    // and a plain Jump binding, the action Move gets the first three.
    bool inComposite = false;
    for (const InputBinding& binding : m_map->bindings()) {
        if (binding.isPartOfComposite) {
            if (inComposite) list.push_back(&binding);
            continue;
        }
        inComposite = false;
        // A binding may name its action by name or by id. An empty id is left out, so it is not
        // compared with a binding whose action is empty.
        const bool mine = InputControl::NameMatches(binding.action, name) ||
                          (!id.empty() && InputControl::NameMatches(binding.action, id));
        if (!mine) continue;
        list.push_back(&binding);
        inComposite = binding.isComposite;
    }
    return list;
}

std::vector<InputControl*> InputAction::controls() const { return m_state->controls(); }

void InputAction::Enable() {
    if (m_state->enabled) return;
    m_state->Enable();
}

void InputAction::Disable() {
    if (m_state->enabled) m_state->Disable(true);
}

bool InputAction::enabled() const { return m_state->enabled; }

InputActionPhase InputAction::phase() const { return m_state->phase; }

bool InputAction::WasInPhaseThisFrame(InputActionPhase p) const {
    // The second test catches phases already left: a press that goes through Started to Performed
    // in update 57 answers true for both during that update.
    return m_state->phase == p || m_state->entered[static_cast<int>(p)] == InputActionSystem::updateCount();
}

bool InputAction::IsInProgress() const {
    return m_state->phase == InputActionPhase::Started || m_state->phase == InputActionPhase::Performed;
}

InputControl* InputAction::activeControl() const { return m_state->activeControl; }

// A disabled action reads as a default value whatever its state still holds; the ReadValue
// variants and ReadValueAsButton all pass through here.
InputValue InputAction::currentValue() const { return m_state->enabled ? m_state->value : InputValue(); }

template <>
float InputAction::ReadValue<float>() const {
    return currentValue().AsFloat();
}
template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    return currentValue().AsVector2();
}
template <>
Vector3 InputAction::ReadValue<Vector3>() const {
    return currentValue().AsVector3();
}
template <>
Quaternion InputAction::ReadValue<Quaternion>() const {
    return currentValue().AsQuaternion();
}

bool InputAction::ReadValueAsButton() const {
    // Compares the current magnitude afresh with the default press point, while IsPressed returns
    // the flag kept in the state.
    return currentValue().magnitude() >= InputActionSystem::defaultButtonPressPoint;
}

bool InputAction::IsPressed() const { return m_state->enabled && m_state->pressed; }

bool InputAction::WasPressedThisFrame() const { return m_state->pressedUpdate == InputActionSystem::updateCount(); }

bool InputAction::WasReleasedThisFrame() const { return m_state->releasedUpdate == InputActionSystem::updateCount(); }

bool InputAction::WasPerformedThisFrame() const { return m_state->performedUpdate == InputActionSystem::updateCount(); }

}  // namespace Engine
