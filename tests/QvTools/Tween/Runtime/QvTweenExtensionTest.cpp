/*
 * Checks the one-call helpers that add a tween to a transform, start it and remove it when it is
 * done. Each helper returns the component, so a test can either sample it directly at a chosen
 * factor or let frames run and watch the callback. Static assertions fix which argument lists
 * compile. The remaining tests cover spaces, delays, overshoot, rotation paths, arcs and fading,
 * along with one call that fails.
 */
#include "QvTools/Tween/Runtime/QvTweenExtension.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using namespace QvTool;
using Engine::Vector3;

class QvTweenExtensionFixture : public TweenTest {
protected:
    // The parent sits at x = 100, so local and world positions differ: a move to x = 10 taken in
    // world space by mistake would leave the child at local x = -90.
    Engine::Transform* MakeChild() {
        Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
        parent->transform()->SetPosition({100, 0, 0});
        Engine::SceneObject* piece = Engine::SceneObject::Create("Piece");
        piece->transform()->SetParent(parent->transform(), false);
        return piece->transform();
    }
};

TEST_F(QvTweenExtensionFixture, MoveToInLocalSpaceCallsBackOnceAfterTheFinalValueAndRemovesItself) {
    Engine::Transform* t = MakeChild();
    const Vector3 to = t->localPosition() - Vector3(0, 1500, 0);
    int calls = 0;
    Vector3 atCall;
    Engine::Time::timeScale = 0;  // on the unscaled clock the pause does not matter
    QvTweenExtension::QvMoveTo(t, to, 0.6f, 0.0f, false, QvCurveType::QuadEaseIn, [&] {
        ++calls;
        atCall = t->localPosition();
    });
    // One second in all, well past the 0.6 s duration, so a second callback would also show up in
    // calls.
    Frames(20, 0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(atCall, to);
    EXPECT_EQ(t->localPosition(), to);
    EXPECT_EQ(t->GetComponent<TweenPosition>(), nullptr);
}

TEST_F(QvTweenExtensionFixture, MoveToWaitsForItsDelayOnUnscaledTimeInEitherArgumentOrder) {
    const std::function<TweenPosition*(Engine::Transform*)> orders[] = {
        [](Engine::Transform* t) { return QvTweenExtension::QvMoveTo(t, {10, 0, 0}, 0.5f, 0.5f, false, QvCurveType::Linear); },
        [](Engine::Transform* t) { return QvTweenExtension::QvMoveTo(t, {10, 0, 0}, 0.5f, false, 0.5f, QvCurveType::Linear); },
    };
    // Both the wait and the move have to run on unscaled time to get anywhere while this is 0.
    Engine::Time::timeScale = 0;
    for (const auto& moveTo : orders) {
        Engine::Transform* t = MakeChild();
        const TweenPosition* tween = moveTo(t);
        ASSERT_NE(tween, nullptr);
        EXPECT_FALSE(tween->worldSpace);
        Frames(10, 0.05);  // 0.5 s: still waiting
        EXPECT_EQ(t->localPosition(), Vector3());
        Frames(5, 0.05);
        EXPECT_GT(t->localPosition().x, 0.0f);
    }
}

// True when a call with these argument types finds an overload. This lets the assertions below
// test calls that must not compile, without breaking the build.
template <class... A>
concept MoveToTakes = requires(Engine::Transform* t, Engine::Vector3 to, A... a) { QvTweenExtension::QvMoveTo(t, to, a...); };
template <class... A>
concept RotateToTakes = requires(Engine::Transform* t, Engine::Vector3 to, A... a) { QvTweenExtension::QvRotateTo(t, to, a...); };
using Done = QvTweenExtension::OnFinish;

// Both orders of (delay, world) are forms of their own; a bool where a time belongs, or a time
// where a switch belongs, does not compile into the other form.
static_assert(MoveToTakes<float, float, bool, QvCurveType, Done>);
static_assert(MoveToTakes<float, bool, float, QvCurveType, Done>);
// Times may be other number types, such as double and int; it is bool that is kept apart from
// them.
static_assert(MoveToTakes<double, int, bool, QvCurveType>);
// A number does not pass for the world switch.
static_assert(!MoveToTakes<float, float, float, QvCurveType>);
// A bool does not pass for the delay.
static_assert(!MoveToTakes<float, bool, bool, QvCurveType>);
// With a separate duration, the world switch cannot be given without a delay.
static_assert(!MoveToTakes<float, bool, QvCurveType>);
// A bool does not pass for the duration either.
static_assert(!MoveToTakes<bool, float, QvCurveType>);
static_assert(!MoveToTakes<QvTweenParams, float>);
static_assert(RotateToTakes<float, QvCurveType, float, bool>);
// The rotate helper has one order only, delay before the switch, unlike the move helper.
static_assert(!RotateToTakes<float, QvCurveType, bool, float>);

TEST_F(QvTweenExtensionFixture, TweensOnOneObjectRunSideBySide) {
    Engine::Transform* t = MakeChild();
    QvTweenExtension::QvMoveTo(t, {10, 0, 0}, QvTweenParams(1.0f), false);
    QvTweenExtension::QvScaleTo(t, {3, 3, 3}, 1.0f);
    // A second move on the same object gets a component of its own instead of reusing the first.
    // After 70 frames of 1/60 s, about 1.17 s, the two 1 s tweens are gone and this 2 s one is
    // still running.
    QvTweenExtension::QvMoveTo(t, {10, 0, 0}, QvTweenParams(2.0f), false);
    EXPECT_EQ(t->GetComponents<TweenPosition>().size(), 2u);
    Frames(70, 1.0 / 60.0);
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(t->GetComponents<TweenPosition>().size(), 1u);
}

TEST_F(QvTweenExtensionFixture, OvershootingCurveExtrapolatesPositionButSlerpRotationClamps) {
    Engine::Transform* t = Engine::SceneObject::Create("Piece")->transform();
    QvTweenParams params(1.0f);
    // At factor 0.5 the curve gives 1.2. The position follows it past the target, 1.2 * 10 = 12,
    // while the slerped turn stops at 90 degrees rather than reaching 108.
    params.animationCurve = Engine::AnimationCurve({{0, 0}, {0.5f, 1.2f}, {1, 1}});
    auto* move = QvTweenExtension::QvMove(t, {}, {10, 0, 0}, params, false);
    move->Sample(0.5f);
    EXPECT_NEAR(t->localPosition().x, 12.0f, 1e-4f);
    auto* turn = QvTweenExtension::QvRotate(t, {0, 0, 0}, {0, 0, 90}, params, true);
    turn->Sample(0.5f);
    EXPECT_NEAR(t->localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(QvTweenExtensionFixture, RotationTurnsTheLongWayUnlessSlerped) {
    Engine::Transform* t = Engine::SceneObject::Create("Piece")->transform();
    // Blending the angles as plain numbers gives (350 + 10) / 2 = 180, through the long side. The
    // slerp below covers the 20 degrees across zero, so its middle is 0.
    auto* euler = QvTweenExtension::QvRotate(t, {0, 0, 350}, {0, 0, 10}, QvTweenParams(1.0f), false);
    euler->Sample(0.5f);
    EXPECT_NEAR(t->localEulerAngles().z, 180.0f, 1e-3f);
    auto* slerp = QvTweenExtension::QvRotate(t, {0, 0, 350}, {0, 0, 10}, QvTweenParams(1.0f), true);
    slerp->Sample(0.5f);
    EXPECT_NEAR(std::fmod(t->localEulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-3f);
}

TEST_F(QvTweenExtensionFixture, SlerpMoveTo2DOntoItselfStaysAndStillCallsBack) {
    Engine::Transform* t = Engine::SceneObject::Create("Piece")->transform();
    t->SetPosition({3, 4, 0});
    bool called = false;
    // Start and target coincide, so there is no arc to travel; the position must still come out
    // exact and the callback must still run.
    QvTweenExtension::QvSlerpMoveTo2D(t, {3, 4, 0}, 0.5f, [&] { called = true; });
    Frames(20, 0.05);
    EXPECT_TRUE(called);
    EXPECT_EQ(t->position(), Vector3(3, 4, 0));
}

TEST_F(QvTweenExtensionFixture, SlerpMoveSwingsAboutItsCentreAndEndsAtTheTarget) {
    Engine::Transform* t = Engine::SceneObject::Create("Piece")->transform();
    t->SetPosition({1, 0, 0});
    auto* arc = QvTweenExtension::QvSlerpMoveTo(t, {0, 1, 0}, {0, 0, 0}, 0.5f);
    // Half of the quarter turn about the origin is 45 degrees on the unit circle, so x and y are
    // both about 0.707; a straight line would pass through 0.5, 0.5.
    arc->Sample(0.5f);
    EXPECT_NEAR(t->position().x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(t->position().y, std::sqrt(0.5f), 1e-5f);
    // Removed before the next move, so that two tweens do not write the same position.
    Engine::DestroyImmediate(arc);
    QvTweenExtension::QvSlerpMoveTo2D(t, {10, 0, 0}, 0.5f);
    Frames(20, 0.05);
    EXPECT_EQ(t->position(), Vector3(10, 0, 0));
}

TEST_F(QvTweenExtensionFixture, CanvasGroupFadeNeedsARectTransform) {
    Engine::Transform* plain = Engine::SceneObject::Create("Plain")->transform();
    // Without a RectTransform the helper adds no tween: it logs one error and returns null, which
    // callers have to expect.
    EXPECT_EQ(QvTweenExtension::QvCanvasGroupFadeTo(plain, 0.0f, QvTweenParams(0.5f)), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "CanvasGroupFade Need RectTransfrom!!");

    Engine::SceneObject* panel = Engine::SceneObject::Create("Panel");
    panel->AddComponent<Engine::RectTransform>();
    bool faded = false;
    ASSERT_NE(QvTweenExtension::QvCanvasGroupFade(panel->transform(), 1.0f, 0.0f, QvTweenParams(0.5f),
                                                  [&] { faded = true; }),
              nullptr);
    Frames(20, 0.05);
    EXPECT_TRUE(faded);
    // The test adds no CanvasGroup itself, yet one is present after the fade and carries the final
    // alpha.
    EXPECT_FLOAT_EQ(panel->GetComponent<Engine::CanvasGroup>()->alpha, 0.0f);
}

}  // namespace
