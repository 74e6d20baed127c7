#pragma once
// An action of an action map: a named input whose bound controls drive its phases and value.
//
// Phases. Disabled until enabled; then Waiting. How controls move it on depends on `type` (see
// InputActionType) and on its interaction ("Tap", "Press", "Press(behavior=1|2)", on the action
// or on a binding; see InputInteraction.h). Phases change only inside InputActionSystem::Update,
// which runs once a frame after the devices took the frame's input, so every hook of a frame sees
// the same phase. Entering Started raises the global InputActionSystem::onActionStarted notice
// first, then the action's started callbacks; a press that also performs calls started, then
// performed, in the same update.
//
// Polling on the frame of a press. A plain Button goes Waiting → Started → Performed inside one
// update, so phase() already reads Performed on the press frame. WasInPhaseThisFrame(p) answers
// "is the phase p now, or was it entered since the latest update began", so a poll of the started
// phase sees that press on its frame (and a Tap's started phase for as long as it is held).
//
// Disabling an action that is in progress calls its canceled callbacks (with its last driving
// control, or null) and leaves it Disabled. Destroying its asset disables it silently.
// Callbacks may enable, disable or destroy any action or asset, this one included.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/InputActionCallbackContext.h"
#include "Engine/Input/InputActionPhase.h"
#include "Engine/Input/InputActionType.h"
#include "Engine/Input/InputBinding.h"

namespace Engine {

class InputActionMap;
class InputControl;
struct InputActionState;

class InputAction {
public:
    using CallbackContext = InputActionCallbackContext;

    /// A standalone action belongs to no map; actions are normally made by InputActionMap::AddAction.
    explicit InputAction(std::string name = "", InputActionType type = InputActionType::Value);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    std::string name;
    std::string id;
    InputActionType type = InputActionType::Value;
    std::string expectedControlType;  ///< "Button", "Axis", "Vector2", ...; "" for any
    std::string interactions;
    std::string processors;
    /// Reads the controls' state at enabling, so a control already away from rest starts the
    /// action at the next update; without it such a control counts once it changes. The loader
    /// sets it for the Value actions when the text leaves it out.
    bool initialStateCheck = false;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    /// Its map; null for a standalone action.
    InputActionMap* actionMap() const { return m_map; }
    /// "Map/Action", or the name alone without a map.
    std::string ToString() const;
    /// The bindings of its map that name it, composites and their parts included, in map order.
    std::vector<const InputBinding*> bindings() const;
    /// The controls its bindings resolve to now (empty while disabled).
    std::vector<InputControl*> controls() const;

    /// Enables the action: binds its controls and enters Waiting. A repeated call does nothing.
    void Enable();
    /// Cancels an input in progress (see above) and enters Disabled. A repeated call does nothing.
    void Disable();
    bool enabled() const;

    InputActionPhase phase() const;
    /// The phase is `phase` now, or was entered since the latest update began.
    bool WasInPhaseThisFrame(InputActionPhase phase) const;
    bool IsInProgress() const;
    /// The control that drives the action now (or drove its latest change); null when none did.
    InputControl* activeControl() const;

    /// The value now: the driving control's processed value, or rest (0) while nothing drives it.
    /// Converted as InputActionCallbackContext::ReadValue converts.
    template <class T>
    T ReadValue() const;
    bool ReadValueAsButton() const;
    /// The driving value's magnitude is at or above the press point.
    bool IsPressed() const;
    /// The latest update crossed the press point upward / downward (below the release point).
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    /// The latest update called the performed callbacks.
    bool WasPerformedThisFrame() const;

private:
    friend class InputActionMap;
    friend struct InputActionSystem;
    friend struct InputActionState;

    InputValue currentValue() const;

    InputActionMap* m_map = nullptr;
    std::unique_ptr<InputActionState> m_state;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;
template <>
Vector3 InputAction::ReadValue<Vector3>() const;
template <>
Quaternion InputAction::ReadValue<Quaternion>() const;

}  // namespace Engine
