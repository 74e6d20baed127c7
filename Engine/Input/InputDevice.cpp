/*
 * Keeps a device's tree of controls and feeds queued values into it once per update. The Add
 * methods build the tree: Make creates a control with a stored value, and Adopt takes ownership
 * and links it to its parent or to the device. Values queued by path wait until Update, which
 * first lets the controls keep their previous state and then applies the queue. When a control has
 * changed, the device notes the frame and, if it has been added, makes itself current.
 */
#include "Engine/Input/InputDevice.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Time/Time.h"

namespace Engine {

// The display name and the name both start out equal to the layout. Members are initialised in
// declaration order, so m_name, which takes the moved string, has to be declared after the two
// that copy it.
InputDevice::InputDevice(std::string layout) : displayName(layout), m_layout(layout), m_name(std::move(layout)) {}

InputDevice::~InputDevice() = default;

// The path is relative to the device and has no device part: "leftStick/up" finds leftStick here
// and passes "up" on to it. The first child with a matching name decides; if the rest is not found
// under it, later siblings are not tried.
InputControl* InputDevice::TryGetChildControl(std::string_view path) const {
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (InputControl* control : m_children) {
        if (!InputControl::NameMatches(control->name(), first)) continue;
        return slash == std::string_view::npos ? control : control->TryGetChildControl(path.substr(slash + 1));
    }
    return nullptr;
}

// A single value travels in x with y at 0; ApplyQueue reads only x for controls that are not
// Vector2.
bool InputDevice::QueueValue(std::string_view path, float value) { return QueueAt(path, Vector2(value, 0.0f)); }

bool InputDevice::QueueValue(std::string_view path, Vector2 value) { return QueueAt(path, value); }

// Nothing is applied here: true means the change was queued, and the control shows it only after
// ApplyQueue reaches it. An unknown path is logged and leaves the queue as it was.
bool InputDevice::QueueAt(std::string_view path, Vector2 value) {
    InputControl* control = TryGetChildControl(path);
    if (!control) {
        Debug::LogError("InputDevice " + m_name + ": no control '" + std::string(path) + "'");
        return false;
    }
    if (!Enqueue(*control, value)) {
        Debug::LogError("InputDevice " + m_name + ": control '" + std::string(path) + "' cannot be fed");
        return false;
    }
    return true;
}

bool InputDevice::Enqueue(InputControl& control, Vector2 value) {
    // The entry points at the control itself, so the control has to stay alive until ApplyQueue
    // has consumed the entry.
    m_queue.push_back({&control, value});
    return true;
}

void InputDevice::Update() {
    // This has to run before Refresh; otherwise the previous state would already contain the new
    // values and a change this frame could not be told from none.
    for (const auto& control : m_owned) control->KeepPrevious();
    Refresh();
}

void InputDevice::Refresh() { ApplyQueue(); }

// Applies changes in the order they were queued, but lets a button change its pressed state only
// once per pass. With a released button and the queue press, release, stick move, this pass
// applies the press and stops; the next applies the release and the move. Without the stop, a
// quick tap would end as released within one frame and never be seen.
void InputDevice::ApplyQueue() {
    std::vector<InputControl*> buttonsChanged;
    std::size_t applied = 0;
    for (; applied < m_queue.size(); ++applied) {
        const Queued& change = m_queue[applied];
        InputControl& control = *change.control;
        const bool button = control.type() == InputControlType::Button;
        // The whole rest of the queue waits, not just this button, so later changes cannot
        // overtake earlier ones.
        if (button && std::find(buttonsChanged.begin(), buttonsChanged.end(), &control) != buttonsChanged.end()) break;
        const bool wasPressed = control.isPressed();
        if (control.type() == InputControlType::Vector2) control.SetVector2(change.value);
        else control.SetValue(change.value.x);
        // Only a real change of the pressed state counts, so repeating the current state does not
        // hold up the queue.
        if (button && control.isPressed() != wasPressed) buttonsChanged.push_back(&control);
    }
    // Removes just the applied entries; those after the stop stay at the front for the next pass.
    m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(applied));
    // One changed control is enough to mark the device, hence the early exit.
    for (InputControl* control : m_all) {
        if (control->changedThisFrame()) {
            NoteChanged();
            break;
        }
    }
}

// The frame is recorded even for a device that has not been added, but such a device does not
// become current.
void InputDevice::NoteChanged() {
    m_lastChangeFrame = Time::frameCount;
    if (m_added) MakeCurrent();
}

// Creates a control whose source is Stored; controls that draw on their parent are constructed
// separately and go straight to Adopt.
InputControl& InputDevice::Make(std::string name, InputControl* parent, InputControlType type, std::vector<std::string> usages) {
    auto control = std::unique_ptr<InputControl>(new InputControl(*this, parent, std::move(name), type, InputControl::Source::Stored));
    control->m_usages = std::move(usages);
    return Adopt(std::move(control));
}

// Registers a control in its parent's or the device's child list, in m_all and in m_owned. Only
// m_owned holds ownership; the others keep raw pointers, which stay valid because moving the
// unique_ptr does not move the control.
InputControl& InputDevice::Adopt(std::unique_ptr<InputControl> control) {
    InputControl& result = *control;
    if (result.m_parent) result.m_parent->m_children.push_back(&result);
    else m_children.push_back(&result);
    // A control made by the device (a touch) adds its children while it is built: it goes in
    // front of them.
    auto at = m_all.end();
    // If position and press are already listed when their touch arrives, the touch is inserted
    // before position. A control without children goes to the end, so parents precede their
    // children either way.
    if (!result.m_children.empty()) at = std::find(m_all.begin(), m_all.end(), result.m_children.front());
    m_all.insert(at, &result);
    m_owned.push_back(std::move(control));
    return result;
}

InputControl& InputDevice::AddButton(std::string name, InputControl* parent, std::vector<std::string> usages) {
    return Make(std::move(name), parent, InputControlType::Button, std::move(usages));
}

InputControl& InputDevice::AddAxis(std::string name, InputControl* parent) {
    return Make(std::move(name), parent, InputControlType::Axis, {});
}

InputControl& InputDevice::AddInteger(std::string name, InputControl* parent) {
    return Make(std::move(name), parent, InputControlType::Integer, {});
}

// The vector is adopted before x and y are made, so it comes first in m_all. Both parts use it as
// their source instead of storing values of their own.
InputControl& InputDevice::AddVector2(std::string name, InputControl* parent, std::vector<std::string> usages) {
    InputControl& vector = Make(std::move(name), parent, InputControlType::Vector2, std::move(usages));
    auto derived = [&](std::string part, InputControlType type, InputControl::Source source) {
        Adopt(std::unique_ptr<InputControl>(new InputControl(*this, &vector, std::move(part), type, source)));
    };
    derived("x", InputControlType::Axis, InputControl::Source::ParentX);
    derived("y", InputControlType::Axis, InputControl::Source::ParentY);
    return vector;
}

// Adds direction buttons that take their state from the stick's vector, so feeding the stick is
// enough to drive them.
InputControl& InputDevice::AddStick(std::string name, InputControl* parent, std::vector<std::string> usages) {
    InputControl& stick = AddVector2(std::move(name), parent, std::move(usages));
    AddDirections(stick, false);
    return stick;
}

InputControl& InputDevice::AddDpad(std::string name, InputControl* parent) {
    InputControl& dpad = AddVector2(std::move(name), parent);
    // Reverses the flow of a stick: the four direction buttons are stored and the vector takes its
    // value from them, while x and y still refer to the vector.
    dpad.m_source = InputControl::Source::Children;
    AddDirections(dpad, true);
    return dpad;
}

// The stored flag picks who holds the state: true gives each button its own value, as for a d-pad,
// and false ties it to its side of the parent vector, as for a stick. The buttons follow x and y
// in the child list, in the order up, down, left, right.
void InputDevice::AddDirections(InputControl& vector, bool stored) {
    using S = InputControl::Source;
    const std::pair<const char*, S> parts[] = {{"up", S::ParentUp}, {"down", S::ParentDown}, {"left", S::ParentLeft}, {"right", S::ParentRight}};
    for (const auto& [part, source] : parts) {
        Adopt(std::unique_ptr<InputControl>(new InputControl(*this, &vector, part, InputControlType::Button, stored ? S::Stored : source)));
    }
}

}  // namespace Engine
