/*
 * Checks keyframe lookup and insertion on small curves whose keys are easy to follow by hand.
 * Insertion changes the curve it is given, so values to compare are read beforehand.
 */
#include "QvTools/Tools/Extension/QvExtensionCurve.h"

#include <gtest/gtest.h>

using namespace QvTool;

TEST(QvExtensionCurve, GetKeyframeClampsTheIndex) {
    const Engine::AnimationCurve curve({{0, 10}, {1, 20}, {2, 30}});
    // Index -3 clamps to the first key and 3 to the last; an empty curve gives a zero keyframe.
    EXPECT_EQ(QvExtension::GetKeyframe(curve, -3).value, 10);
    EXPECT_EQ(QvExtension::GetKeyframe(curve, 1).value, 20);
    EXPECT_EQ(QvExtension::GetKeyframe(curve, 3).value, 30);
    const Engine::Keyframe none = QvExtension::GetKeyframe(Engine::AnimationCurve(), 0);
    EXPECT_EQ(none.time, 0);
    EXPECT_EQ(none.value, 0);
}

TEST(QvExtensionCurve, InsertKeyFrameSplitsTheWidestGapFirst) {
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 3, 3);
    curve.AddKey(1, 1);
    const float valueAtTwo = curve.Evaluate(2);

    // The keys stand at 0, 1 and 3. The widest gap, 1 to 3, is split at 2; all gaps are then 1
    // wide, and the first is split at 0.5.
    QvExtension::InsertKeyFrame(curve, 2);

    ASSERT_EQ(curve.length(), 5);
    const float times[] = {0, 0.5f, 1, 2, 3};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(curve.keys()[static_cast<std::size_t>(i)].time, times[i]);
    EXPECT_FLOAT_EQ(curve.keys()[3].value, valueAtTwo);

    Engine::AnimationCurve single({{1, 5}});
    // A single key has no gap to split, so nothing is added.
    QvExtension::InsertKeyFrame(single, 3);
    EXPECT_EQ(single.length(), 1);
}
