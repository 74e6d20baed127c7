/*
 * Plays a scale tween through the quick component and checks its callbacks, its cleanup and the
 * parameters its player holds. MakeQuick picks the tween kind, fills in that kind's parameters and
 * sets the timing; Play or PlayReverse then adds a TweenScale to the target, which is gone again
 * once the tween ends. A callback handed to a play belongs to that play alone.
 */
#include "QvTools/Tween/Runtime/QvQuickTween.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Tween/Runtime/TweenScale.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using namespace QvTool;
using Engine::Vector3;

class QvQuickTweenFixture : public TweenTest {
protected:
    QvQuickTween* MakeQuick(float duration) {
        auto* quick = Engine::SceneObject::Create("Window")->AddComponent<QvQuickTween>();
        // The kind comes first, because it decides which parameter object exists for the next line
        // to fill.
        quick->tween.E_Refresh(QvTweenType::ScaleTo);
        quick->tween.params<QvTweenPlayParamsScaleTo>()->toScale = Vector3(2, 2, 2);
        quick->qvTweenParam = QvTweenParams(duration);
        return quick;
    }
    Engine::Transform* target(QvQuickTween* quick) { return quick->transform(); }
};

TEST_F(QvQuickTweenFixture, PlayReverseJumpsToTheEndAndCallsBackOnceBeforeTheStartValue) {
    QvQuickTween* quick = MakeQuick(1.0f);
    std::vector<std::string> order;
    quick->onReverseFinish.AddListener([&] { order.push_back("list"); });
    quick->PlayReverse([&] {
        order.push_back("act");
        EXPECT_NE(target(quick)->localScale(), Vector3(1, 1, 1));  // the exact start comes after
    });
    // The end value is in place straight after the call, before a frame has run.
    EXPECT_EQ(target(quick)->localScale(), Vector3(2, 2, 2));
    Frames(10, 0.3);  // factor 1, 0.7, 0.4, 0.1, then past 0
    EXPECT_EQ(order, (std::vector<std::string>{"list", "act"}));
    EXPECT_EQ(target(quick)->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(target(quick)->GetComponent<TweenScale>(), nullptr);
    // The callback is dropped after its one call, so a later reverse play cannot run it again.
    EXPECT_FALSE(quick->curReverseEvent);
}

TEST_F(QvQuickTweenFixture, ZeroDurationReverseReachesItsReverseCallback) {
    QvQuickTween* quick = MakeQuick(0.0f);
    int reverse = 0;
    int forward = 0;
    quick->Play([&] { ++forward; });
    Frames(1);
    EXPECT_EQ(forward, 1);
    EXPECT_EQ(target(quick)->localScale(), Vector3(2, 2, 2));
    quick->PlayReverse([&] { ++reverse; });
    Frames(1);
    EXPECT_EQ(reverse, 1);
    // The forward play left the scale at 2, so the reverse play takes 2 as its start as well as
    // its end.
    EXPECT_EQ(target(quick)->localScale(), Vector3(2, 2, 2));  // ScaleTo plays back to where it started
}

TEST_F(QvQuickTweenFixture, NewPlayReplacesThePendingCallbackAndTheTween) {
    QvQuickTween* quick = MakeQuick(0.5f);
    int first = 0;
    int second = 0;
    quick->Play([&] { ++first; });
    Frames(5);
    // The first play is cut short after 5 frames: its callback is lost, not called early, and its
    // TweenScale does not survive beside the new one.
    quick->Play([&] { ++second; });
    Frames(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(target(quick)->GetComponents<TweenScale>().size(), 0u);
}

TEST_F(QvQuickTweenFixture, PlayerRefreshKeepsParamsOfTheSameKind) {
    QvTweenPlayer player;
    // True means that the parameters were replaced. A new player already holds MoveTo, and asking
    // for ScaleTo twice keeps the 5, 5, 5 set in between.
    EXPECT_FALSE(player.E_Refresh(QvTweenType::MoveTo));
    EXPECT_TRUE(player.E_Refresh(QvTweenType::ScaleTo));
    player.params<QvTweenPlayParamsScaleTo>()->toScale = Vector3(5, 5, 5);
    EXPECT_FALSE(player.E_Refresh(QvTweenType::ScaleTo));
    EXPECT_EQ(player.params<QvTweenPlayParamsScaleTo>()->toScale, Vector3(5, 5, 5));
    EXPECT_EQ(QvTweenPlayParams::GetParams(static_cast<QvTweenType>(42)), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Don't find Tween type is 42");
}

}  // namespace
