#pragma once
// OnClickDoNavigate: a two-dimensional action of exactly one unit along an axis fires that direction (x
// before y); any other value fires nothing. Main thread only.

#include "Engine/Core/EventList.h"
#include "QvTools/Common/Input/KeyAction/OnClickKeyBase.h"

namespace QvTool {

class OnClickDoNavigate : public OnClickKeyBase {
    ENGINE_TYPE(OnClickDoNavigate, "QvTool.OnClickDoNavigate", OnClickKeyBase)
public:
    Engine::EventList<> eventOnLeft;
    Engine::EventList<> eventOnRight;
    Engine::EventList<> eventOnUp;
    Engine::EventList<> eventOnDown;

    void OnPerformed(const Context& context) override;

    /// Fields "eventOnLeft", "eventOnRight", "eventOnUp", "eventOnDown".
    static void Reflect(Engine::Reflector<OnClickDoNavigate>& r);
};

}  // namespace QvTool
