/*
 * Exercises a generator whose state is global to Random, so each test seeds it before drawing and
 * does not depend on what ran earlier. Repeatability is checked by comparing whole sequences after
 * reseeding or restoring. Bounds are checked over many draws from a fixed seed, so a failure shows
 * up again on the next run.
 */
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace Engine {
namespace {

// Each call moves the shared state on, so a second call continues where the first stopped.
std::vector<float> Draw(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::value());
    return values;
}

TEST(Random, SeedFixesTheSequence) {
    Random::InitState(1);
    // Pinned so that a changed generator, which would change every seeded run, is noticed.
    EXPECT_EQ(Random::NextUInt(), 3690984874u);
    EXPECT_EQ(Random::NextUInt(), 2346916618u);
    EXPECT_EQ(Random::NextUInt(), 2899782266u);

    Random::InitState(42);
    std::vector<float> first = Draw(20);
    Random::InitState(42);
    EXPECT_EQ(Draw(20), first);
    Random::InitState(43);
    EXPECT_NE(Draw(20), first);
}

TEST(Random, RestoringTheStateRepeatsTheSequence) {
    Random::InitState(7);
    Draw(5);
    // Saved after five draws, so the restore has to work from mid-sequence and not just from a
    // seed.
    RandomState saved = Random::state;
    std::vector<float> next = Draw(10);
    Random::state = saved;
    EXPECT_EQ(Draw(10), next);
}

TEST(Random, IntRangeExcludesTheUpperBound) {
    Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    for (int i = 0; i < 100; ++i) {
        // The width, 2^32 - 1, overflows a signed int, so it cannot be computed as plain int max -
        // min.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, EmptyOrInvertedRangeGivesMinWithoutDrawing) {
    Random::InitState(5);
    RandomState before = Random::state;
    // Neither call may consume a number, or the state comparison below fails.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    EXPECT_EQ(Random::state, before);
}

TEST(Random, DrawsStayInsideTheirShapes) {
    Random::InitState(11);
    for (int i = 0; i < 500; ++i) {
        // Unlike the int overload, the float one may return its upper bound.
        float f = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_NEAR(glm::length(glm::quat(Random::rotation())), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace Engine
