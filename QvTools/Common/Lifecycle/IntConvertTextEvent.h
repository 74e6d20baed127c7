#pragma once
// IntConvertTextEvent: ConvertTextEventBase over an int, written in decimal digits. Main thread only.

#include <string>

#include "Engine/Core/Reflector.h"
#include "QvTools/Common/Lifecycle/ConvertTextEventBase.h"

namespace QvTool {

class IntConvertTextEvent : public ConvertTextEventBase<int> {
    ENGINE_TYPE(IntConvertTextEvent, "QvTool.IntConvertTextEvent", ConvertTextEventBase<int>)
public:
    std::string GetValueString() const override { return std::to_string(value); }

    static void Reflect(Engine::Reflector<IntConvertTextEvent>& r) { ReflectBase(r); }
};

}  // namespace QvTool
