/*
 * Feeds a timer's events into a slider: Start subscribes and draws once, each later event reaches
 * Refresh, and OnDestroy removes the listener.
 */
#include "QvTools/Tools/Time/QvTimerSlider.h"

namespace QvTool {

void QvTimerSlider::Refresh(float cur, float max) {
    Engine::Slider* target = slider.Get();
    if (!target) return;
    // Written as a negation so that a NaN maximum also lands here.
    if (!(max > 0)) {
        target->SetValue(0);
        return;
    }
    if (target->maxValue() != max) target->SetMaxValue(max);
    target->SetValue(reverseSlider ? max - cur : cur);
}

void QvTimerSlider::Start() {
    QvTimer* source = timer.Get();
    if (!source) return;
    source->onTimer.AddListener(this, &QvTimerSlider::Refresh);
    if (Engine::Slider* target = slider.Get()) target->SetMinValue(0);
    // Draws the current state at once; otherwise the slider would wait for the timer's next
    // onTimer.
    Refresh(source->curTime, source->maxTime);
}

void QvTimerSlider::OnDestroy() {
    if (QvTimer* source = timer.Get()) source->onTimer.RemoveListener(this, &QvTimerSlider::Refresh);
}

void QvTimerSlider::Reflect(Engine::Reflector<QvTimerSlider>& r) {
    r.Field("timer", &QvTimerSlider::timer)
        .Field("slider", &QvTimerSlider::slider)
        .Field("reverseSlider", &QvTimerSlider::reverseSlider);
}

}  // namespace QvTool
