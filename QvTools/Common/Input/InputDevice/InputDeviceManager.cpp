/*
 * Holds the process-wide input mode and switches it as devices are used. Started actions reach
 * OnActionChange, which turns the device into a mode; middle and right clicks of the default set
 * arrive through OnClickMouse. Both end in SetCurInputMode, which tells the listeners. The mode,
 * the default set and the cached module are static and outlive a manager, while the subscriptions
 * belong to one manager and are removed by token in OnDestroy.
 */
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"

#include "Engine/Core/Debug.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/StandaloneInputModule.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/InputDefaultActions.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touchscreen.h"
#include "Engine/Platform/Application.h"
#include "Engine/Time/Time.h"
#include "QvTools/Common/Input/EventSystem/InputModeSupport.h"
#include "QvTools/Common/Platform/PlatformUtils.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"

namespace QvTool {

InputMode InputDeviceManager::curInputMode() {
    // A separate flag is needed because the initial KeyboardMouse is also a real mode, so the
    // value alone cannot show whether it was read yet.
    if (!isInitIputMode) {
        mInputMode = GetModeWithPlatform();
        isInitIputMode = true;
    }
    return mInputMode;
}

void InputDeviceManager::SetCurInputMode(InputMode mode) {
    // Compares through curInputMode() so that the platform default is in place first: on Android a
    // first call with Touch raises nothing, while one with GamePad raises the event.
    if (curInputMode() == mode) return;
    // Stored before the event, so handlers that read curInputMode() see the new mode.
    mInputMode = mode;
    OnInputModeChange.Invoke(mode);
    if (GlobalParams::GetInt("GameInputDeviceLog") != 0)
        Engine::Debug::Log("CurInput Mode is " + std::string(Engine::EnumName(mode)) + " --- " +
                           InvariantNumber::FormatFloat(static_cast<float>(Engine::Time::realtimeSinceStartup)));
}

InputMode InputDeviceManager::GetModeWithPlatform() {
    // Going through the id keeps one table for both overloads: Android becomes 11 and then Touch,
    // PS5 becomes 44 and then GamePad.
    return GetModeWithPlatform(PlatformId(Engine::Application::platform()));
}

InputMode InputDeviceManager::GetModeWithPlatform(int platformId) {
    switch (platformId) {
        case 0: case 1: case 2: case 7: case 13: case 16: case 17:
            return InputMode::KeyboardMouse;
        case 8: case 11:
            return InputMode::Touch;
        default:
            return InputMode::GamePad;
    }
}

int InputDeviceManager::PlatformId(Engine::RuntimePlatform platform) {
    using Engine::RuntimePlatform;
    switch (platform) {
        case RuntimePlatform::OSXEditor: return 0;
        case RuntimePlatform::OSXPlayer: return 1;
        case RuntimePlatform::WindowsPlayer: return 2;
        case RuntimePlatform::WindowsEditor: return 7;
        case RuntimePlatform::IPhonePlayer: return 8;
        case RuntimePlatform::Android: return 11;
        case RuntimePlatform::LinuxPlayer: return 13;
        case RuntimePlatform::LinuxEditor: return 16;
        case RuntimePlatform::WebGLPlayer: return 17;
        case RuntimePlatform::PS4: return 25;
        case RuntimePlatform::XboxOne: return 27;
        case RuntimePlatform::Switch: return 32;
        case RuntimePlatform::PS5: return 44;
    }
    // A platform without a case counts as LinuxPlayer, so it gets KeyboardMouse rather than the
    // GamePad default for unknown ids. PlatformName falls back to the same platform; keep the two
    // in step.
    return 13;
}

std::string_view InputDeviceManager::PlatformName(Engine::RuntimePlatform platform) {
    using Engine::RuntimePlatform;
    switch (platform) {
        case RuntimePlatform::OSXEditor: return "OSXEditor";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
        case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
        case RuntimePlatform::PS4: return "PS4";
        case RuntimePlatform::XboxOne: return "XboxOne";
        case RuntimePlatform::Switch: return "Switch";
        case RuntimePlatform::PS5: return "PS5";
    }
    return "LinuxPlayer";
}

void InputDeviceManager::EnableDefautAction() {
    // Any manager made the default set, so the test holds for scene-carried managers too.
    if (s_defaultInputAction && !PlatformUtils::IsMobiles()) InputModeSupport::EnableNavigateAll();
}

void InputDeviceManager::DisableDefaultAction() {
    if (!PlatformUtils::IsMobiles()) InputModeSupport::DiableNavigate();
}

Engine::StandaloneInputModule* InputDeviceManager::uiModule() {
    // A failed lookup is not remembered: each call searches again until a module is found.
    if (!mModule) {
        if (Engine::EventSystem* system = Engine::EventSystem::current())
            mModule = system->sceneObject()->GetComponent<Engine::StandaloneInputModule>();
    }
    return mModule.Get();
}

void InputDeviceManager::Awake() {
    // The result is dropped on purpose: the call stores the platform default before any action can
    // arrive.
    curInputMode();
    // The callback captures this manager, so the token must be kept for OnDestroy; otherwise the
    // callback would outlive the object it points to.
    mStartedToken = Engine::InputActionSystem::onActionStarted.Add(
        this, [this](const Engine::InputActionCallbackContext& context) { OnActionChange(context); });
    // A later manager's set replaces (and releases) the earlier one, which would otherwise stay
    // enabled with no one listening.
    s_defaultInputAction = Engine::InputDefaultActions::Create();
    s_defaultInputAction->Enable();
    auto onClick = [this](const Engine::InputActionCallbackContext& context) { OnClickMouse(context); };
    // When the set lacks the action, the token keeps its initial 0 and nothing is subscribed.
    if (Engine::InputAction* middle = s_defaultInputAction->FindAction("UI/MiddleClick"))
        mMiddleToken = middle->performed.Add(this, onClick);
    if (Engine::InputAction* right = s_defaultInputAction->FindAction("UI/RightClick"))
        mRightToken = right->performed.Add(this, onClick);
}

void InputDeviceManager::OnDestroy() {
    Engine::InputActionSystem::onActionStarted.Remove(mStartedToken);
    // The set can be gone after Reset(). The subscription above does not depend on it and is
    // removed either way.
    if (!s_defaultInputAction) return;
    // Tokens are unique over the run, so removing them from a newer set is harmless.
    if (Engine::InputAction* middle = s_defaultInputAction->FindAction("UI/MiddleClick"))
        middle->performed.Remove(mMiddleToken);
    if (Engine::InputAction* right = s_defaultInputAction->FindAction("UI/RightClick"))
        right->performed.Remove(mRightToken);
}

// A null device fails each cast and so reaches the probes as well. When several probes report
// input, the last one wins: from KeyboardMouse, a held gamepad button together with a touch sets
// GamePad and then Touch, raising the event twice.
void InputDeviceManager::OnActionChange(const Engine::InputActionCallbackContext& context) {
    Engine::InputDevice* device = context.device();
    if (dynamic_cast<Engine::Gamepad*>(device)) SetCurInputMode(InputMode::GamePad);
    else if (dynamic_cast<Engine::Touchscreen*>(device)) SetCurInputMode(InputMode::Touch);
    else if (dynamic_cast<Engine::Keyboard*>(device)) SetCurInputMode(InputMode::KeyboardMouse);
    else if (dynamic_cast<Engine::Mouse*>(device)) SetCurInputMode(InputMode::KeyboardMouse);
    else
        for (const ICustomDevice* probe : curtomDevices())
            if (probe->IsUpdated()) SetCurInputMode(probe->Mode());
}

// The context is not looked at: whichever device performed the click action, the mode becomes
// KeyboardMouse.
void InputDeviceManager::OnClickMouse(const Engine::InputActionCallbackContext&) {
    SetCurInputMode(InputMode::KeyboardMouse);
}

// Only static state goes back. A living manager keeps its onActionStarted subscription and can
// still change the mode afterwards.
void InputDeviceManager::Reset() {
    isInitIputMode = false;
    mInputMode = InputMode::KeyboardMouse;
    s_defaultInputAction.reset();
    mModule = nullptr;
    OnInputModeChange.Clear();
}

}  // namespace QvTool
