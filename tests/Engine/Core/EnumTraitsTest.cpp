/*
 * Checks that ENGINE_ENUM_NAMES gives an enum a compile-time table used for lookups from value to
 * name and from name to value.
 */
#include <gtest/gtest.h>

#include "Engine/Core/EnumTraits.h"

namespace EnumTraitsTestTypes {
enum class Key { LevelScore, TotalScore, HighestScore };
// Values with gaps, so a lookup that used the value as an index would fail.
enum Sparse { Low = 2, High = 7 };
enum class Unnamed { Only };
}  // namespace EnumTraitsTestTypes

ENGINE_ENUM_NAMES(EnumTraitsTestTypes::Key, LevelScore, TotalScore, HighestScore)
ENGINE_ENUM_NAMES(EnumTraitsTestTypes::Sparse, Low, High)

using namespace EnumTraitsTestTypes;

TEST(EnumTraits, NamesFollowTheDeclaredOrderBothWays) {
    static_assert(Engine::EnumTraits<Key>::entries.size() == 3);
    EXPECT_EQ(Engine::EnumTraits<Key>::entries[2].second, "HighestScore");
    EXPECT_EQ(Engine::EnumName(Key::TotalScore), "TotalScore");
    EXPECT_EQ(Engine::EnumName(High), "High");
    EXPECT_EQ(Engine::EnumFromName<Sparse>("Low"), Low);
    EXPECT_FALSE(Engine::EnumFromName<Key>("totalscore")) << "names are exact";
    // An unlisted value, like an enum without a table, gives an empty name.
    EXPECT_EQ(Engine::EnumName(static_cast<Key>(9)), "");
    EXPECT_EQ(Engine::EnumName(Unnamed::Only), "");
}
