#pragma once
// QvEasing: the easing formulas behind the curve asset's built-in curves, and their sampling into
// keyed curves. Every formula maps 0 to 0 and 1 to 1; Elastic and Popup leave 0..1 on the way.
// Popup is a back-out ease that overshoots to about 1.1 before settling.

#include "Engine/Animation/AnimationCurve.h"
#include "QvTools/Curves/QvCurveType.h"

namespace QvTool::QvEasing {

/// The formula of `type` at `t` (0..1; other values are clamped).
float Evaluate(QvCurveType type, float t);

/// `type` sampled into a keyed curve: evenly spaced keys plus the formula's kinks, each key with
/// one-sided slopes as tangents so that corners (the bounces) stay sharp. The curve carries the
/// formula as its exact form, so a tween steps it by the formula (no key search).
Engine::AnimationCurve BuildCurve(QvCurveType type);

/// The formula of `type` as a plain function of t (0..1), the exact form of BuildCurve's curve;
/// Linear's for a value outside the enumeration.
Engine::AnimationCurve::ExactForm Formula(QvCurveType type);

}  // namespace QvTool::QvEasing
