#pragma once
// InputControl: one readable part of an input device — a key, a button, a trigger, a stick, one of
// a stick's directions, a pointer position — with this frame's value and the previous frame's.
//
// Values:
//  - Button and Axis controls hold a float (buttons 0 or 1, triggers 0..1, axes -1..1).
//  - Vector2 controls (sticks, the d-pad, positions, deltas, scroll) hold a Vector2; their
//    sub-controls "x", "y" (axes) and, for sticks and the d-pad, "up", "down", "left", "right"
//    (buttons, 0..1) read from it: up = max(y, 0), down = max(-y, 0), left = max(-x, 0),
//    right = max(x, 0). A d-pad is the other way round: its four direction buttons hold the state
//    and the vector is (right - left, up - down).
//  - Integer controls hold a whole number as a float (a touch's id, phase or tap count).
//  - A Touch control is a touch's group; it reads its "press" as float and its "position" as
//    Vector2.
// Values are raw: no dead zone, no press-point filtering. ReadValue of a Vector2 control is the
// vector's length; ReadVector2 of a float control is (value, 0).
//
// Pressed: a control is pressed while its magnitude (the absolute value, or the vector's length)
// is at least its pressPoint (0.5 unless a device sets another). Edges compare with the previous
// frame's value, which the device keeps at the start of each update (InputSystem::Update).
//
// Names and lookups are case-insensitive ("Press" finds "press"). Controls belong to their
// device and live as long as it does; InputSystem announces a device's removal before it is
// destroyed. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"

namespace Engine {

class InputDevice;

enum class InputControlType { Button, Axis, Vector2, Integer, Touch };

class InputControl {
public:
    virtual ~InputControl() = default;
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    /// The control's own name as control paths spell it ("buttonSouth", "up", "touch3").
    const std::string& name() const { return m_name; }
    /// "/<device name>/<control>/<sub-control>", e.g. "/Gamepad/leftStick/up", for logs and notices.
    std::string path() const;
    InputDevice& device() const { return *m_device; }
    /// The control this one is part of (a stick for "up"); nullptr for a device's top-level control.
    InputControl* parent() const { return m_parent; }
    const std::vector<InputControl*>& children() const { return m_children; }
    InputControlType type() const { return m_type; }

    /// What the control stands for on any device ("Submit", "Cancel", "Back", "PrimaryAction").
    const std::vector<std::string>& usages() const { return m_usages; }
    /// Case-insensitive.
    bool HasUsage(std::string_view usage) const;
    /// The comparison control names, paths and usages use: equal ignoring ASCII case.
    static bool NameMatches(std::string_view a, std::string_view b);

    /// The descendant at `path` relative to this control ("up", "position/x"); nullptr when none.
    InputControl* TryGetChildControl(std::string_view path) const;

    float ReadValue() const;
    Vector2 ReadVector2() const;
    float ReadValueFromPreviousFrame() const;
    Vector2 ReadVector2FromPreviousFrame() const;
    /// |value| or the vector's length: how far the control is from rest.
    float EvaluateMagnitude() const;
    /// Whether the control is away from rest by more than `threshold`.
    bool IsActuated(float threshold = 0.0f) const;

    float pressPoint = 0.5f;
    bool isPressed() const;
    bool wasPressedThisFrame() const;
    bool wasReleasedThisFrame() const;
    /// The value differs from the previous frame's.
    bool changedThisFrame() const;

    /// Writes the value now, for devices applying their input (and their tests). A direction
    /// sub-control writes its axis of the parent (up 0.3 sets y to 0.3, left 1 sets x to -1; 0
    /// clears that axis only when it pointed that way); "x"/"y" write one component; a d-pad given
    /// a vector sets its four buttons. An Integer or Touch control takes SetValue as is.
    void SetValue(float value);
    void SetVector2(Vector2 value);

protected:
    friend class InputDevice;

    // How a control gets its value: held itself, computed from its parent's vector, or (d-pad)
    // computed from its four direction children.
    enum class Source { Stored, ParentX, ParentY, ParentUp, ParentDown, ParentLeft, ParentRight, Children };

    InputControl(InputDevice& device, InputControl* parent, std::string name, InputControlType type, Source source);

    /// Keeps this frame's value as the previous frame's (start of an update).
    void KeepPrevious();

private:
    Vector2 Raw(bool previous) const;
    InputControl* Child(std::string_view name) const;

    InputDevice* m_device;
    InputControl* m_parent;
    std::string m_name;
    InputControlType m_type;
    Source m_source;
    std::vector<InputControl*> m_children;
    std::vector<std::string> m_usages;
    Vector2 m_value;     ///< float controls use x
    Vector2 m_previous;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::InputControlType, Button, Axis, Vector2, Integer, Touch)
