#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Common/Input/EventSystem/InputModeSupport.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceActive.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceAddActive.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceChangeEvent.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceDefaultSelect.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceLog.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/QvToolsTypes.h"

namespace QvTool {
void RegisterInputModeTypes() {
    Engine::TypeRegistry::Register<InputDeviceManager>();
    Engine::TypeRegistry::Register<InputDeviceActive>();
    Engine::TypeRegistry::Register<InputDeviceAddActive>();
    Engine::TypeRegistry::Register<InputDeviceChangeEvent>();
    Engine::TypeRegistry::Register<InputDeviceDefaultSelect>();
    Engine::TypeRegistry::Register<InputDeviceLog>();
    Engine::TypeRegistry::Register<InputModeSupport>();
}
}
