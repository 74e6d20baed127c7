#pragma once
// GMLocalSpaceData: a marker component of developer scenes; it has no fields or behaviour.
// Developer tooling, built where RULO_SAVE_TOOLS is on (not in release builds).

#include "Engine/Core/Behaviour.h"

namespace QvTool {

class GMLocalSpaceData : public Engine::Behaviour {
    ENGINE_TYPE(GMLocalSpaceData, "QvTool.GMLocalSpaceData", Engine::Behaviour)
};

}  // namespace QvTool
