#pragma once
// QvTimerSlider: shows a QvTimer on an interface slider (0 to the maximum, the current time or,
// with `reverseSlider`, the time left). It follows the timer's onTimer from its start until it is
// destroyed. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Slider.h"
#include "QvTools/Tools/Time/QvTimer.h"

namespace QvTool {

class QvTimerSlider : public Engine::Behaviour {
    ENGINE_TYPE(QvTimerSlider, "QvTool.QvTimerSlider", Engine::Behaviour)
public:
    Engine::Ref<QvTimer> timer;
    Engine::Ref<Engine::Slider> slider;
    bool reverseSlider = false;

    /// Nothing without a slider; value 0 when `max` is not above 0.
    void Refresh(float cur, float max);

    /// Fields "timer", "slider", "reverseSlider".
    static void Reflect(Engine::Reflector<QvTimerSlider>& r);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace QvTool
