/*
 * Checks a pair of float ends used for interpolation, an open-interval test, random values, text
 * output and JSON input. The ends may come in either order, and the tests pin down what that means
 * for each operation: the length turns negative, the range test finds nothing, and random values
 * still lie between the ends.
 */
#include "QvTools/Common/DataStructure/RangeFloat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/Random.h"

using QvTool::RangeFloat;

TEST(RangeFloat, DefaultsToZeroToOne) {
    EXPECT_EQ(RangeFloat(), RangeFloat(0.0f, 1.0f));
    EXPECT_EQ(RangeFloat::Default(), RangeFloat(0.0f, 1.0f));
}

TEST(RangeFloat, InterpolationsAndRangeTest) {
    const RangeFloat ten(0.0f, 10.0f);
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // LerpReverse runs from max to min: at 0.25 it gives 10 - 0.25 * 10 = 7.5, and at 2 the factor
    // is clamped to 1, giving min. Length is max - min, so it keeps its sign.
    const Case cases[] = {
        {"Lerp(1.5) clamps", ten.Lerp(1.5f), 10.0f},
        {"Lerp(-1) clamps", ten.Lerp(-1.0f), 0.0f},
        {"Lerp(0.3)", ten.Lerp(0.3f), 3.0f},
        {"LerpUnclamped(1.5)", ten.LerpUnclamped(1.5f), 15.0f},
        {"LerpUnclamped(-0.5)", ten.LerpUnclamped(-0.5f), -5.0f},
        {"LerpReverse(0.25)", ten.LerpReverse(0.25f), 7.5f},
        {"LerpReverse(2) clamps", ten.LerpReverse(2.0f), 0.0f},
        {"Length", RangeFloat(2.0f, 5.0f).Length(), 3.0f},
        {"Length reversed", RangeFloat(5.0f, 2.0f).Length(), -3.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;

    const RangeFloat range(2.0f, 5.0f);
    // Both ends are excluded. With the ends reversed, no value can be above 5 and below 2.
    EXPECT_FALSE(range.IsInRange(2.0f));
    EXPECT_FALSE(range.IsInRange(5.0f));
    EXPECT_TRUE(range.IsInRange(3.0f));
    EXPECT_FALSE(RangeFloat(5.0f, 2.0f).IsInRange(3.0f));
}

TEST(RangeFloat, GetValueStaysBetweenTheEndsInEitherOrder) {
    Engine::Random::InitState(7);
    for (const RangeFloat& range : {RangeFloat(2.0f, 5.0f), RangeFloat(5.0f, 2.0f), RangeFloat(3.0f, 3.0f)}) {
        for (int i = 0; i < 100; ++i) {
            const float value = range.GetValue();
            EXPECT_GE(value, std::min(range.min, range.max));
            EXPECT_LE(value, std::max(range.min, range.max));
        }
    }
}

TEST(RangeFloat, GetInfoWritesBothEndsInvariantly) {
    const RangeFloat range(0.5f, 2.0f);
    EXPECT_EQ(range.GetInfo(1), "(0.5,2.0)");
    // Without a digit count the trailing zero is dropped.
    EXPECT_EQ(range.GetInfo(), "(0.5,2)");
    EXPECT_EQ(RangeFloat(-1.25f, 3.0e38f).GetInfo(2).substr(0, 8), "(-1.25,3");
}

TEST(RangeFloat, ReadsFromObjectFileFieldsKeepingMissingOnes) {
    RangeFloat range;
    std::string error;
    // The JSON has no min, so that field keeps its default of 0.
    ASSERT_TRUE(Engine::FieldTraits<RangeFloat>::FromJson(range, nlohmann::json{{"max", 1.1}}, error)) << error;
    EXPECT_EQ(range.min, 0.0f);
    EXPECT_FLOAT_EQ(range.max, 1.1f);

    EXPECT_FALSE(Engine::FieldTraits<RangeFloat>::FromJson(range, nlohmann::json{{"min", "x"}}, error));
    // The error names the field that failed to convert.
    EXPECT_NE(error.find(".min"), std::string::npos) << error;
}
