#pragma once
// OnClickAnyKeyMouseDown: fires onEventDown in each frame in which a mouse button (left, right or
// middle) or any keyboard key went down. It takes no part in the key-action dispatch. Main thread
// only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"

namespace QvTool {

class OnClickAnyKeyMouseDown : public Engine::Behaviour {
    ENGINE_TYPE(OnClickAnyKeyMouseDown, "QvTool.OnClickAnyKeyMouseDown", Engine::Behaviour)
public:
    Engine::EventList<> onEventDown;

    /// Field "onEventDown".
    static void Reflect(Engine::Reflector<OnClickAnyKeyMouseDown>& r);

protected:
    void Update() override;
};

}  // namespace QvTool
