/*
 * Checks a map that enumerates in insertion order while still finding entries by key. The first
 * test follows one map through replacement, insertion and erasure; the second checks that order
 * and lookup stay consistent after copying, assigning and moving.
 */
#include "QvTools/Common/DataStructure/OrderedMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using QvTool::OrderedMap;

namespace {
std::vector<std::string> Keys(const OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}
}  // namespace

TEST(OrderedMap, EnumeratesInInsertionOrderThroughReplaceAndErase) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.insert_or_assign("c", 10);  // keeps its place
    map["d"] = 4;                   // appended
    // An existing key is refused and its value stays 2, unlike insert_or_assign, which overwrites.
    EXPECT_FALSE(map.try_emplace("a", 99).second);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b", "d"}));
    EXPECT_EQ(map.at("c"), 10);
    EXPECT_EQ(map.at("a"), 2);

    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.erase("a"), 0u);
    map["a"] = 5;  // comes back at the end
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "b", "d", "a"}));
    // Erasing by iterator returns the next entry in insertion order: from c, b, d, a the result
    // points to b.
    EXPECT_EQ(map.erase(map.find("c"))->first, "b");
    EXPECT_FALSE(map.contains("c"));
    EXPECT_EQ(map.find("c"), map.end());
    EXPECT_THROW(map.at("c"), std::out_of_range);
}

TEST(OrderedMap, CopiesAreIndependentAndMovesKeepLookups) {
    OrderedMap<std::string, int> original{{"x", 1}, {"y", 2}};
    OrderedMap<std::string, int> copy = original;
    copy.at("x") = 100;
    copy.erase("y");
    EXPECT_EQ(original.at("x"), 1);
    EXPECT_EQ(original.at("y"), 2);
    EXPECT_EQ(copy.size(), 1u);

    OrderedMap<std::string, int> assigned;
    assigned["z"] = 0;
    // Assignment replaces the old content, so z disappears.
    assigned = original;
    EXPECT_FALSE(assigned.contains("z"));
    assigned.at("y") = 20;
    EXPECT_EQ(original.at("y"), 2);

    OrderedMap<std::string, int> moved = std::move(original);
    EXPECT_EQ(moved.at("y"), 2);
    // Erasing after the move shows that the key lookup and the order moved together.
    moved.erase("x");
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"y"}));
}
