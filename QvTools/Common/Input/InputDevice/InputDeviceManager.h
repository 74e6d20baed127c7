#pragma once
// InputDeviceManager: the app-wide input mode and the stock default action set.
//
// The mode starts from the platform's default (GetModeWithPlatform) on its first read. While a
// manager lives it follows the device that last started an action of any enabled action set: a
// gamepad gives GamePad, a touchscreen Touch, a keyboard or a mouse KeyboardMouse; a device of
// another kind (joystick, pen) lets the three probes decide, in the order gamepad,
// keyboard-and-mouse, touch, each probe with input setting its mode in turn. The performed phase of the default set's
// "UI/MiddleClick" and "UI/RightClick" also gives KeyboardMouse.
//
// A manager placed in a scene runs the detection as well as one made through instance(). When a
// manager wakes it creates the stock default set, enables it whole and stores it in
// DefaultInputAction (an earlier set is disabled and released). The mode is process-wide and never
// saved. Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputActionCallbackContext.h"
#include "QvTools/Common/Input/InputDevice/GamepadDevicesInfo.h"
#include "QvTools/Common/Input/InputDevice/InputMode.h"
#include "QvTools/Common/Input/InputDevice/KeyMouseDevicesInfo.h"
#include "QvTools/Common/Input/InputDevice/TouchDevicesInfo.h"
#include "QvTools/Common/Singleton/Singleton_Dynamic.h"

namespace Engine {
class StandaloneInputModule;
enum class RuntimePlatform;
}  // namespace Engine

namespace QvTool {

using DelOnInputMode = std::function<void(InputMode)>;

class InputDeviceManager : public Singleton_Dynamic<InputDeviceManager> {
    ENGINE_TYPE(InputDeviceManager, "QvTool.InputDeviceManager", Singleton_Dynamic<InputDeviceManager>)
public:
    /// The mode. The first read stores GetModeWithPlatform() without a notice.
    static InputMode curInputMode();
    /// Nothing when `mode` is the stored one; otherwise stores it, raises OnInputModeChange, then,
    /// when the named parameter "GameInputDeviceLog" is not 0, logs
    /// "CurInput Mode is <mode> --- <seconds since start-up>".
    static void SetCurInputMode(InputMode mode);
    static bool IsKeyMouse() { return curInputMode() == InputMode::KeyboardMouse; }
    static bool IsGamePad() { return curInputMode() == InputMode::GamePad; }
    static bool IsTouch() { return curInputMode() == InputMode::Touch; }

    /// Raised inside SetCurInputMode, before its log line, on each change.
    static inline Engine::Event<InputMode> OnInputModeChange;

    /// The default mode of the running platform (Engine::Application::platform()).
    static InputMode GetModeWithPlatform();
    /// The default mode of the platform with that numeric id: KeyboardMouse for the desktop
    /// players and editors (0, 1, 2, 7, 13, 16) and the web player (17), Touch for the iPhone (8) and
    /// Android (11), GamePad for every other id, among them the consoles above 17.
    static InputMode GetModeWithPlatform(int platformId);
    /// The numeric id of an engine platform (LinuxPlayer 13, Android 11, consoles above 17).
    static int PlatformId(Engine::RuntimePlatform platform);
    /// A readable platform name ("LinuxPlayer").
    static std::string_view PlatformName(Engine::RuntimePlatform platform);

    /// The stock default action set of the last manager that woke; nullptr before any did. It stays
    /// enabled when its manager is gone.
    static Engine::InputActionAsset* DefaultInputAction() { return s_defaultInputAction.get(); }

    /// On a non-mobile platform, once any manager has been made (DefaultInputAction is set), lets
    /// interface navigation take every direction (InputModeSupport::EnableNavigateAll). Otherwise
    /// nothing.
    static void EnableDefautAction();
    /// On a non-mobile platform, removes the navigation action from the interface input module
    /// (InputModeSupport::DiableNavigate), whether or not a manager exists.
    static void DisableDefaultAction();

    /// The interface input module of the current event system, found on first use; nullptr without one.
    static Engine::StandaloneInputModule* uiModule();

    /// The three probes, always gamepad, keyboard-and-mouse, touch.
    std::array<const ICustomDevice*, 3> curtomDevices() const { return {&mGamepad, &mKeyMouse, &mTouch}; }

    bool IsDontDestroy() override { return true; }

    /// Back to the state at start-up (tests): the mode unread, no default set, no cached module,
    /// no handlers of OnInputModeChange.
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnActionChange(const Engine::InputActionCallbackContext& context);
    void OnClickMouse(const Engine::InputActionCallbackContext& context);

    GamepadDevicesInfo mGamepad;
    KeyMouseDevicesInfo mKeyMouse;
    TouchDevicesInfo mTouch;
    Engine::EventToken mStartedToken = 0;
    Engine::EventToken mMiddleToken = 0;
    Engine::EventToken mRightToken = 0;

    static inline InputMode mInputMode = InputMode::KeyboardMouse;
    static inline bool isInitIputMode = false;
    static inline std::unique_ptr<Engine::InputActionAsset> s_defaultInputAction;
    static inline Engine::Ref<Engine::StandaloneInputModule> mModule;
};

}  // namespace QvTool
