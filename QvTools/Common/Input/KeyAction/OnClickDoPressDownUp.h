#pragma once
// OnClickDoPressDownUp: fires onPressDown on its action's performed phase and onPressUp on its canceled
// phase. Main thread only.

#include "Engine/Core/EventList.h"
#include "QvTools/Common/Input/KeyAction/OnClickKeyBase.h"

namespace QvTool {

class OnClickDoPressDownUp : public OnClickKeyBase {
    ENGINE_TYPE(OnClickDoPressDownUp, "QvTool.OnClickDoPressDownUp", OnClickKeyBase)
public:
    Engine::EventList<> onPressDown;
    Engine::EventList<> onPressUp;

    void OnPerformed(const Context& context) override;
    void OnCanceled(const Context& context) override;

    /// Fields "onPressDown", "onPressUp".
    static void Reflect(Engine::Reflector<OnClickDoPressDownUp>& r);
};

}  // namespace QvTool
