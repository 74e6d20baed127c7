#pragma once
// InputDeviceLog: a debugging read-out. Each frame while textLog is set it shows the mode, the
// platform's numeric id and name, whether any key is held and whether the left mouse button is.
// Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace QvTool {

class InputDeviceLog : public Engine::Behaviour {
    ENGINE_TYPE(InputDeviceLog, "QvTool.InputDeviceLog", Engine::Behaviour)
public:
    Engine::Ref<Engine::Text> textLog;

    /// "<mode> <id>  <platform>\tKey?<True|False>\tMouse?<True|False>".
    static std::string LogText();

    /// Field "textLog".
    static void Reflect(Engine::Reflector<InputDeviceLog>& r);

protected:
    void Update() override;
};

}  // namespace QvTool
