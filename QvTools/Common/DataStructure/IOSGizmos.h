#pragma once
// IOSGizmos: a marker component with no fields and no behaviour; it only tags the object it is on,
// so that tools and searches can find such objects by component type.

#include "Engine/Core/Behaviour.h"

namespace QvTool {

class IOSGizmos : public Engine::Behaviour {
    ENGINE_TYPE(IOSGizmos, "QvTool.IOSGizmos", Engine::Behaviour)
};

}  // namespace QvTool
