/*
 * Pins the float helpers to known results, one small group per test. Rounding is table-driven, so
 * both rounding functions see the same rows; the other tests call the helpers directly with
 * wrapping, out-of-range and zero-width inputs. The tests share no state and can run in any order.
 */
#include "Engine/Core/Mathf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct RoundCase {
    float value;
    float rounded;
};

TEST(Mathf, RoundsHalvesToEven) {
    const RoundCase cases[] = {
        {0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},  {-0.5f, 0.0f}, {-1.5f, -2.0f},
        {-2.5f, -2.0f}, {2.49f, 2.0f},  {2.51f, 3.0f},  {-2.51f, -3.0f}, {7.0f, 7.0f}, {1e8f, 1e8f},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
        // 1e8 still fits an int, so this cast is defined for every row.
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
    }
}

TEST(Mathf, WrappingAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // Negative input wraps upwards, where fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // 4 is one past the peak at 3 and folds back to 2; 7 is one past the full period of 6, giving
    // 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // The short way from 350 to 10 is +20, so halfway is 360; the result is not wrapped to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(Mathf, InterpolationClampsAndGuardsEmptyRanges) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide by zero, so 0 is expected whatever the value.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 9.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, -2.0f, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // A tolerance scaled only by the operands would vanish here, so an absolute floor is needed.
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // velocity carries over between frames, so it is declared outside the loop.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_LE(highest, 10.0f);
}

}  // namespace
}  // namespace Engine
