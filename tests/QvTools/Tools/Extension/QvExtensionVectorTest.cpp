/*
 * Checks the vector helpers with plain values: angles over the whole circle, conversion between
 * two and three dimensions, rounding to decimals and the NaN test.
 */
#include "QvTools/Tools/Extension/QvExtensionVector.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace QvTool;

TEST(QvExtensionVector, DirectionAngleIsCounterClockwiseFromRightInFullTurn) {
    struct Case {
        Engine::Vector2 direction;
        float degrees;
    };
    // The angles must lie in the full turn from 0, so (0, -1) is 270 and not the -90 that atan2
    // gives. The last case leans very slightly to the right of straight down and must stay at 270
    // too.
    const Case cases[] = {
        {{1, 0}, 0},     {{0, 1}, 90},   {{-1, 0}, 180},         {{0, -1}, 270},
        {{1, 1}, 45},    {{-1, -1}, 225}, {{1, -1}, 315},         {{1e-7f, -1}, 270},
    };
    for (const Case& c : cases) {
        // Floats near 315 are about 0.00003 apart, so the tolerance leaves room for just a few
        // rounding steps.
        EXPECT_NEAR(QvExtension::GetDirectionAngle(c.direction), c.degrees, 1e-4f)
            << c.direction.x << ", " << c.direction.y;
    }
}

TEST(QvExtensionVector, ConversionsRoundingAndNaN) {
    EXPECT_EQ(QvExtension::ToVec3(Engine::Vector2(1, 2)), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(QvExtension::ToVec2(Engine::Vector3(1, 2, 3)), Engine::Vector2(1, 2));
    const Engine::Vector3 rounded = QvExtension::RoundToDecimal(Engine::Vector3(1.234f, -5.678f, 2.5f), 1);
    EXPECT_FLOAT_EQ(rounded.x, 1.2f);
    EXPECT_FLOAT_EQ(rounded.y, -5.7f);
    EXPECT_FLOAT_EQ(rounded.z, 2.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(QvExtension::IsNaN(Engine::Vector2(0, nan)));
    EXPECT_TRUE(QvExtension::IsNaN(Engine::Vector3(0, 0, nan)));
    // Infinity is not a number to calculate with either, but it must not be reported as NaN.
    EXPECT_FALSE(QvExtension::IsNaN(Engine::Vector3(0, std::numeric_limits<float>::infinity(), 0)));
}
