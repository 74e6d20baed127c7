#pragma once
// The action side of the input system: runs every enabled action once a frame and raises the
// global started notice.
//
// InputSystem::Update calls Update() at the end of every device update (the input phase of each
// frame, after the devices took the frame's events), so callbacks fire in frame step (1) and
// every later hook of the frame polls the same phases. Input moves phases and values only there
// (enabling and disabling change them at the call).
//
// Bindings resolve against InputSystem's devices when an action is enabled, and again whenever
// the device list changes (InputSystem calls DevicesChanged()); a binding that matches no
// device is kept and binds when a matching device arrives.
//
// Main thread only.

#include "Engine/Core/Event.h"
#include "Engine/Input/InputActionCallbackContext.h"

namespace Engine {

class InputAction;

struct InputActionSystem {
    /// Raised whenever any enabled action enters its started phase, before that action's own
    /// started callbacks, with the starting control (whose device tells the device kind).
    static inline Event<const InputActionCallbackContext&> onActionStarted;

    /// Interaction and button defaults (Reset restores them).
    static inline float defaultButtonPressPoint = 0.5f;
    /// Release point = press point * this (hysteresis, so a wobbling trigger does not chatter).
    static inline float buttonReleaseThreshold = 0.75f;
    static inline float defaultTapTime = 0.2f;
    static inline float defaultDeadzoneMin = 0.125f;
    static inline float defaultDeadzoneMax = 0.925f;

    /// Reads every bound control of every enabled action and moves the actions' phases,
    /// calling their callbacks. Time-outs (a Tap held too long) use Time::realtimeSinceStartup.
    static void Update();
    /// Binds every enabled action again to the current devices. Call after a device was added
    /// and before a removed device is destroyed; a repeated call changes nothing.
    static void DevicesChanged();
    /// Counts Update calls; "this frame" in the action polls means "since the latest Update".
    static unsigned long updateCount();

    /// Disables every enabled action silently, clears onActionStarted and restores the defaults.
    /// Assets stay alive (their owners destroy them).
    static void Reset();

private:
    friend class InputAction;
    friend struct InputActionState;

    /// Every live action has a serial, never reused, so a step can tell whether a callback
    /// destroyed the action it runs.
    static unsigned long Register(InputAction& action);
    static void Unregister(unsigned long serial);
    static bool IsAlive(unsigned long serial);
    static double Now();
};

}  // namespace Engine
