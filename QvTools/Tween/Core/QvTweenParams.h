#pragma once
// QvTweenParams: the parameters of a tween pass, a plain value copied wherever it goes.
//
// `animationCurve` shapes the factor; a curve without keys counts as none and the tween runs
// linearly. The defaults are a one-pass tween on the unscaled clock, stepped each frame, with a
// straight-line curve from (0, 0) to (1, 1).
//
// In object files "animationCurve" is either a keyed curve or the name of a QvCurveType, which
// takes that curve from the curve asset (none, so linear, when the asset or the entry is missing):
//
//     "qvTweenParam": {"animationCurve": "QuadEaseOut", "duration": 0.3, "delay": 0.1}

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/Reflector.h"
#include "QvTools/Curves/QvCurveType.h"
#include "QvTools/Tween/Core/QvTweenStyle.h"

namespace QvTool {

struct QvTweenParams {
    QvTweenStyle style = QvTweenStyle::Once;
    Engine::AnimationCurve animationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool ignoreTimeScale = true;
    /// Seconds between the first step and the start of progress.
    float delay = 0.0f;
    /// Seconds of one pass from 0 to 1.
    float duration = 1.0f;
    /// Step at the physics step instead of each frame (then always on the scaled clock).
    bool useFixedUpdate = false;

    QvTweenParams() = default;
    explicit QvTweenParams(float duration) : duration(duration) {}
    QvTweenParams(float duration, QvTweenStyle style) : style(style), duration(duration) {}
    /// The curve is the asset's curve named after `curveType`; none (linear) when the asset or the
    /// entry is missing.
    QvTweenParams(QvCurveType curveType, float duration, float delay, bool ignoreTimeScale,
                  QvTweenStyle style, bool useFixedUpdate);

    /// duration + delay.
    float LenghtOnce() const { return duration + delay; }

    /// Fields "style", "animationCurve", "ignoreTimeScale", "delay", "duration", "useFixedUpdate".
    static void Reflect(Engine::Reflector<QvTweenParams>& r);
};

}  // namespace QvTool

namespace Engine {

/// The reflected fields, with a curve also given by its QvCurveType name.
template <>
struct FieldTraits<QvTool::QvTweenParams> {
    static void Copy(QvTool::QvTweenParams& dst, const QvTool::QvTweenParams& src, const RefRemap&) { dst = src; }
    static void ToJson(const QvTool::QvTweenParams& value, nlohmann::json& out);
    /// An unknown curve name or key is an error; the other keys still read.
    static bool FromJson(QvTool::QvTweenParams& value, const nlohmann::json& in, std::string& error);
};

}  // namespace Engine
