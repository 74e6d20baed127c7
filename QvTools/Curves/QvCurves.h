#pragma once
// QvCurves: static access to the named easing curves of the curve asset (QvCurvesObj).
// Main thread only.

#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "QvTools/Curves/QvCurveType.h"

namespace QvTool {

struct QvCurves {
    /// Every QvCurveType value in value order, built on first use.
    static const std::vector<QvCurveType>& Curves();
    /// A uniform random value of Curves(), drawn from Engine::Random.
    static QvCurveType GetRandomCurve();
    /// QvCurvesObj::GetAnimationCurve: nullptr without the asset or the entry.
    static const Engine::AnimationCurve* GetAnimationCurve(std::string_view name);
    static const Engine::AnimationCurve* GetAnimationCurve(QvCurveType tp);
};

}  // namespace QvTool
