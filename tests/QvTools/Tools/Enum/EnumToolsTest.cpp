/*
 * Converts texts to enum values and back to lists and descriptions, using tables that macros
 * register for each enum. The three enums differ in what is registered: one has names and some
 * descriptions, one only names, one nothing at all. This shows what each function does when its
 * table is missing.
 */
#include "QvTools/Tools/Enum/EnumTools.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "Engine/Core/Debug.h"

namespace EnumToolsTestTypes {
enum class Reward { Coin, Gem, Hint };
// No member has the value 0, and the one-byte type ends at 255; both matter for the failing
// conversion of "300".
enum Small : std::uint8_t { Low = 2, High = 7 };
enum class Bare { Only };
}  // namespace EnumToolsTestTypes

// Bare is left out of the names on purpose of the later checks, and Gem has no description.
ENGINE_ENUM_NAMES(EnumToolsTestTypes::Reward, Coin, Gem, Hint)
ENGINE_ENUM_NAMES(EnumToolsTestTypes::Small, Low, High)
QV_ENUM_DESCRIPTIONS(EnumToolsTestTypes::Reward, {Coin, "a coin"}, {Hint, "shows a merge"})

using namespace EnumToolsTestTypes;
using namespace QvTool;

TEST(EnumTools, ConvertStringToEnumReadsNamesAndNumbers) {
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(EnumTools::ConvertStringToEnum<Reward>("Gem"), Reward::Gem);
    EXPECT_EQ(EnumTools::ConvertStringToEnum<Reward>("2"), Reward::Hint);
    // Blanks around a number and a leading plus sign are accepted.
    EXPECT_EQ(EnumTools::ConvertStringToEnum<Small>(" 7 "), High);
    EXPECT_EQ(EnumTools::ConvertStringToEnum<Small>("+2"), Low);
    EXPECT_EQ(EnumTools::ConvertStringToEnum<Bare>("0"), Bare::Only) << "numbers need no names";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST(EnumTools, ConvertStringToEnumLogsTextsItCannotReadAndGivesZero) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"Diamond", "Don't convert string to Reward, text:Diamond"},
        {"gem", "Don't convert string to Reward, text:gem"},
        {"", "Don't convert string to Reward, text:"},
        {"1.5", "Don't convert string to Reward, text:1.5"},
    };
    // Names must match in case, and numbers must be whole. A failure gives the value 0, which is
    // also the valid Coin, so the logged error is the only sign of it.
    for (const auto& c : cases) {
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(EnumTools::ConvertStringToEnum<Reward>(c.text), Reward::Coin) << c.text;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.line)) << c.text;
    }
    Engine::Debug::ScopedCapture log;
    // A plain cast of 300 to one byte would wrap to 44, so the range has to be checked first. The
    // result 0 is no declared member, hence the cast in the expectation.
    EXPECT_EQ(EnumTools::ConvertStringToEnum<Small>("300"), static_cast<Small>(0)) << "beyond the underlying type";
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Don't convert string to Small, text:300"));
}

TEST(EnumTools, GetDescriptionGivesTheDeclaredTextOrNothing) {
    EXPECT_EQ(EnumTools::GetDescription(Reward::Coin), "a coin");
    EXPECT_EQ(EnumTools::GetDescription(Reward::Hint), "shows a merge");
    // A value missing from the table and an enum with no table at all both give an empty text.
    EXPECT_EQ(EnumTools::GetDescription(Reward::Gem), "");
    EXPECT_EQ(EnumTools::GetDescription(High), "");
}

TEST(EnumTools, EnumConvertArrayListsValuesInDeclarationOrder) {
    EXPECT_EQ(EnumTools::EnumConvertArray<Reward>(), (std::vector<Reward>{Reward::Coin, Reward::Gem, Reward::Hint}));
    EXPECT_EQ(EnumTools::EnumConvertArray<Small>(), (std::vector<Small>{Low, High}));
    // Listing relies on the registered names, so an enum without them gives an empty list even
    // though it has a member.
    EXPECT_TRUE(EnumTools::EnumConvertArray<Bare>().empty());
}
