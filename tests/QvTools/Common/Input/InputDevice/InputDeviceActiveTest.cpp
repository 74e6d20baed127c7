/*
 * Tests the component that keeps one object per input mode visible, first with hand-made objects
 * and then with a loaded demo scene. A mode change hides the object shown before and shows the one
 * assigned to the new mode, if there is one. In the first test the mode is set directly; in the
 * second it follows from queued device input, so frames have to run before the objects are
 * checked.
 */
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceActive.h"
#include "QvTools/Common/Input/InputModeTest.h"

using Engine::SceneObject;
using QvTool::InputMode;
using Manager = QvTool::InputDeviceManager;

class InputDeviceActive : public InputModeTest {
protected:
    // The assets folder is global and the demo scene test redirects it, so it is set back after
    // each test.
    void TearDown() override {
        InputModeTest::TearDown();
        Engine::Resources::SetAssetsFolder("");
    }
};

TEST_F(InputDeviceActive, ShowsOnlyTheObjectOfTheMode) {
    SceneObject* keyMouse = SceneObject::Create("KeyMouse");
    SceneObject* gamePad = SceneObject::Create("GamePad");
    SceneObject* owner = SceneObject::Create("Owner");
    owner->SetActive(false);
    auto* active = owner->AddComponent<QvTool::InputDeviceActive>();
    active->goKeyMouse = keyMouse;
    active->goGamePad = gamePad;
    // Both objects start active. Activating the owner applies the current mode, the desktop
    // default KeyboardMouse, and so hides the gamepad object.
    owner->SetActive(true);
    EXPECT_TRUE(keyMouse->activeSelf());
    EXPECT_FALSE(gamePad->activeSelf());

    Manager::SetCurInputMode(InputMode::GamePad);
    EXPECT_FALSE(keyMouse->activeSelf());
    EXPECT_TRUE(gamePad->activeSelf());

    // No touch object: the shown one goes and nothing takes its place.
    Manager::SetCurInputMode(InputMode::Touch);
    EXPECT_FALSE(gamePad->activeSelf());
    EXPECT_FALSE(keyMouse->activeSelf());
    // With no object for the mode the component holds null, not the object it showed last.
    EXPECT_EQ(active->curShow(), nullptr);
}

// The demo scene (tests/Input): its scene-carried manager follows a pad button, then a key.
TEST_F(InputDeviceActive, DemoSceneShowsTheObjectOfTheDeviceInUse) {
    Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/Input");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Input"));
    Frames(1);
    SceneObject* mode = SceneObject::Find("Mode");
    ASSERT_NE(mode, nullptr);
    // Gives null for a missing child, so the assertion below stops the test before anything is
    // dereferenced.
    auto child = [mode](const char* name) {
        Engine::Transform* found = mode->transform()->Find(name);
        return found ? found->sceneObject() : nullptr;
    };
    SceneObject* keyMouse = child("KeyMouse");
    SceneObject* gamePad = child("GamePad");
    SceneObject* touch = child("Touch");
    ASSERT_TRUE(keyMouse && gamePad && touch);
    EXPECT_TRUE(keyMouse->activeSelf());
    EXPECT_FALSE(gamePad->activeSelf());
    EXPECT_FALSE(touch->activeSelf());

    Engine::Gamepad& pad = AddGamepad();
    pad.QueueValue("buttonSouth", 1.0f);
    Frames(1);
    EXPECT_EQ(Manager::curInputMode(), InputMode::GamePad);
    EXPECT_FALSE(keyMouse->activeSelf());
    EXPECT_TRUE(gamePad->activeSelf());

    // The button is let go as the key goes down, so the key is the only control still held when
    // the mode is read.
    pad.QueueValue("buttonSouth", 0.0f);
    Key(Engine::KeyCode::Space, true);
    Frames(2);
    EXPECT_TRUE(keyMouse->activeSelf());
    EXPECT_FALSE(gamePad->activeSelf());
}
