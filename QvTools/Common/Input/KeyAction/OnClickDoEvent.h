#pragma once
// OnClickDoEvent: fires onClick on its action. Main thread only.

#include "Engine/Core/EventList.h"
#include "QvTools/Common/Input/KeyAction/OnClickKeyBase.h"

namespace QvTool {

class OnClickDoEvent : public OnClickKeyBase {
    ENGINE_TYPE(OnClickDoEvent, "QvTool.OnClickDoEvent", OnClickKeyBase)
public:
    Engine::EventList<> onClick;

    void OnPerformed(const Context& context) override;

    /// Fields "onClick".
    static void Reflect(Engine::Reflector<OnClickDoEvent>& r);
};

}  // namespace QvTool
