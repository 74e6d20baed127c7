#pragma once
// FrameSetter: switches the FrameManager on or off from toggles and buttons; switching it off also
// sets the engine's target frame rate to `targetFrame` (as it is, unclamped). Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class FrameSetter : public Engine::Behaviour {
    ENGINE_TYPE(FrameSetter, "QvTool.FrameSetter", Engine::Behaviour)
public:
    int targetFrame = 60;

    void SetEnableFrameManager(bool isOn);
    void EnableFrameManager();
    void DisableFrameManager();

    /// Field "targetFrame"; bindable methods "SetEnableFrameManager", "EnableFrameManager",
    /// "DisableFrameManager".
    static void Reflect(Engine::Reflector<FrameSetter>& r);
};

}  // namespace QvTool
