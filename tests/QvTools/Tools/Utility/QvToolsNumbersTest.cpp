/*
 * Checks numeric helpers: rounding, chances, weighted and non-repeating picks, shuffles, splits,
 * gaps, Fibonacci numbers, sprite sheet cells and curve key blending. Several helpers draw from
 * the engine's shared random generator, whose state can be saved, compared and replayed. The tests
 * use this to prove how many draws a call makes, or that it makes none. Where a chance can be
 * given its draw as an argument, the boundaries are tested exactly instead of by statistics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "QvTools/Tools/Utility/QvTools.h"
#include "tests/QvTools/QvToolsTest.h"

class QvToolsNumbers : public QvToolsTest {};

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. A negative count returns the
// value as it is. Values beyond the int range keep their size, and with 60 decimals, where the
// power of ten no longer fits a float, 1.5 stays 1.5.
TEST_F(QvToolsNumbers, RoundToDecimalRoundsHalvesToEvenWithoutOverflow) {
    const struct {
        float param;
        int count;
        float expected;
    } cases[] = {
        {2.5f, 0, 2.0f},   {3.5f, 0, 4.0f},        {-2.5f, 0, -2.0f},     {1.26f, 1, 1.3f},
        {7.77f, -1, 7.77f}, {3.0e9f, 0, 3.0e9f},   {-5.0e12f, 1, -5.0e12f}, {1.5f, 60, 1.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(QvTools::RoundToDecimal(c.param, c.count), c.expected) << c.param << " to " << c.count;
}

TEST_F(QvToolsNumbers, ChancesAtTheEndsDecideWithoutADraw) {
    const Engine::RandomState before = Engine::Random::state;
    EXPECT_FALSE(QvTools::OddsByFloat(0.0f));
    EXPECT_FALSE(QvTools::OddsByFloat(-3.0f));
    EXPECT_TRUE(QvTools::OddsByFloat(100.0f));
    EXPECT_FALSE(QvTools::OddsByPercent(0.0f));
    EXPECT_TRUE(QvTools::OddsByPercent(1.0f));
    // Chances at or beyond the ends are settled without touching the generator, so they do not
    // shift the sequence other callers see.
    EXPECT_EQ(Engine::Random::state, before);

    // The draw is a whole number compared with the chance in ten-thousandths: 0.01 of 100 becomes
    // 1, so only draw 0 wins, and 50 becomes 5000. OddsByPercent takes a fraction despite its
    // name, so 0.25 becomes 2500.
    EXPECT_TRUE(QvTools::OddsByFloat(0.01f, 0));
    EXPECT_FALSE(QvTools::OddsByFloat(0.01f, 1));
    EXPECT_TRUE(QvTools::OddsByFloat(50.0f, 4999));
    EXPECT_FALSE(QvTools::OddsByFloat(50.0f, 5000));
    EXPECT_TRUE(QvTools::OddsByPercent(0.25f, 2499));
    EXPECT_FALSE(QvTools::OddsByPercent(0.25f, 2500));
}

// The running sums of 1, 0, 3 are 1, 1, 4. A draw of 1.0 does not lie below the first two, so it
// picks index 2. Empty or all-zero weights also give 0, so a caller must rule those out before
// trusting the index.
TEST_F(QvToolsNumbers, OddsPicksTheFirstIndexWhoseRunningSumExceedsTheDraw) {
    const std::vector<float> weights = {1.0f, 0.0f, 3.0f};
    const struct {
        std::vector<float> weights;
        float draw;
        int expected;
    } cases[] = {
        {weights, 0.0f, 0}, {weights, 0.5f, 0}, {weights, 1.0f, 2}, {weights, 3.9f, 2},
        // A draw of the whole sum picks the last index that can be picked, never a weight of 0.
        {weights, 4.0f, 2}, {{0.0f, 1.0f}, 1.0f, 1}, {{2.0f, 0.0f}, 2.0f, 0},
        {{0.0f, 0.0f}, 0.0f, 0}, {{}, 0.0f, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(QvTools::Odds(c.weights, c.draw), c.expected) << "draw " << c.draw;
}

TEST_F(QvToolsNumbers, OddsNeverPicksAWeightOfZero) {
    const std::vector<float> weights = {1.0f, 0.0f, 3.0f};
    int picks[3] = {};
    for (int i = 0; i < 4000; ++i) ++picks[QvTools::Odds(weights)];
    EXPECT_EQ(picks[1], 0);
    // About 1000 and 3000 picks are expected. Asking only for more than double leaves ample room
    // for chance.
    EXPECT_GT(picks[2], 2 * picks[0]) << "index 2 weighs three times index 0";
    EXPECT_EQ(QvTools::Odds(std::vector<float>{}), 0);
}

TEST_F(QvToolsNumbers, RangeNoRepeatAvoidsThePreviousPick) {
    int pre = 7;
    // The upper bound is exclusive, so 3 is the only value in the range.
    EXPECT_EQ(QvTools::RangeNoRepeat(3, 4, pre), 3);
    EXPECT_EQ(pre, 7) << "a range of one value leaves the previous pick alone";

    pre = 0;
    for (int i = 0; i < 20; ++i) {
        const int previous = pre;
        // With two values and the previous one barred, the pick has to alternate. The call also
        // stores its pick in pre, ready for the next round.
        const int pick = QvTools::RangeNoRepeat(0, 2, pre);
        EXPECT_NE(pick, previous);
        EXPECT_EQ(pick, pre);
    }
}

TEST_F(QvToolsNumbers, GenerateSeedFollowsItsOwnStreamAndLeavesTheSharedOneAlone) {
    const Engine::RandomState before = Engine::Random::state;
    // The seeds come from a private stream, so the shared state must compare equal afterwards.
    const int first = QvTools::GenerateSeed();
    const int second = QvTools::GenerateSeed();
    EXPECT_EQ(Engine::Random::state, before);

    // Earlier tests may have drawn from the private stream already: find the first value in the
    // seed-1337 stream, then the second must follow it.
    Engine::Random::state = Engine::RandomState::FromSeed(1337);
    // The loop consumes the draw that matches, so the next draw is the one right after it in the
    // stream.
    int steps = 0;
    while (static_cast<int>(Engine::Random::NextUInt()) != first && steps < 100000) ++steps;
    // Reaching the limit means that no match was found, and the comparison below would then be
    // meaningless.
    ASSERT_LT(steps, 100000) << "not a value of the seed-1337 stream";
    EXPECT_EQ(static_cast<int>(Engine::Random::NextUInt()), second);
}

TEST_F(QvToolsNumbers, GetRandomNumShufflesWithTheSharedGeneratorWithoutReseeding) {
    Engine::Random::InitState(42);
    const std::vector<int> shuffled = QvTools::GetRandomNum(10, 3);
    // Sorting a copy and comparing it with 0 to 9 proves that nothing is lost or doubled, whatever
    // the order.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(10);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);

    // Three swaps are six draws from where the generator stood: no seeding from the clock.
    const Engine::RandomState after = Engine::Random::state;
    // Replays the same seed by hand: six plain draws must leave the generator where the three
    // swaps left it.
    Engine::Random::InitState(42);
    for (int i = 0; i < 6; ++i) Engine::Random::NextUInt();
    EXPECT_EQ(Engine::Random::state, after);

    Engine::Random::InitState(42);
    QvTools::GetRandomNum(10, -1);
    const Engine::RandomState afterHalf = Engine::Random::state;
    Engine::Random::InitState(42);
    // For a maximum of 10, half is five swaps, which at two draws each make ten.
    for (int i = 0; i < 10; ++i) Engine::Random::NextUInt();
    EXPECT_EQ(Engine::Random::state, afterHalf) << "a negative roll makes max / 2 swaps";
    EXPECT_EQ(QvTools::GetRandomNum(10, 0), expected) << "no swaps: the list in order";
}

// A maximum of 0 is a valid request for nothing and stays silent, whereas a negative one also
// gives an empty list but is logged as a warning.
TEST_F(QvToolsNumbers, GetRandomNumOfNothingIsEmpty) {
    Engine::Debug::ScopedCapture log;
    EXPECT_TRUE(QvTools::GetRandomNum(0, 5).empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    EXPECT_TRUE(QvTools::GetRandomNum(-2, 5).empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "GetRandomNum: max is negative: -2"));
}

// The results are positions, not elements: the list holding only 5 gives zeros. An empty list has
// no valid position, so the result is empty even though three were asked for.
TEST_F(QvToolsNumbers, GenerateRandomIndexListGivesIndexesOfTheList) {
    const std::vector<char> list = {'a', 'b', 'c'};
    const std::vector<int> picks = QvTools::GenerateRandomIndexList(list, 12);
    ASSERT_EQ(picks.size(), 12u);
    for (int index : picks) EXPECT_TRUE(index >= 0 && index < 3) << index;
    EXPECT_EQ(QvTools::GenerateRandomIndexList(std::vector<int>{5}, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(QvTools::GenerateRandomIndexList(std::vector<int>{}, 3).empty());
    EXPECT_TRUE(QvTools::GenerateRandomIndexList(list, 0).empty());
}

TEST_F(QvToolsNumbers, SubsectionIntAppendsPartsOfAtLeastOneThatAddUp) {
    const struct {
        int sum;
        int count;
    } cases[] = {{10, 3}, {5, 5}, {100, 7}, {2, 1}, {-4, 1}};
    for (const auto& c : cases) {
        // The value already in the list reveals whether the call replaces or appends. It also
        // explains the extra one in the expected size.
        std::vector<int> list = {99};
        QvTools::SubsectionInt(list, c.sum, c.count);
        ASSERT_EQ(list.size(), static_cast<std::size_t>(c.count) + 1) << c.sum << "/" << c.count;
        EXPECT_EQ(list.front(), 99) << "appends";
        EXPECT_EQ(std::accumulate(list.begin() + 1, list.end(), 0), c.sum);
        // A single part takes the whole sum, even -4, so the minimum of 1 is checked only for real
        // splits.
        if (c.count > 1) {
            for (auto it = list.begin() + 1; it != list.end(); ++it) {
                EXPECT_GE(*it, 1);
            }
        }
    }
}

TEST_F(QvToolsNumbers, SubsectionIntWarnsAboutImpossibleSplits) {
    Engine::Debug::ScopedCapture log;
    std::vector<int> list = {1, 2};
    QvTools::SubsectionInt(list, 7, 0);
    // Three parts of at least 1 cannot add up to 2. Like the split into no parts above, this
    // leaves the list unchanged and only warns.
    QvTools::SubsectionInt(list, 2, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "分段数量为  0  还剩余分配的数量为7 已经分配的List的长度为2"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "分配总数小于段数，总数为2--段数为--3 已经分配的List的长度为2"));
}

// The index is that of the gap's upper end: between 1 and 4 the centre is 2.5 and the index 2. Of
// equal gaps the first wins. Without a gap wider than 0, or with fewer than two values, both
// results are 0.
TEST_F(QvToolsNumbers, GetCenterForMaxDisFindsTheWidestGap) {
    const struct {
        std::vector<float> list;
        float center;
        int index;
    } cases[] = {
        {{0.0f, 1.0f, 4.0f, 5.0f}, 2.5f, 2}, {{0.0f, 2.0f, 4.0f}, 1.0f, 1}, {{1.0f, 1.0f}, 0.0f, 0},
        {{3.0f}, 0.0f, 0},                    {{}, 0.0f, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a call that forgot to write the index would be
        // noticed.
        int index = -1;
        EXPECT_FLOAT_EQ(QvTools::GetCenterForMaxDis(c.list, index), c.center);
        EXPECT_EQ(index, c.index);
    }
}

// The closed formula works in floating point, so results are compared with a tolerance and not as
// integers. The first ten numbers add up to 143, one less than the twelfth, 144.
TEST_F(QvToolsNumbers, FibonacciByTheClosedFormula) {
    EXPECT_NEAR(QvTools::Fibonacci(1), 1.0, 1e-9);
    EXPECT_NEAR(QvTools::Fibonacci(2), 1.0, 1e-9);
    EXPECT_NEAR(QvTools::Fibonacci(10), 55.0, 1e-9);
    EXPECT_NEAR(QvTools::FibonacciSum(10), 143.0, 1e-9);
}

TEST_F(QvToolsNumbers, SpriteSheetCellsCountFromOne) {
    EXPECT_EQ(QvTools::CalcSpriteScale(4, 2), Engine::Vector2(0.25f, 0.5f));
    EXPECT_EQ(QvTools::CalcSpriteOffset(4, 2, 1, 1), Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(QvTools::CalcSpriteOffset(4, 2, 3, 2), Engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(QvTools::CalcSpriteOffsetInGridFromLeftTop(4, 4, 1, 1), Engine::Vector2(0.0f, 0.75f));
    EXPECT_EQ(QvTools::CalcSpriteOffsetInGridFromLeftTop(4, 4, 2, 4), Engine::Vector2(0.25f, 0.0f));
}

TEST_F(QvToolsNumbers, LerpOfCurveKeysInterpolatesEveryNumber) {
    Engine::Keyframe from(0.0f, 1.0f, -2.0f, 4.0f);
    from.inWeight = 0.2f;
    from.outWeight = 0.4f;
    Engine::Keyframe to(2.0f, 3.0f, 2.0f, 0.0f);
    to.inWeight = 0.6f;
    to.outWeight = 0.8f;
    to.weightedMode = Engine::WeightedMode::Both;

    // A quarter of the way, despite the variable's name: the value is 1 + 0.25 * 2 = 1.5 and the
    // out tangent 4 - 0.25 * 4 = 3.
    const Engine::Keyframe half = QvTools::Lerp(from, to, 0.25f);
    EXPECT_FLOAT_EQ(half.time, 0.5f);
    EXPECT_FLOAT_EQ(half.value, 1.5f);
    EXPECT_FLOAT_EQ(half.inTangent, -1.0f);
    EXPECT_FLOAT_EQ(half.outTangent, 3.0f);
    EXPECT_FLOAT_EQ(half.inWeight, 0.3f);
    EXPECT_FLOAT_EQ(half.outWeight, 0.5f);
    // A mode cannot be blended, so it is taken whole from one of the keys, here the first.
    EXPECT_EQ(half.weightedMode, Engine::WeightedMode::None);

    // Without the clamp, 1.5 would carry the time on to 3. It stops at the second key instead and
    // takes over its mode.
    const Engine::Keyframe end = QvTools::Lerp(from, to, 1.5f);  // clamped
    EXPECT_FLOAT_EQ(end.time, 2.0f);
    EXPECT_FLOAT_EQ(end.outWeight, 0.8f);
    EXPECT_EQ(end.weightedMode, Engine::WeightedMode::Both);
}
