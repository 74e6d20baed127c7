/*
 * Reads and writes control values in a tree where only Stored controls hold state and the others
 * are computed on demand. Reads go through Raw, which climbs to the parent, or descends to the
 * direction children, until it meets a stored value. Writes to a derived control change a copy of
 * the parent's vector and hand it to SetVector2. Edge queries compare with the previous stored
 * value, so KeepPrevious has to run before an update writes new ones.
 */
#include "Engine/Input/InputControl.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Engine/Input/InputDevice.h"

namespace Engine {

InputControl::InputControl(InputDevice& device, InputControl* parent, std::string name, InputControlType type, Source source)
    : m_device(&device), m_parent(parent), m_name(std::move(name)), m_type(type), m_source(source) {}

bool InputControl::NameMatches(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string InputControl::path() const {
    std::string result;
    for (const InputControl* c = this; c; c = c->m_parent) result.insert(0, "/" + c->m_name);
    return "/" + m_device->name() + result;
}

bool InputControl::HasUsage(std::string_view usage) const {
    return std::any_of(m_usages.begin(), m_usages.end(), [&](const std::string& u) { return NameMatches(u, usage); });
}

InputControl* InputControl::Child(std::string_view name) const {
    for (InputControl* child : m_children)
        if (NameMatches(child->m_name, name)) return child;
    return nullptr;
}

// Consumes one name per turn: "position/x" looks up "position", then "x" below it. A missing name
// ends the loop with null, and an empty path also gives nullptr because the walk never leaves this
// control.
InputControl* InputControl::TryGetChildControl(std::string_view path) const {
    const InputControl* at = this;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        at = at->Child(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<InputControl*>(at);
}

// Float results travel in x with y at 0. A parent vector of (-0.3, 0.8) reads as up 0.8, down 0,
// left 0.3 and right 0. The previous flag is passed along the whole chain, so a derived control's
// earlier value comes from its parent's earlier vector.
Vector2 InputControl::Raw(bool previous) const {
    const auto parentVector = [&] { return m_parent->Raw(previous); };
    switch (m_source) {
        case Source::Stored: return previous ? m_previous : m_value;
        case Source::ParentX: return {parentVector().x, 0.0f};
        case Source::ParentY: return {parentVector().y, 0.0f};
        case Source::ParentUp: return {std::max(parentVector().y, 0.0f), 0.0f};
        case Source::ParentDown: return {std::max(-parentVector().y, 0.0f), 0.0f};
        case Source::ParentLeft: return {std::max(-parentVector().x, 0.0f), 0.0f};
        case Source::ParentRight: return {std::max(parentVector().x, 0.0f), 0.0f};
        case Source::Children: {
            auto part = [&](std::string_view name) {
                const InputControl* child = Child(name);
                return child ? child->Raw(previous).x : 0.0f;
            };
            // The children must not take their values from this control's vector, or the two reads
            // would call each other without end.
            return {part("right") - part("left"), part("up") - part("down")};
        }
    }
    return {};
}

float InputControl::ReadValue() const {
    if (m_type == InputControlType::Vector2) return Raw(false).magnitude();
    if (m_type == InputControlType::Touch) {
        const InputControl* press = Child("press");
        return press ? press->ReadValue() : 0.0f;
    }
    return Raw(false).x;
}

Vector2 InputControl::ReadVector2() const {
    if (m_type == InputControlType::Vector2) return Raw(false);
    if (m_type == InputControlType::Touch) {
        const InputControl* position = Child("position");
        return position ? position->ReadVector2() : Vector2();
    }
    return {Raw(false).x, 0.0f};
}

float InputControl::ReadValueFromPreviousFrame() const {
    if (m_type == InputControlType::Vector2) return Raw(true).magnitude();
    if (m_type == InputControlType::Touch) {
        const InputControl* press = Child("press");
        return press ? press->ReadValueFromPreviousFrame() : 0.0f;
    }
    return Raw(true).x;
}

Vector2 InputControl::ReadVector2FromPreviousFrame() const {
    if (m_type == InputControlType::Vector2) return Raw(true);
    if (m_type == InputControlType::Touch) {
        const InputControl* position = Child("position");
        return position ? position->ReadVector2FromPreviousFrame() : Vector2();
    }
    return {Raw(true).x, 0.0f};
}

float InputControl::EvaluateMagnitude() const { return std::fabs(ReadValue()); }

bool InputControl::IsActuated(float threshold) const { return EvaluateMagnitude() > threshold; }

bool InputControl::isPressed() const { return EvaluateMagnitude() >= pressPoint; }

// With a press point of 0.5, going from 0.4 to 0.6 is a press, while 0.6 to 0.9 is not. Both
// frames are judged by the current pressPoint.
bool InputControl::wasPressedThisFrame() const {
    return isPressed() && std::fabs(ReadValueFromPreviousFrame()) < pressPoint;
}

bool InputControl::wasReleasedThisFrame() const {
    return !isPressed() && std::fabs(ReadValueFromPreviousFrame()) >= pressPoint;
}

// Compares components rather than length, so a stick turning from (1, 0) to (0, 1) counts as
// changed although ReadValue stays 1.
bool InputControl::changedThisFrame() const {
    const Vector2 now = Raw(false);
    const Vector2 before = Raw(true);
    return now.x != before.x || now.y != before.y;
}

void InputControl::SetValue(float value) {
    switch (m_source) {
        case Source::Stored: m_value = Vector2(value, 0.0f); return;
        case Source::Children: return;
        default: break;
    }
    // Starts from the parent's current vector so that the other axis survives: with (0.5, 0.2),
    // writing 0.3 to "up" gives (0.5, 0.3).
    Vector2 v = m_parent->Raw(false);
    switch (m_source) {
        case Source::ParentX: v.x = value; break;
        case Source::ParentY: v.y = value; break;
        // A direction writes its side of the axis; releasing it only clears the axis when the
        // axis pointed its way.
        case Source::ParentUp: if (value != 0.0f || v.y > 0.0f) v.y = value; break;
        // If up is 1 and then down is set to 1, y becomes -1; releasing up afterwards leaves y at
        // -1, and releasing down brings it to 0.
        case Source::ParentDown: if (value != 0.0f || v.y < 0.0f) v.y = -value; break;
        case Source::ParentLeft: if (value != 0.0f || v.x < 0.0f) v.x = -value; break;
        case Source::ParentRight: if (value != 0.0f || v.x > 0.0f) v.x = value; break;
        default: break;
    }
    // Going through SetVector2 lets a parent built from direction buttons pass the new vector on
    // to them.
    m_parent->SetVector2(v);
}

// Writes all four directions, zeros included, so the opposite button is cleared: (-0.6, 0.2) sets
// left 0.6, up 0.2, and right and down 0.
void InputControl::SetVector2(Vector2 value) {
    if (m_source == Source::Children) {
        auto set = [&](std::string_view name, float v) {
            if (InputControl* child = Child(name)) child->SetValue(v);
        };
        set("right", std::max(value.x, 0.0f));
        set("left", std::max(-value.x, 0.0f));
        set("up", std::max(value.y, 0.0f));
        set("down", std::max(-value.y, 0.0f));
        return;
    }
    if (m_type == InputControlType::Vector2 && m_source == Source::Stored) {
        m_value = value;
        return;
    }
    SetValue(value.x);
}

// Matters for Stored controls alone, since Raw never reads m_previous of a derived one. Running it
// after the new value is written would make both frames equal and hide every edge.
void InputControl::KeepPrevious() { m_previous = m_value; }

}  // namespace Engine
