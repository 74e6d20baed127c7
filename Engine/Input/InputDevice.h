#pragma once
// InputDevice: a keyboard, mouse, touchscreen, gamepad or joystick and the tree of its controls.
//
// Each device has a layout ("Keyboard", "Mouse", "Touchscreen", "Gamepad", "Joystick"), which is
// what "<Layout>" in a control path names, and a name unique among the added devices ("Gamepad",
// then "Gamepad1", "Gamepad2" …), which control paths of notices and logs show.
//
// Input reaches a device through a queue: QueueValue names a control by path and gives its new
// value, and the next update (InputSystem::Update, in the Input frame phase) applies it. A button
// changes at most once per update: a second change of the same button waits, with everything
// queued after it, for the next update, so a press and a release queued together are both seen,
// one frame apart. Axes and vectors take the last value queued. Keyboard, Mouse and Touchscreen
// instead mirror the legacy Input state each update: the keyboard's and the mouse's QueueValue
// forward to Input::Queue*, and touches are fed with Input::QueueTouch.
//
// InputSystem owns the added devices (InputSystem::AddDevice). Main thread only.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Input/InputControl.h"

namespace Engine {

class InputDevice {
public:
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    /// The layout a control path's "<Layout>" names.
    const std::string& layout() const { return m_layout; }
    /// Unique among added devices; set by InputSystem::AddDevice.
    const std::string& name() const { return m_name; }
    /// The product's name as the platform reports it ("Xbox Series Controller"); the layout when unknown.
    std::string displayName;
    /// Unique over the run, never reused; 0 before the device is added.
    int deviceId() const { return m_deviceId; }
    /// Whether the device is in InputSystem's list.
    bool added() const { return m_added; }

    /// Top-level controls, in the layout's order.
    const std::vector<InputControl*>& children() const { return m_children; }
    /// Every control, sub-controls included, parents before their children.
    const std::vector<InputControl*>& allControls() const { return m_all; }
    /// The control at `path` ("leftStick/up", "touch0/position"), case-insensitive; nullptr when none.
    InputControl* TryGetChildControl(std::string_view path) const;

    /// The frame count of the last update that changed any control; -1 before any.
    int lastUpdateFrame() const { return m_lastChangeFrame; }

    /// Queues a value for the control at `path`, applied at the next update. False, after an error
    /// line naming the device and the path, when the device has no such control or cannot take
    /// input for it (a mouse's delta, a touchscreen's controls: feed Input::QueueTouch).
    bool QueueValue(std::string_view path, float value);
    bool QueueValue(std::string_view path, Vector2 value);

    /// One update (InputSystem calls it once per frame): keeps every value as the previous
    /// frame's, then takes the device's new input.
    void Update();

protected:
    explicit InputDevice(std::string layout);

    /// Takes this update's input; by default applies the queue as described above.
    virtual void Refresh();
    /// Queues one change; Keyboard and Mouse forward to the legacy Input instead.
    virtual bool Enqueue(InputControl& control, Vector2 value);
    /// Called after an update that changed a control, and when added: the device becomes its
    /// kind's current one.
    virtual void MakeCurrent() {}
    /// Called when removed, before destruction: a kind's current device moves to another.
    virtual void OnRemoved() {}

    // Building the layout (constructors only). A stick is a Vector2 with x, y and the four
    // directions; a d-pad is four direction buttons with x and y.
    InputControl& AddButton(std::string name, InputControl* parent = nullptr, std::vector<std::string> usages = {});
    InputControl& AddAxis(std::string name, InputControl* parent = nullptr);
    InputControl& AddInteger(std::string name, InputControl* parent = nullptr);
    InputControl& AddVector2(std::string name, InputControl* parent = nullptr, std::vector<std::string> usages = {});
    InputControl& AddStick(std::string name, InputControl* parent = nullptr, std::vector<std::string> usages = {});
    InputControl& AddDpad(std::string name, InputControl* parent = nullptr);
    /// Adds a control made by the device (a TouchControl); its children are added after it.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto control = std::unique_ptr<T>(new T(*this, std::forward<Args>(args)...));
        T& result = *control;
        Adopt(std::move(control));
        return result;
    }
    void NoteChanged();

private:
    friend struct InputSystem;
    friend class TouchControl;

    struct Queued {
        InputControl* control;
        Vector2 value;
    };

    bool QueueAt(std::string_view path, Vector2 value);
    InputControl& Make(std::string name, InputControl* parent, InputControlType type, std::vector<std::string> usages);
    InputControl& Adopt(std::unique_ptr<InputControl> control);
    void AddDirections(InputControl& vector, bool stored);
    void ApplyQueue();

    std::string m_layout;
    std::string m_name;
    int m_deviceId = 0;
    bool m_added = false;
    std::vector<std::unique_ptr<InputControl>> m_owned;
    std::vector<InputControl*> m_children;
    std::vector<InputControl*> m_all;
    std::deque<Queued> m_queue;
    int m_lastChangeFrame = -1;
};

}  // namespace Engine
