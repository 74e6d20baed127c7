#pragma once
// OnClickNavigateStick: a stick past minCheck on one axis fires that direction (x before y). With
// isContinuous false it fires once per push: the stick must come back to rest (the action cancels) before
// it fires again. Main thread only.

#include "Engine/Core/EventList.h"
#include "QvTools/Common/Input/KeyAction/OnClickKeyBase.h"

namespace QvTool {

class OnClickNavigateStick : public OnClickKeyBase {
    ENGINE_TYPE(OnClickNavigateStick, "QvTool.OnClickNavigateStick", OnClickKeyBase)
public:
    Engine::EventList<> eventOnLeft;
    Engine::EventList<> eventOnRight;
    Engine::EventList<> eventOnUp;
    Engine::EventList<> eventOnDown;
    float minCheck = 0.5f;
    bool isContinuous = true;
    bool isResponse = false;

    void OnPerformed(const Context& context) override;
    void OnCanceled(const Context&) override { isResponse = false; }

    /// Fields "eventOnLeft", "eventOnRight", "eventOnUp", "eventOnDown", "minCheck", "isContinuous".
    static void Reflect(Engine::Reflector<OnClickNavigateStick>& r);
};

}  // namespace QvTool
