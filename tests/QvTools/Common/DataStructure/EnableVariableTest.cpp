/*
 * Checks a value paired with an enable switch: how it is built, when it reports that it would
 * change a source value, and how it is read from JSON.
 */
#include "QvTools/Common/DataStructure/EnableVariable.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/Math.h"

using QvTool::EnableVariable;

TEST(EnableVariable, APlainValueConvertsSwitchedOffAndNeverApplies) {
    const EnableVariable<int> converted = 3;
    EXPECT_FALSE(converted.enable);
    EXPECT_EQ(converted.value, 3);
    // The sources include an equal value and three different ones, so the refusal comes from the
    // switch and not from the comparison.
    for (int source : {3, 0, -3, 4}) EXPECT_FALSE(converted.CanSetToValue(source)) << source;
}

TEST(EnableVariable, CanSetToValueWhenEnabledAndDifferentComparingExactly) {
    const EnableVariable<float> factor{true, 1.0f};
    EXPECT_FALSE(factor.CanSetToValue(1.0f));
    EXPECT_TRUE(factor.CanSetToValue(2.0f));

    // Below the engine's vector tolerance, yet a different value.
    const EnableVariable<Engine::Vector2> size{true, Engine::Vector2(1.0f, 2.0f)};
    // Establishes that the engine's == calls these two vectors equal. CanSetToValue must still
    // tell 1.0 from 1.000001, so it cannot rely on that operator.
    ASSERT_TRUE(Engine::Vector2(1.0f, 2.0f) == Engine::Vector2(1.000001f, 2.0f));
    EXPECT_TRUE(size.CanSetToValue(Engine::Vector2(1.000001f, 2.0f)));
    EXPECT_FALSE(size.CanSetToValue(Engine::Vector2(1.0f, 2.0f)));
}

TEST(EnableVariable, ReadsFromObjectFileFields) {
    EnableVariable<Engine::Vector2> limit;
    std::string error;
    ASSERT_TRUE(Engine::FieldTraits<EnableVariable<Engine::Vector2>>::FromJson(
        limit, nlohmann::json::parse(R"({"enable": true, "value": [3, 4]})"), error))
        << error;
    EXPECT_TRUE(limit.enable);
    EXPECT_EQ(limit.value, Engine::Vector2(3.0f, 4.0f));
}
