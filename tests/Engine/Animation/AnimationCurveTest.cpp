/*
 * These tests pin down how a keyframe curve turns a time into a value: the interpolation between
 * two keys, the wrapping outside them, and the upkeep of the key list. Most build a small curve,
 * evaluate it and compare the result with a number worked out by hand. The later ones cover the
 * JSON form, the caller-held segment index, the sharing of keys between copies and the exact
 * function that can stand in for the keys. The tests share no state but the tolerance, so they can
 * run in any order.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <limits>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WrapMode;

namespace {

// Used where the result comes from interpolation arithmetic. Values handed back unchanged are
// compared exactly, and weighted segments get a looser 1e-4.
constexpr float kEps = 1e-5f;

}  // namespace

TEST(AnimationCurve, EvaluatesCubicHermiteBetweenKeys) {
    // Keys (0, 1, out 2) and (2, 3, in -1); at t = 0.5, s = 0.25:
    // h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875, m0 = 2*2, m1 = -1*2
    // 0.84375*1 + 0.140625*4 + 0.15625*3 + (-0.046875)*(-2) = 1.96875.
    const AnimationCurve curve({Keyframe(0.0f, 1.0f, 0.0f, 2.0f), Keyframe(2.0f, 3.0f, -1.0f, 0.0f)});
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.96875f, kEps);
    // At a key's own time the polynomial reduces to that key's value, whatever its tangents are.
    EXPECT_NEAR(curve.Evaluate(0.0f), 1.0f, kEps);
    EXPECT_NEAR(curve.Evaluate(2.0f), 3.0f, kEps);
    // Flat tangents from 0 to 1: at s = 0.25, h01 = 0.15625; the midpoint is 0.5.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, kEps);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, kEps);
    // The slope is (6 - 2) / (3 - 1) = 2, so 1.5 after the first key the value is 2 + 1.5 * 2 = 5.
    EXPECT_NEAR(AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f).Evaluate(2.5f), 5.0f, kEps);
    EXPECT_NEAR(AnimationCurve::Constant(0.0f, 1.0f, 4.0f).Evaluate(0.3f), 4.0f, kEps);
}

TEST(AnimationCurve, WeightedKeysFollowTheBezierOfTheirWeights) {
    Keyframe a(0.0f, 0.0f), b(1.0f, 1.0f);
    a.outWeight = 0.5f;
    a.weightedMode = Engine::WeightedMode::Out;
    b.inWeight = 0.5f;
    b.weightedMode = Engine::WeightedMode::In;
    // Control points x: 0, .5, .5, 1 and y: 0, 0, 1, 1. At u = 0.25:
    // x = 3*.5625*.25*.5 + 3*.75*.0625*.5 + .015625 = 0.296875, y = 3*.75*.0625 + .015625 = 0.15625.
    const AnimationCurve weighted({a, b});
    EXPECT_NEAR(weighted.Evaluate(0.296875f), 0.15625f, 1e-4f);
    // The control points are symmetric, so u = 0.5 gives x = 0.5 and y = 0.5.
    EXPECT_NEAR(weighted.Evaluate(0.5f), 0.5f, 1e-4f);

    // Weights of a third are the plain Hermite segment.
    Keyframe c(0.0f, 1.0f, 0.0f, 2.0f), d(2.0f, 3.0f, -1.0f, 0.0f);
    // Only the mode is set here, so the check also relies on a third being the default weight.
    c.weightedMode = d.weightedMode = Engine::WeightedMode::Both;
    EXPECT_NEAR(AnimationCurve({c, d}).Evaluate(0.5f), 1.96875f, 1e-4f);
    // Weights left unused by the mode change nothing.
    a.weightedMode = b.weightedMode = Engine::WeightedMode::None;
    // The weights are still 0.5. Were they applied, time 0.25 would give about 0.106 instead of
    // the flat Hermite value 0.15625.
    EXPECT_NEAR(AnimationCurve({a, b}).Evaluate(0.25f), 0.15625f, kEps);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({Keyframe(0.0f, 2.0f, 0.0f, inf), Keyframe(1.0f, 5.0f)});
    // Exact comparison works because the held value is the first key's own, with no blending up to
    // the next key. At t = 1 the second key takes over.
    EXPECT_EQ(step.Evaluate(0.99f), 2.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);

    AnimationCurve read;
    std::string error;
    // JSON has no number for infinity, so the out tangent is written as the string "inf".
    ASSERT_TRUE(AnimationCurve::FromJson(read, nlohmann::json::parse(R"([[0, 2, 0, "inf"], [1, 5]])"), error)) << error;
    EXPECT_EQ(read.Evaluate(0.5f), 2.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    // value = t - 1 between t = 1 and t = 3.
    struct Case {
        WrapMode pre, post;
        float time, expected;
    };
    // The span is 2. Loop at 3.5 is 2.5 past the first key, which wraps to 0.5; PingPong at 3.5
    // runs back from the end to 2 - 0.5 = 1.5. Before the keys, Loop at 0.5 wraps to 1.5, while
    // PingPong mirrors to 0.5. The last row mixes modes to show that each side uses its own: Loop
    // at 9 would give 0, not 2.
    const Case cases[] = {
        {WrapMode::Clamp, WrapMode::Clamp, 0.0f, 0.0f},     {WrapMode::Clamp, WrapMode::Clamp, 5.0f, 2.0f},
        {WrapMode::Loop, WrapMode::Loop, 3.5f, 0.5f},       {WrapMode::Loop, WrapMode::Loop, 0.5f, 1.5f},
        {WrapMode::Loop, WrapMode::Loop, 7.25f, 0.25f},     {WrapMode::PingPong, WrapMode::PingPong, 3.5f, 1.5f},
        {WrapMode::PingPong, WrapMode::PingPong, 5.5f, 0.5f}, {WrapMode::PingPong, WrapMode::PingPong, 0.5f, 0.5f},
        {WrapMode::Loop, WrapMode::Clamp, 9.0f, 2.0f},      {WrapMode::Clamp, WrapMode::PingPong, -4.0f, 0.0f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
        curve.preWrapMode = c.pre;
        curve.postWrapMode = c.post;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, kEps) << "t=" << c.time;
    }
    // With no keys the result is 0, and with one key it is that key's value, since there is no
    // segment to interpolate.
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(2.0f, 7.0f)}).Evaluate(-3.0f), 7.0f);
}

TEST(AnimationCurve, KeysStaySortedWithOnePerTime) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed, so adding an earlier time gives 0 again. A
    // time already taken gives -1 and leaves the old key alone.
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.lastKeyTime(), 2.0f);

    // The returned index counts after the move: times 0, 1, 2 become 1, 2, 3, so the key lands at
    // 2. Moving onto an occupied time is refused and the key keeps its place and value.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
    EXPECT_EQ(curve.keys()[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 0.0f)), -1);
    EXPECT_EQ(curve.keys()[0].value, 10.0f);

    // A bad index is logged as an error, and the two calls below account for both lines.
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(curve.MoveKey(5, Keyframe(9.0f, 0.0f)), -1);
    curve.RemoveKey(-1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "AnimationCurve.RemoveKey: index -1"));
    curve.RemoveKey(1);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[1].time, 3.0f);

    // The constructor sorts its input, and of two keys at the same time the first listed wins,
    // hence value 1 and not 2.
    const AnimationCurve built({Keyframe(1.0f, 1.0f), Keyframe(0.0f, 5.0f), Keyframe(1.0f, 2.0f)});
    ASSERT_EQ(built.length(), 2);
    EXPECT_EQ(built.keys()[0].value, 5.0f);
    EXPECT_EQ(built.keys()[1].value, 1.0f);
}

TEST(AnimationCurve, JsonReadsShortAndFullKeysAndRoundTrips) {
    AnimationCurve curve;
    std::string error;
    // The keys are out of order and mix the array form with the object form. Once sorted, the
    // first two make the same segment as in the Hermite test, so 1.96875 is expected again.
    const auto in = nlohmann::json::parse(
        R"({"keys": [[2, 3, -1, 0], [0, 1, 0, 2], {"time": 3, "value": 4, "weightedMode": 3}], "postWrapMode": "Loop"})");
    ASSERT_TRUE(AnimationCurve::FromJson(curve, in, error)) << error;
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.postWrapMode, WrapMode::Loop);
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.96875f, kEps);
    EXPECT_EQ(curve.keys()[2].weightedMode, Engine::WeightedMode::Both);

    nlohmann::json out;
    // The round trip is judged by what the curve read back does, not by the text written.
    AnimationCurve::ToJson(curve, out);
    AnimationCurve again;
    ASSERT_TRUE(AnimationCurve::FromJson(again, out, error)) << error;
    EXPECT_EQ(again.length(), 3);
    EXPECT_EQ(again.postWrapMode, WrapMode::Loop);
    EXPECT_NEAR(again.Evaluate(0.5f), 1.96875f, kEps);

    // A bare array is accepted in place of an object, and a six-number key turns on both weights
    // without naming a mode.
    ASSERT_TRUE(AnimationCurve::FromJson(curve, nlohmann::json::parse("[[0, 0], [1, 1, 0, 0, 0.5, 0.5]]"), error));
    EXPECT_EQ(curve.keys()[1].weightedMode, Engine::WeightedMode::Both);

    struct Bad {
        const char* json;
        const char* error;
    };
    const Bad bad[] = {
        {R"({"keys": [[0, 1], [1, "x"]]})", ".keys[1][1]: expected a number"},
        {R"({"keys": [[0]]})", ".keys[0]: expected [time, value]"},
        {R"({"keys": [], "preWrapMode": "Sideways"})", ".preWrapMode: unknown wrap mode 'Sideways'"},
        {R"({"preWrapMode": "Loop"})", ".keys: missing"},
        {R"("curve")", "expected a key array"},
    };
    for (const Bad& b : bad) {
        // The target starts as a constant 9, so the last check shows that a failed read leaves the
        // caller's curve untouched.
        AnimationCurve kept = AnimationCurve::Constant(0.0f, 1.0f, 9.0f);
        error.clear();
        EXPECT_FALSE(AnimationCurve::FromJson(kept, nlohmann::json::parse(b.json), error)) << b.json;
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
        EXPECT_EQ(kept.Evaluate(0.5f), 9.0f);
    }
}

TEST(AnimationCurve, RememberedSegmentNeverChangesTheResult) {
    AnimationCurve curve({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(0.5f, 2.0f, 1.0f, -3.0f), Keyframe(1.0f, 1.0f),
                          Keyframe(2.0f, 4.0f, 2.0f, 0.0f)});
    curve.postWrapMode = WrapMode::PingPong;
    // Forwards, backwards, jumps, the key times themselves, and outside the keys.
    const float times[] = {0.0f, 0.1f, 0.5f, 0.7f, 1.0f, 1.9f, 2.0f, 0.2f, 1.5f, -1.0f, 3.5f, 0.5f, 0.49f, 2.6f};
    // Four keys have segments 0 to 2, so 5 and -3 are invalid starting hints that must still give
    // the right value. The index is carried from one time to the next, and equality is exact
    // because the hint may only affect the search.
    for (int start : {0, 1, 2, 5, -3}) {
        int segment = start;
        for (float t : times) {
            SCOPED_TRACE(testing::Message() << "start " << start << " t " << t);
            const float fresh = curve.Evaluate(t);
            EXPECT_EQ(curve.Evaluate(t, segment), fresh);
        }
    }
}

TEST(AnimationCurve, CopiesShareKeysUntilOneChanges) {
    AnimationCurve original = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve copy = original;
    // Copies may share storage, so each of the three mutators used on the copy must detach it
    // first. The original keeps two keys starting at 0, while the copy's first key ends up at
    // 0.25.
    copy.AddKey(0.5f, 3.0f);
    EXPECT_EQ(original.length(), 2);
    EXPECT_EQ(copy.length(), 3);
    EXPECT_NEAR(original.Evaluate(0.5f), 0.5f, kEps);
    copy.RemoveKey(0);
    copy.MoveKey(0, Keyframe(0.25f, 1.0f));
    EXPECT_EQ(original.keys().front().time, 0.0f);
    EXPECT_EQ(copy.keys().front().time, 0.25f);
}

TEST(AnimationCurve, ExactFormServesTheInsideUntilTheKeysChange) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The square differs from the straight line at 0.5, 0.25 against 0.5, which shows which source
    // answered.
    curve.SetExactForm([](float t) { return t * t; });
    int segment = 0;
    EXPECT_EQ(curve.EvaluateExact(0.5f, segment), 0.25f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, kEps) << "Evaluate keeps to the keys";
    EXPECT_EQ(curve.EvaluateExact(1.0f, segment), 1.0f) << "the ends are the keys'";
    // Outside the keys the function is not asked: it would give 1 here, while the keys clamp to 0.
    EXPECT_EQ(curve.EvaluateExact(-1.0f, segment), 0.0f);
    const AnimationCurve copy = curve;
    EXPECT_EQ(copy.EvaluateExact(0.5f, segment), 0.25f) << "copies keep it";
    // A changed key list no longer matches the function, so the edit drops it and EvaluateExact
    // falls back to the keys.
    curve.AddKey(0.75f, 0.75f);
    EXPECT_EQ(curve.exactForm(), nullptr);
    EXPECT_EQ(curve.EvaluateExact(0.5f, segment), curve.Evaluate(0.5f)) << "the keys again";
}
