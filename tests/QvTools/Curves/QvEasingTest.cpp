/*
 * Compares the easing formulas with values worked out by hand, then compares the curves built from
 * them with the formulas themselves. Evaluate gives the formula's value for a type and a time from
 * 0 to 1, while BuildCurve gives a curve that only approximates it. The curves therefore get a
 * wider tolerance than the formulas, except at both ends.
 */
#include "QvTools/Curves/QvEasing.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Core/EnumTraits.h"

namespace {

using QvTool::QvCurveType;

TEST(QvEasing, FormulasAtHandComputedPoints) {
    struct Case {
        QvCurveType type;
        float t;
        float expected;
    };
    // Ease-out mirrors ease-in: BounceEaseOut at 0.5 is 0.765625, so BounceEaseIn is 1 - 0.765625
    // = 0.234375. The InOut and OutIn forms fit one half-curve into each half of the time:
    // QuadEaseOutIn at 0.25 is half of QuadEaseOut at 0.5, or 0.75 / 2 = 0.375.
    const Case cases[] = {
        {QvCurveType::Linear, 0.3f, 0.3f},
        {QvCurveType::QuadEaseIn, 0.5f, 0.25f},
        {QvCurveType::QuadEaseOut, 0.5f, 0.75f},
        {QvCurveType::QuadEaseInOut, 0.25f, 0.125f},
        {QvCurveType::QuadEaseOutIn, 0.25f, 0.375f},
        {QvCurveType::CubicEaseIn, 0.5f, 0.125f},
        {QvCurveType::QuartEaseOut, 0.5f, 0.9375f},
        {QvCurveType::QuintEaseIn, 0.5f, 0.03125f},
        {QvCurveType::ExpoEaseIn, 0.5f, 0.03125f},
        {QvCurveType::CircEaseIn, 0.5f, 1.0f - std::sqrt(0.75f)},
        {QvCurveType::SineEaseOut, 0.5f, std::sqrt(0.5f)},
        {QvCurveType::ElasticEaseOut, 0.5f, 1.015625f},
        {QvCurveType::BounceEaseOut, 0.5f, 0.765625f},
        {QvCurveType::BounceEaseIn, 0.5f, 0.234375f},
        {QvCurveType::Popup, 0.5f, 1.0f - 2.70158f / 8.0f + 1.70158f / 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::EnumName(c.type)));
        EXPECT_NEAR(QvTool::QvEasing::Evaluate(c.type, c.t), c.expected, 1e-5f);
    }
}

TEST(QvEasing, BuiltCurvesFollowTheirFormulasFromZeroToOne) {
    for (const auto& [type, name] : Engine::EnumTraits<QvCurveType>::entries) {
        SCOPED_TRACE(std::string(name));
        const Engine::AnimationCurve curve = QvTool::QvEasing::BuildCurve(type);
        EXPECT_NEAR(curve.Evaluate(0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(curve.Evaluate(1.0f), 1.0f, 1e-6f);
        float worst = 0.0f;
        // 1001 points, so that the stretches between the curve's keys are tested too, where it can
        // stray from the formula.
        for (int i = 0; i <= 1000; ++i) {
            const float t = static_cast<float>(i) / 1000.0f;
            worst = std::max(worst, std::abs(curve.Evaluate(t) - QvTool::QvEasing::Evaluate(type, t)));
        }
        EXPECT_LT(worst, 5e-3f);
    }
}

TEST(QvEasing, PopupOvershootsToAboutOnePointOne) {
    float peak = 0.0f;
    // With the constants used above, Popup is 1 + 2.70158 (t-1)^3 + 1.70158 (t-1)^2, which peaks
    // near t = 0.58; steps of 0.01 are fine enough to meet it.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, QvTool::QvEasing::Evaluate(QvCurveType::Popup, i / 100.0f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);
}

}  // namespace
