#include "QvTools/Tween/Core/QvTweenParams.h"

#include "QvTools/Curves/QvCurvesObj.h"

namespace QvTool {

QvTweenParams::QvTweenParams(QvCurveType curveType, float duration, float delay, bool ignoreTimeScale,
                             QvTweenStyle style, bool useFixedUpdate)
    : style(style), ignoreTimeScale(ignoreTimeScale), delay(delay), duration(duration), useFixedUpdate(useFixedUpdate) {
    const Engine::AnimationCurve* curve = QvCurvesObj::GetAnimationCurve(curveType);
    animationCurve = curve ? *curve : Engine::AnimationCurve();
}

void QvTweenParams::Reflect(Engine::Reflector<QvTweenParams>& r) {
    r.Field("style", &QvTweenParams::style)
        .Field("animationCurve", &QvTweenParams::animationCurve)
        .Field("ignoreTimeScale", &QvTweenParams::ignoreTimeScale)
        .Field("delay", &QvTweenParams::delay)
        .Field("duration", &QvTweenParams::duration)
        .Field("useFixedUpdate", &QvTweenParams::useFixedUpdate);
}

}  // namespace QvTool
