#pragma once
// DeactiveCountTime: deactivates its object `activeTime` seconds after each enabling. The count
// restarts at every enabling; it runs on the toolkit clock's frame time with `ignoreTimeScale`,
// else on the engine's scaled frame time. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class DeactiveCountTime : public Engine::Behaviour {
    ENGINE_TYPE(DeactiveCountTime, "QvTool.DeactiveCountTime", Engine::Behaviour)
public:
    /// Seconds counted since the last enabling.
    float timeParam = 0.0f;
    bool ignoreTimeScale = false;
    float activeTime = 1.0f;

    static void Reflect(Engine::Reflector<DeactiveCountTime>& r);

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace QvTool
