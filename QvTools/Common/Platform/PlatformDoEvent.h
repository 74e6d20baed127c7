#pragma once
// PlatformDoEvent: fires, once when it wakes, the event meant for the platform class. Main thread only.

#include "Engine/Core/EventList.h"
#include "QvTools/Common/Platform/PlatformBaseBehaviour.h"

namespace QvTool {

class PlatformDoEvent : public PlatformBaseBehaviour {
    ENGINE_TYPE(PlatformDoEvent, "QvTool.PlatformDoEvent", PlatformBaseBehaviour)
public:
    Engine::EventList<> onEventMobile;
    Engine::EventList<> onEventPc;
    Engine::EventList<> onEventConsole;

    /// Fields "onEventMobile", "onEventPc", "onEventConsole".
    static void Reflect(Engine::Reflector<PlatformDoEvent>& r);

protected:
    void OnMobiles() override { onEventMobile.Invoke(); }
    void OnPC() override { onEventPc.Invoke(); }
    void OnConsole() override { onEventConsole.Invoke(); }
};

}  // namespace QvTool
