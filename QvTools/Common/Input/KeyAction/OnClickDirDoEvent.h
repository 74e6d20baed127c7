#pragma once
// OnClickDirDoEvent: fires onPositive when its action reads above 0 as a float, else onNatigave. Main
// thread only.

#include "Engine/Core/EventList.h"
#include "QvTools/Common/Input/KeyAction/OnClickKeyBase.h"

namespace QvTool {

class OnClickDirDoEvent : public OnClickKeyBase {
    ENGINE_TYPE(OnClickDirDoEvent, "QvTool.OnClickDirDoEvent", OnClickKeyBase)
public:
    Engine::EventList<> onPositive;
    Engine::EventList<> onNatigave;

    void OnPerformed(const Context& context) override;

    /// Fields "onPositive", "onNatigave".
    static void Reflect(Engine::Reflector<OnClickDirDoEvent>& r);
};

}  // namespace QvTool
