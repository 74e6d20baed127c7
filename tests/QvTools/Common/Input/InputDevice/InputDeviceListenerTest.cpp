/*
 * Tests the listener base class and one subclass that switches objects on. A listener gets the
 * current mode as soon as it is enabled, then each change until it is disabled. A recording
 * subclass keeps the modes in the order of the calls, so missing and extra calls both show.
 */
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceAddActive.h"
#include "QvTools/Common/Input/InputModeTest.h"

using Engine::SceneObject;
using QvTool::InputMode;
using Manager = QvTool::InputDeviceManager;

namespace {

class Recorder : public QvTool::InputDeviceListener {
    ENGINE_TYPE(Recorder, "Tests.InputModeRecorder", QvTool::InputDeviceListener)
public:
    std::vector<InputMode> modes;
    void OnInputModeChange(InputMode mode) override { modes.push_back(mode); }
};

}  // namespace

class InputDeviceListener : public InputModeTest {};

TEST_F(InputDeviceListener, IsCalledWithTheCurrentModeWhenEnabledAndFollowsWhileEnabled) {
    // Set before the listener exists, so the first entry can come only from its being enabled.
    Manager::SetCurInputMode(InputMode::GamePad);
    auto* listener = SceneObject::Create("Listener")->AddComponent<Recorder>();
    EXPECT_EQ(listener->modes, std::vector<InputMode>{InputMode::GamePad});

    Manager::SetCurInputMode(InputMode::Touch);
    // Disabled between the two changes, so Touch is recorded and KeyboardMouse is not.
    listener->SetEnabled(false);
    Manager::SetCurInputMode(InputMode::KeyboardMouse);
    EXPECT_EQ(listener->modes, (std::vector<InputMode>{InputMode::GamePad, InputMode::Touch}));
}

TEST_F(InputDeviceListener, AddActiveOnlyEverActivates) {
    SceneObject* keyMouse = SceneObject::Create("KeyMouse");
    SceneObject* gamePad = SceneObject::Create("GamePad");
    keyMouse->SetActive(false);
    gamePad->SetActive(false);
    Manager::SetCurInputMode(InputMode::GamePad);
    auto* add = SceneObject::Create("Owner")->AddComponent<QvTool::InputDeviceAddActive>();
    add->goKeyMouse = keyMouse;
    add->goGamePad = gamePad;
    // The component was enabled before its objects were assigned, and setting GamePad again would
    // raise no notice, so the call is made by hand.
    add->OnInputModeChange(InputMode::GamePad);
    Frames(1);
    // Start adds the platform default's object (KeyboardMouse here) beside the mode's.
    EXPECT_TRUE(gamePad->activeSelf());
    EXPECT_TRUE(keyMouse->activeSelf());
}
