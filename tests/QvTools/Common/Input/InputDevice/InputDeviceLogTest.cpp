/*
 * Checks the one-line status text, whose mode, platform number and name, and key and mouse flags
 * follow the current state.
 */
#include "Engine/Platform/Application.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceLog.h"
#include "QvTools/Common/Input/InputModeTest.h"

class InputDeviceLog : public InputModeTest {};

TEST_F(InputDeviceLog, ShowsModePlatformKeyAndMouse) {
    EXPECT_EQ(QvTool::InputDeviceLog::LogText(), "KeyboardMouse 13  LinuxPlayer\tKey?False\tMouse?False");

    Engine::Application::platformOverride = Engine::RuntimePlatform::Android;
    QvTool::InputDeviceManager::SetCurInputMode(QvTool::InputMode::Touch);
    // Key and button are only queued here; the flags turn true after the next frame.
    Key(Engine::KeyCode::Space, true);
    Engine::Input::QueueMouseButton(0, true);
    Frames(1);
    EXPECT_EQ(QvTool::InputDeviceLog::LogText(), "Touch 11  Android\tKey?True\tMouse?True");
}
