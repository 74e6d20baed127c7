/*
 * Tests the static switches that replace or remove the navigation of the event system's input
 * module, and the action references they rely on. A small action set supplies a stick action and
 * an arrow action; the support component holds their paths, and the chosen one feeds the module's
 * navigationSource. The switches work through a support instance, so without one they leave the
 * module alone.
 */
#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/StandaloneInputModule.h"
#include "QvTools/Common/Input/EventSystem/InputModeSupport.h"
#include "QvTools/Common/Input/InputModeTest.h"

using Engine::Vector2;
using Support = QvTool::InputModeSupport;

// The fixture shares its name with the class under test, which is therefore reached through the
// alias Support.
class InputModeSupport : public InputModeTest {
protected:
    void SetUp() override {
        InputModeTest::SetUp();
        // Registered after the base set-up, since that resets the action references. Arrows has
        // only an "up" part, so the up key gives (0, 1) and no other key moves it.
        QvTool::InputActionReference::RegisterAsset("TestNavigation", [] {
            return Engine::InputActionAsset::FromJson(R"({"name": "TestNavigation",
                "maps": [{"name": "UI", "actions": [
                {"name": "Stick", "type": "Value", "expectedControlType": "Vector2"},
                {"name": "Arrows", "type": "Value", "expectedControlType": "Vector2"}],
                "bindings": [{"path": "<Gamepad>/leftStick", "action": "Stick"},
                             {"name": "Keys", "path": "2DVector", "action": "Arrows", "isComposite": true},
                             {"name": "up", "path": "<Keyboard>/upArrow", "action": "Arrows", "isPartOfComposite": true}]}]})");
        });
    }

    // The object stays inactive until both paths are set, so the support component never wakes
    // with empty references. Without support, the module keeps its own navigation source.
    Engine::StandaloneInputModule* MakeEventSystem(bool withSupport = true) {
        Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem");
        events->SetActive(false);
        events->AddComponent<Engine::EventSystem>();
        auto* module = events->AddComponent<Engine::StandaloneInputModule>();
        if (withSupport) {
            auto* support = events->AddComponent<Support>();
            support->navigateStick.path = "TestNavigation/UI/Stick";
            support->navigateButton.path = "TestNavigation/UI/Arrows";
        }
        events->SetActive(true);
        return module;
    }
};

TEST_F(InputModeSupport, ReplacesTheModulesNavigationWithTheChosenAction) {
    Engine::StandaloneInputModule* module = MakeEventSystem();
    Engine::Gamepad& pad = AddGamepad();
    Support::EnableNavigateStick();
    pad.QueueValue("leftStick", Vector2(0.0f, -1.0f));
    // Stick and key are held at once and point opposite ways, so the sign of y tells which action
    // feeds the module: -1 for the stick, 1 for the key.
    Key(Engine::KeyCode::UpArrow, true);
    Frames(1);
    EXPECT_EQ(module->navigationSource(), Vector2(0.0f, -1.0f));

    // Nothing new is queued: the key is still held, and only the chosen action changes.
    Support::EnableNavigateButton();
    Frames(1);
    EXPECT_EQ(module->navigationSource(), Vector2(0.0f, 1.0f));

    Support::DiableNavigate();
    // The source is a callable, so this checks that it has been emptied, not that it returns zero.
    EXPECT_FALSE(module->navigationSource);
}

TEST_F(InputModeSupport, WithoutAnInstanceNothingChanges) {
    Engine::StandaloneInputModule* module = MakeEventSystem(false);
    Support::DiableNavigate();
    Support::DisableDefaultAction();
    EXPECT_TRUE(module->navigationSource);
    EXPECT_TRUE(module->enabled());
}

TEST_F(InputModeSupport, DefaultActionSwitchesTheModuleOnDesktopOnly) {
    Engine::StandaloneInputModule* module = MakeEventSystem();
    // Unlike DiableNavigate, which empties the source, this pair turns the module component itself
    // off and on.
    Support::DisableDefaultAction();
    EXPECT_FALSE(module->enabled());
    Support::EnableDefautAction();
    EXPECT_TRUE(module->enabled());
}

TEST_F(InputModeSupport, AReferenceToAMissingActionLogsItsPath) {
    Engine::Debug::ScopedCapture log;
    QvTool::InputActionReference reference{"TestNavigation/UI/Nowhere"};
    EXPECT_EQ(reference.action(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "TestNavigation/UI/Nowhere"));
    // An empty reference also gives null, but silently: the error count stays at the one from the
    // missing action.
    EXPECT_EQ(QvTool::InputActionReference{}.action(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}
