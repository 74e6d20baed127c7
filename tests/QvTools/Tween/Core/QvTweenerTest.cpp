/*
 * Steps a probe tweener frame by frame and checks the eased factors, events and enabled state that
 * result. MakeProbe spends the first frame before it hooks the three counters, so these hold what
 * a test's own calls and frames cause. Parameters then go in through SetTweenParam, and Frames
 * advances the probe by 0.25 s a step. One table covers styles, directions and clocks; the later
 * tests pin the order of the end, the delay, the rate and what happens when a tweener is destroyed
 * or reused.
 */
#include "QvTools/Tween/Core/QvTweener.h"

#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using QvTool::QvTweenParams;
using QvTool::QvTweenStyle;

/// Records every eased factor it is handed.
class ProbeTweener : public QvTool::QvTweener {
    ENGINE_TYPE(ProbeTweener, "Tests.ProbeTweener", QvTool::QvTweener)
public:
    std::vector<float> samples;

protected:
    void OnUpdate(float factor) override { samples.push_back(factor); }
};

// The end of a Once tween raises its direction's count and finished; a Loop or PingPong turn
// raises the direction's count alone.
struct Counts {
    int forward = 0;
    int reverse = 0;
    int finished = 0;
};

class QvTweenerFixture : public TweenTest {
protected:
    /// A probe whose Start already ran, so each later frame is exactly one step.
    ProbeTweener* MakeProbe() {
        auto* probe = Engine::SceneObject::Create("Probe")->AddComponent<ProbeTweener>();
        Frames(1, kDt);
        // Hooked after the first frame, so events from a run with the default parameters are not
        // counted.
        probe->onForwardFinished.AddListener([this] { ++counts.forward; });
        probe->onReverseFinished.AddListener([this] { ++counts.reverse; });
        probe->onFinished.AddListener([this] { ++counts.finished; });
        return probe;
    }

    // A quarter is exact in binary, so four steps sum to exactly 1 and rounding cannot move the
    // end to another frame.
    static constexpr double kDt = 0.25;
    Counts counts;
};

// In LoopWrapsForward the six steps give 0, 0.25, 0.5, 0.75, 1 and 1.25, which wraps to 0.25.
// PingPongTurnsAtOne folds the same 1.25 back to 0.75, and its seventh step reaches 0.5.
struct StyleCase {
    const char* name;
    QvTweenStyle style;
    float duration;
    float delay;
    bool ignoreTimeScale;
    bool useFixedUpdate;
    bool reverse;  ///< from the end, played backwards
    float timeScale;
    int frames;
    float factor;
    Counts expected;
    bool enabled;
};

// Frames of 0.25 s; the step that fixes the start adds nothing (a reverse play fixes it at once).
const StyleCase kStyleCases[] = {
    {"OnceLandsOnOneAndStaysRunning", QvTweenStyle::Once, 1, 0, true, false, false, 1, 5, 1.0f, {0, 0, 0}, true},
    {"OnceForwardEndsTheStepAfter", QvTweenStyle::Once, 1, 0, true, false, false, 1, 6, 1.0f, {1, 0, 1}, false},
    {"OnceReverseEndsAtZero", QvTweenStyle::Once, 1, 0, true, false, true, 1, 5, 0.0f, {0, 1, 1}, false},
    {"LoopWrapsForward", QvTweenStyle::Loop, 1, 0, true, false, false, 1, 6, 0.25f, {1, 0, 0}, true},
    {"LoopWrapsBackward", QvTweenStyle::Loop, 1, 0, true, false, true, 1, 5, 0.75f, {0, 1, 0}, true},
    {"PingPongTurnsAtOne", QvTweenStyle::PingPong, 1, 0, true, false, false, 1, 7, 0.5f, {1, 0, 0}, true},
    {"PingPongTurnsAtZero", QvTweenStyle::PingPong, 1, 0, true, false, true, 1, 5, 0.25f, {0, 1, 0}, true},
    {"ZeroDurationForwardEndsAtOnce", QvTweenStyle::Once, 0, 0, true, false, false, 1, 1, 1.0f, {1, 0, 1}, false},
    {"ZeroDurationReverseEndsAtZero", QvTweenStyle::Once, 0, 0, true, false, true, 1, 0, 0.0f, {0, 1, 1}, false},
    {"DelayHoldsThenStepsByItsDelta", QvTweenStyle::Once, 1, 0.5f, true, false, false, 1, 3, 0.25f, {0, 0, 0}, true},
    {"IgnoreTimeScaleRunsWhenPaused", QvTweenStyle::Once, 1, 0, true, false, false, 0, 3, 0.5f, {0, 0, 0}, true},
    {"ScaledClockStopsWhenPaused", QvTweenStyle::Once, 1, 0, false, false, false, 0, 3, 0.0f, {0, 0, 0}, true},
    {"FixedStepReadsTheScaledClock", QvTweenStyle::Once, 1, 0, true, true, false, 0, 3, 0.0f, {0, 0, 0}, true},
};

TEST_F(QvTweenerFixture, StylesAndDirections) {
    for (const StyleCase& c : kStyleCases) {
        SCOPED_TRACE(c.name);
        counts = {};
        ProbeTweener* probe = MakeProbe();
        QvTweenParams params(c.duration, c.style);
        params.delay = c.delay;
        params.ignoreTimeScale = c.ignoreTimeScale;
        params.useFixedUpdate = c.useFixedUpdate;
        probe->SetTweenParam(params);
        // The factor must be at 1 first, or the reverse play would have nothing to run down. With
        // a zero duration the play ends inside these calls, so that case expects its events after
        // 0 frames.
        if (c.reverse) {
            probe->ResetToEnd();
            probe->PlayReverse();
        }
        Engine::Time::timeScale = c.timeScale;
        Frames(c.frames, kDt);
        Engine::Time::timeScale = 1;
        EXPECT_FLOAT_EQ(probe->tweenFactor(), c.factor);
        EXPECT_EQ(counts.forward, c.expected.forward);
        EXPECT_EQ(counts.reverse, c.expected.reverse);
        EXPECT_EQ(counts.finished, c.expected.finished);
        EXPECT_EQ(probe->enabled(), c.enabled);
        // A Loop or PingPong probe is still running here; left alive, it would step on in later
        // cases and add to the shared counts.
        Engine::DestroyImmediate(probe->sceneObject());
    }
}

TEST_F(QvTweenerFixture, OnceEndsInOrderAndDestroysWhenAsked) {
    ProbeTweener* probe = MakeProbe();
    probe->SetTweenParam(QvTweenParams(0.5f));
    probe->destoryOnFinished = true;
    std::vector<std::string> order;
    probe->onForwardFinished.AddListener([&] { order.push_back("forward " + std::to_string(probe->samples.back())); });
    probe->onFinished.AddListener([&] {
        order.push_back("finished " + std::to_string(probe->samples.back()) + (probe->enabled() ? " on" : " off"));
    });
    Frames(3, kDt);  // 0, 0.5, 1.0 (last sample before the end: 1)
    probe->samples.push_back(-1.0f);  // marks what the end writes
    // The end is a step of its own after factor 1. The forward event still sees the -1 marker;
    // then 1 is sampled, the tweener is disabled and onFinished runs. The component goes, its
    // object stays.
    Frames(1, kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"forward -1.000000", "finished 1.000000 off"}));
    EXPECT_EQ(Engine::SceneObject::Find("Probe")->GetComponent<ProbeTweener>(), nullptr);
}

TEST_F(QvTweenerFixture, DelaySamplesNothingUntilItEnds) {
    ProbeTweener* probe = MakeProbe();
    QvTweenParams params(1.0f);
    params.delay = 0.5f;
    probe->SetTweenParam(params);
    // Drops the samples taken during set-up. The two waiting frames use up the 0.5 s, and the
    // third moves by its full 0.25, so no sample of 0 comes first.
    probe->samples.clear();
    Frames(2, kDt);
    EXPECT_TRUE(probe->samples.empty());
    Frames(1, kDt);
    EXPECT_EQ(probe->samples, std::vector<float>{0.25f});
}

TEST_F(QvTweenerFixture, ToggleTurnsAndToggleResetSamplesTheStartingEnd) {
    ProbeTweener* probe = MakeProbe();
    probe->SetTweenParam(QvTweenParams(1.0f));
    probe->Toggle();
    EXPECT_GT(probe->amountPerDelta(), 0.0f);  // at 0: forwards
    Frames(3, kDt);                            // 0.5
    probe->Toggle();
    EXPECT_LT(probe->amountPerDelta(), 0.0f);
    // The direction is now backwards, so the starting end is 1, not 0; the sample is written at
    // once and the tweener stops.
    probe->ToggleReset();
    EXPECT_FLOAT_EQ(probe->samples.back(), 1.0f);
    EXPECT_FALSE(probe->enabled());
}

TEST_F(QvTweenerFixture, RateFollowsTheDuration) {
    ProbeTweener* probe = MakeProbe();
    // A duration of zero or less has no usable reciprocal, so the rate becomes 1000; otherwise it
    // is 1 / duration, as 2 s gives 0.5.
    probe->SetTweenParam(QvTweenParams(-2.0f));
    EXPECT_FLOAT_EQ(probe->amountPerDelta(), 1000.0f);
    probe->SetTweenParam(QvTweenParams(4.0f));
    probe->SetTweenParam(QvTweenParams(0.0f));
    EXPECT_FLOAT_EQ(probe->amountPerDelta(), 1000.0f);  // a whole pass per step
    probe->tweenParams.duration = 2.0f;                 // read again: recomputed with the sign kept
    probe->PlayReverse();
    EXPECT_FLOAT_EQ(probe->amountPerDelta(), -0.5f);
}

TEST_F(QvTweenerFixture, OvershootingCurveReachesOnUpdateUnclamped) {
    ProbeTweener* probe = MakeProbe();
    QvTweenParams params(1.0f);
    params.animationCurve = Engine::AnimationCurve({{0, 0}, {0.5f, 1.2f}, {1, 1}});
    probe->SetTweenParam(params);
    probe->Sample(0.5f);
    EXPECT_FLOAT_EQ(probe->samples.back(), 1.2f);
    probe->Sample(3.0f);  // the factor is clamped, the curve's value is not
    EXPECT_FLOAT_EQ(probe->samples.back(), 1.0f);
}

TEST_F(QvTweenerFixture, HandlerThatDestroysTheTweenerStopsTheStep) {
    ProbeTweener* probe = MakeProbe();
    probe->SetTweenParam(QvTweenParams(0.0f));
    // Zero duration brings the end on the first frame. Once this handler has removed the probe,
    // the step must not go on to onFinished, so finished stays 0.
    probe->onForwardFinished.AddListener([probe] { Engine::DestroyImmediate(probe); });
    Frames(1, kDt);
    EXPECT_EQ(counts.finished, 0);
    EXPECT_EQ(Engine::SceneObject::Find("Probe")->GetComponent<ProbeTweener>(), nullptr);
}

TEST_F(QvTweenerFixture, BeginReusesTheObjectsTweener) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Go");
    ProbeTweener* first = QvTool::QvTweener::Begin<ProbeTweener>(go, 2.0f, 0.5f);
    ASSERT_NE(first, nullptr);
    first->onFinished.AddListener([] {});
    // The second call hands back the same component with its old listeners removed and the new
    // duration set. A null object yields null and one logged error, whose object name is blank.
    EXPECT_EQ(QvTool::QvTweener::Begin<ProbeTweener>(go, 1.0f, 0.0f), first);
    EXPECT_EQ(first->onFinished.listenerCount(), 0u);
    EXPECT_FLOAT_EQ(first->tweenParams.duration, 1.0f);
    EXPECT_EQ(QvTool::QvTweener::Begin<ProbeTweener>(nullptr, 1.0f, 0.0f), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Unable to add Tests.ProbeTweener to ");
}

}  // namespace
