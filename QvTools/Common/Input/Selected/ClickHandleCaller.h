#pragma once
// ClickHandleCaller: CallHandleMethod() clicks every click receiver on its own object with one new
// pointer event. Main thread only.

#include "Engine/Core/Behaviour.h"

namespace QvTool {

class ClickHandleCaller : public Engine::Behaviour {
    ENGINE_TYPE(ClickHandleCaller, "QvTool.ClickHandleCaller", Engine::Behaviour)
public:
    void CallHandleMethod();

    /// Method "CallHandleMethod".
    static void Reflect(Engine::Reflector<ClickHandleCaller>& r);
};

}  // namespace QvTool
