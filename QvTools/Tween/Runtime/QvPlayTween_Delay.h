#pragma once
// QvPlayTween_Delay: a QvPlayTween whose plays start `delay` seconds after the call (real time with
// ignoreTime, else scaled game time); a delay of 0 or less plays at once. A pending play is dropped
// when the component is destroyed first. Main thread only.

#include "QvTools/Tween/Runtime/QvPlayTween.h"

namespace QvTool {

class QvPlayTween_Delay : public QvPlayTween {
    ENGINE_TYPE(QvPlayTween_Delay, "QvTool.QvPlayTween_Delay", QvPlayTween)
public:
    float delay = 0.0f;
    bool ignoreTime = true;

    void DoPlay(TweenDirection dir) override;

    /// Fields "delay", "ignoreTime".
    static void Reflect(Engine::Reflector<QvPlayTween_Delay>& r);
};

}  // namespace QvTool
