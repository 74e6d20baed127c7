#pragma once
// DestroyCountTime: destroys its object once it has been enabled for `activeTime` seconds in all.
// Time spent disabled does not count and enabling again continues the count. It runs on the
// toolkit clock's frame time with `ignoreTimeScale`, else on the engine's scaled frame time. Main
// thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class DestroyCountTime : public Engine::Behaviour {
    ENGINE_TYPE(DestroyCountTime, "QvTool.DestroyCountTime", Engine::Behaviour)
public:
    /// Seconds counted while enabled.
    float timeParam = 0.0f;
    bool ignoreTimeScale = false;
    float activeTime = 1.0f;

    static void Reflect(Engine::Reflector<DestroyCountTime>& r);

protected:
    void Update() override;
};

}  // namespace QvTool
