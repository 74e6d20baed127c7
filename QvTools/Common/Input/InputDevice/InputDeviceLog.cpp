/*
 * Builds one line from the mode, the platform and two input queries, and writes it to a text
 * object each frame.
 */
#include "QvTools/Common/Input/InputDevice/InputDeviceLog.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Platform/Application.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/Common/Input/MouseKeyboard/InputManager.h"

namespace QvTool {

std::string InputDeviceLog::LogText() {
    const Engine::RuntimePlatform platform = Engine::Application::platform();
    // In a Windows player with no input this gives "KeyboardMouse 2  WindowsPlayer", then the two
    // flags as False. HasAnyKey also counts fresh mouse presses, so "Key?" can be True without a
    // key.
    return std::string(Engine::EnumName(InputDeviceManager::curInputMode())) + " " +
           std::to_string(InputDeviceManager::PlatformId(platform)) + "  " +
           std::string(InputDeviceManager::PlatformName(platform)) + "\tKey?" +
           (InputManager::HasAnyKey() ? "True" : "False") + "\tMouse?" +
           (InputManager::GetMouseButton(0) ? "True" : "False");
}

void InputDeviceLog::Update() {
    if (textLog) textLog->SetText(LogText());
}

void InputDeviceLog::Reflect(Engine::Reflector<InputDeviceLog>& r) { r.Field("textLog", &InputDeviceLog::textLog); }

}  // namespace QvTool
