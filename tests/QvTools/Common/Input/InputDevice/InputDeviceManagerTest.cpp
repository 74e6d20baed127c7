/*
 * Tests how the input mode is chosen and announced. The mode starts unread, takes the platform
 * default on first use, and then changes by a direct call or when a device starts an enabled
 * action. Changes reach the static OnInputModeChange event, which most tests record to check order
 * and count. The last test covers the manager's navigation switches, which depend on the platform
 * and on whether a manager was made.
 */
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/StandaloneInputModule.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Platform/Application.h"
#include "QvTools/Common/Input/EventSystem/InputModeSupport.h"
#include "Engine/Scene/AssetFolder.h"
#include "QvTools/Common/Input/InputModeTest.h"

using Engine::KeyCode;
using Engine::RuntimePlatform;
using QvTool::InputMode;
using Manager = QvTool::InputDeviceManager;

class InputDeviceManager : public InputModeTest {
protected:
    /// Records every mode change notice.
    void RecordNotices() {
        // Tests call this after their own preparation, so mode changes made before it are not in
        // the list.
        Manager::OnInputModeChange.Add([this](InputMode mode) { notices.push_back(mode); });
    }
    std::vector<InputMode> notices;
};

TEST_F(InputDeviceManager, PlatformDefaults) {
    const std::pair<int, InputMode> cases[] = {
        {0, InputMode::KeyboardMouse}, {1, InputMode::KeyboardMouse}, {2, InputMode::KeyboardMouse},
        {3, InputMode::GamePad},       {6, InputMode::GamePad},       {7, InputMode::KeyboardMouse},
        {8, InputMode::Touch},         {11, InputMode::Touch},        {13, InputMode::KeyboardMouse},
        {14, InputMode::GamePad},      {16, InputMode::KeyboardMouse}, {17, InputMode::KeyboardMouse},
        {18, InputMode::GamePad},      {25, InputMode::GamePad},
    };
    for (const auto& [id, mode] : cases) EXPECT_EQ(Manager::GetModeWithPlatform(id), mode) << "platform " << id;
    // The engine's enum value is turned into a platform number by PlatformId before the lookup.
    EXPECT_EQ(Manager::GetModeWithPlatform(Manager::PlatformId(RuntimePlatform::Switch)), InputMode::GamePad);
}

TEST_F(InputDeviceManager, TheFirstReadTakesThePlatformDefaultWithoutANotice) {
    // The override must come before the first read, because that read fixes the mode from the
    // platform.
    Engine::Application::platformOverride = RuntimePlatform::Android;
    RecordNotices();
    EXPECT_EQ(Manager::curInputMode(), InputMode::Touch);
    EXPECT_TRUE(notices.empty());
}

TEST_F(InputDeviceManager, SettingTheSameModeRaisesAndLogsNothing) {
    // The parameter turns mode logging on, so the empty log below shows that no change took place,
    // not that logging was off.
    AssetFolder assets;
    assets.Write("Resources/GlobalParams.asset.json",
                 R"({"type": "QvTool.GlobalParams", "intParams": [{"name": "GameInputDeviceLog", "value": 1}]})");
    RecordNotices();
    Engine::Debug::ScopedCapture log;
    // The mode is still unread here; it resolves to the desktop default, KeyboardMouse, and so
    // equals the value being set.
    Manager::SetCurInputMode(InputMode::KeyboardMouse);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(log.records().empty());

    Manager::SetCurInputMode(InputMode::GamePad);
    EXPECT_EQ(notices, std::vector<InputMode>{InputMode::GamePad});
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "CurInput Mode is GamePad --- "));
}

// The device that started an action of the default set decides, one notice per change.
TEST_F(InputDeviceManager, TheDeviceThatStartsAnActionSetsTheMode) {
    Engine::Gamepad& pad = AddGamepad();
    Manager::Load();
    RecordNotices();
    Frames(1);

    // Stick and button start two actions on the same device. The first makes it GamePad, the
    // second finds that mode already set, so there is one notice.
    pad.QueueValue("leftStick", Engine::Vector2(1.0f, 0.0f));
    pad.QueueValue("buttonSouth", 1.0f);
    Frames(3);
    EXPECT_EQ(notices, std::vector<InputMode>{InputMode::GamePad});

    Engine::Input::QueueTouch(0, Engine::TouchPhase::Began, {100, 100});
    Frames(1);
    EXPECT_EQ(notices, (std::vector<InputMode>{InputMode::GamePad, InputMode::Touch}));

    // The key's own device decides, though the finger is still down (the stick rests, so that
    // the key starts the stock Move again).
    pad.QueueValue("leftStick", Engine::Vector2(0.0f, 0.0f));
    Frames(1);
    Key(KeyCode::W, true);
    Frames(1);
    EXPECT_EQ(notices, (std::vector<InputMode>{InputMode::GamePad, InputMode::Touch, InputMode::KeyboardMouse}));
}

TEST_F(InputDeviceManager, AMiddleClickGivesKeyboardMouse) {
    Manager::Load();
    // The desktop default is already KeyboardMouse, so another mode is set first to make the
    // change visible.
    Manager::SetCurInputMode(InputMode::GamePad);
    Frames(1);
    Engine::Input::QueueMouseButton(2, true);
    Frames(1);
    EXPECT_EQ(Manager::curInputMode(), InputMode::KeyboardMouse);
}

// A joystick is no known kind: the probes decide in their order, the last with input winning.
TEST_F(InputDeviceManager, AnActionOfAnotherDeviceAsksTheProbesInOrder) {
    Engine::Gamepad& pad = AddGamepad();
    Engine::Joystick& joystick = Engine::InputSystem::AddDevice<Engine::Joystick>();
    Manager::Load();
    // With the stock set off, the pad button and the key below cannot change the mode themselves;
    // only the joystick action stays enabled.
    Manager::DefaultInputAction()->Disable();
    auto asset = Engine::InputActionAsset::FromJson(R"({"name": "Probe", "maps": [{"name": "M", "actions": [
        {"name": "Stick", "type": "Value", "expectedControlType": "Vector2"}],
        "bindings": [{"path": "<Joystick>/stick", "action": "Stick"}]}]})");
    asset->Enable();
    pad.QueueValue("buttonEast", 1.0f);
    Key(KeyCode::Space, true);
    Frames(1);
    // Button and key are already held by now. Starting from Touch makes the answers of both probes
    // count as changes.
    Manager::SetCurInputMode(InputMode::Touch);
    RecordNotices();

    joystick.QueueValue("stick", Engine::Vector2(0.0f, 1.0f));
    Frames(1);
    // One joystick action gives two notices: the held pad button sets GamePad, then the held key
    // sets KeyboardMouse, which remains. No touch is down, so Touch does not appear.
    EXPECT_EQ(notices, (std::vector<InputMode>{InputMode::GamePad, InputMode::KeyboardMouse}));
}

// Enabling navigation needs a manager to have been made; a scene-carried one counts.
TEST_F(InputDeviceManager, NavigationIsEnabledOnceAnyManagerWasMadeAndDisabledAlways) {
    Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    auto* module = events->AddComponent<Engine::StandaloneInputModule>();
    events->AddComponent<QvTool::InputModeSupport>();

    // No manager has been made yet, but disabling already empties the source, while the enabling
    // call after it has no effect.
    Manager::DisableDefaultAction();
    EXPECT_FALSE(module->navigationSource);
    Manager::EnableDefautAction();
    EXPECT_FALSE(module->navigationSource);

    // Adding the component is enough to count as made; the shared instance need not be asked for.
    Engine::SceneObject::Create("Input")->AddComponent<Manager>();
    Manager::EnableDefautAction();
    EXPECT_TRUE(module->navigationSource);

    Engine::Application::platformOverride = RuntimePlatform::Android;
    // PlatformUtils is reset once the override is in place, before the calls whose effect depends
    // on the platform.
    QvTool::PlatformUtils::Reset();
    Manager::DisableDefaultAction();
    EXPECT_TRUE(module->navigationSource);
    // On Android neither call touches the source. It is emptied by hand so that an enabling call
    // that did act would show.
    module->navigationSource = nullptr;
    Manager::EnableDefautAction();
    EXPECT_FALSE(module->navigationSource);
}
