#pragma once
// The fixture of the input-mode tests: the toolkit's fresh world plus fresh input — the standard
// keyboard, mouse and touchscreen and no other device, no queued input, no enabled action, the
// mode unread, no stock default set, no made referenced asset.

#include "Engine/Events/EventSystem.h"
#include "Engine/Input/Gamepad.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/InputSystem.h"
#include "QvTools/Common/Input/InputActionReference.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/QvToolsTest.h"

class InputModeTest : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        ResetInput();
    }
    void TearDown() override {
        QvToolsTest::TearDown();
        ResetInput();
    }

    /// A virtual gamepad, added now.
    static Engine::Gamepad& AddGamepad() { return Engine::InputSystem::AddDevice<Engine::Gamepad>(); }
    /// Queues a key for the next frame.
    static void Key(Engine::KeyCode key, bool down) { Engine::Input::QueueKey(key, down); }

private:
    static void ResetInput() {
        Engine::InputActionSystem::Reset();
        Engine::Input::Reset();
        Engine::InputSystem::Reset();
        Engine::EventSystem::Reset();
        QvTool::InputDeviceManager::Reset();
        QvTool::InputActionReference::Reset();
    }
};
