#pragma once
// QvHandle: a marker component with no fields and no behaviour; it only tags the object it is on,
// so that tools and searches can find such objects by component type.

#include "Engine/Core/Behaviour.h"

namespace QvTool {

class QvHandle : public Engine::Behaviour {
    ENGINE_TYPE(QvHandle, "QvTool.QvHandle", Engine::Behaviour)
};

}  // namespace QvTool
