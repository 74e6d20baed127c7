#pragma once
// OnInputNavigateStick: while registered, fires evnetOnNavigate each frame with its action's two-
// dimensional value when that is away from zero; the phases themselves do nothing. Main thread only.

#include "Engine/Core/EventList.h"
#include "Engine/Core/Math.h"
#include "QvTools/Common/Input/KeyAction/OnClickKeyBase.h"

namespace QvTool {

class OnInputNavigateStick : public OnClickKeyBase {
    ENGINE_TYPE(OnInputNavigateStick, "QvTool.OnInputNavigateStick", OnClickKeyBase)
public:
    Engine::EventList<Engine::Vector2> evnetOnNavigate;

    void OnPerformed(const Context& context) override;

    /// Fields "evnetOnNavigate".
    static void Reflect(Engine::Reflector<OnInputNavigateStick>& r);

protected:
    void Update() override;
};

}  // namespace QvTool
