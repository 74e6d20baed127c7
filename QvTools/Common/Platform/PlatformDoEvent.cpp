/*
 * Makes the three platform events known to the reflector by name; raising them is left to the
 * hooks that run on waking.
 */
#include "QvTools/Common/Platform/PlatformDoEvent.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void PlatformDoEvent::Reflect(Engine::Reflector<PlatformDoEvent>& r) {
    r.Field("onEventMobile", &PlatformDoEvent::onEventMobile)
        .Field("onEventPc", &PlatformDoEvent::onEventPc)
        .Field("onEventConsole", &PlatformDoEvent::onEventConsole);
}

}  // namespace QvTool
