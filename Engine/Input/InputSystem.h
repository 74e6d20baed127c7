#pragma once
// InputSystem: the list of input devices, the notice of their coming and going, and the
// per-frame device update.
//
// A Keyboard, a Mouse and a Touchscreen are always there: they are made on first use and again by
// Reset. Gamepads and joysticks come and go: the window driver adds one when a controller is
// plugged in and removes it when it is unplugged; tests and input scripts add virtual ones.
//
// Update runs in the Input frame phase, after the legacy Input took the frame's events (the
// registration adds it once): every device takes its input (Keyboard, Mouse and Touchscreen from
// the legacy Input state, the others from their queues), then InputActionSystem::Update lets the
// actions see this frame's values.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Event.h"
#include "Engine/Input/InputDevice.h"

namespace Engine {

enum class InputDeviceChange { Added, Removed };

struct InputSystem {
    /// The added devices, in the order they were added.
    static const std::vector<InputDevice*>& devices();

    /// Adds a device of type T (Gamepad, Joystick …) with the layout's name made unique, raises
    /// onDeviceChange(Added) and returns it; InputSystem owns it.
    template <class T, class... Args>
    static T& AddDevice(Args&&... args) {
        auto device = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *device;
        Add(std::move(device));
        return result;
    }
    /// Raises onDeviceChange(Removed) while the device still exists, then destroys it. A device
    /// that is not added is left alone.
    static void RemoveDevice(InputDevice& device);

    /// The added device with that name, else the first of that layout (case-insensitive); nullptr
    /// when none.
    static InputDevice* GetDevice(std::string_view nameOrLayout);
    static InputDevice* GetDeviceById(int deviceId);
    /// The first added device of type T; nullptr when none.
    template <class T>
    static T* GetDevice() {
        for (InputDevice* device : devices())
            if (auto* typed = dynamic_cast<T*>(device)) return typed;
        return nullptr;
    }

    /// Raised after a device joined the list, and before a removed one is destroyed.
    static inline Event<InputDevice&, InputDeviceChange> onDeviceChange;

    /// The frame's device update, then the action update (the Input phase runs it).
    static void Update();
    /// Adds Update to the Input frame phase, after the legacy Input's handler; later calls do nothing.
    static void Install();

    /// The last pointer warp asked for (Mouse::WarpCursorPosition) and not yet taken, in screen
    /// pixels from the bottom-left; the window driver takes it each frame and moves the system
    /// pointer there. Taking clears it.
    static std::optional<Vector2> TakePointerWarp();
    static void RequestPointerWarp(Vector2 position);

    /// Removes every device (each with its Removed notice), forgets a pending warp, and makes the
    /// standard Keyboard, Mouse and Touchscreen again (with Added notices). Handlers of
    /// onDeviceChange stay. The phase handler stays.
    static void Reset();

private:
    static void Add(std::unique_ptr<InputDevice> device);
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::InputDeviceChange, Added, Removed)
