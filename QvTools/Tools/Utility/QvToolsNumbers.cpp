// QvTools: numbers, chances and sprite-sheet cells.

#include <cmath>
#include <numeric>

#include "QvTools/Tools/Utility/QvTools.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Random.h"

namespace {

// Draws for the percent chances: 0.01 percent steps.
constexpr int kChanceSteps = 10000;

// GenerateSeed's own stream, apart from the shared one.
Engine::RandomState seedState = Engine::RandomState::FromSeed(1337);

// Independent of the thread's floating-point rounding mode, unlike std::nearbyint.
double RoundHalfToEven(double value) {
    // Flooring first makes the fraction non-negative for negative values too. 2.5 gives 2 and 3.5
    // gives 4; -2.5 floors to the odd -3 and moves up to -2.
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return whole;
}

}  // namespace

// Scales up, rounds and scales back: 1.25 with count 1 becomes 12.5, then 12, then 1.2. A negative
// count, or a product that is not finite, returns param unchanged.
float QvTools::RoundToDecimal(float param, int count) {
    if (count < 0) return param;
    const float scale = std::pow(10.0f, static_cast<float>(count));
    const float scaled = param * scale;
    if (!std::isfinite(scaled)) return param;
    return static_cast<float>(RoundHalfToEven(scaled)) / scale;
}

bool QvTools::OddsByFloat(float odds) {
    // Certain outcomes are settled before drawing, so they consume no number from the shared
    // random stream.
    if (odds <= 0.0f) return false;
    if (odds >= 100.0f) return true;
    return OddsByFloat(odds, Engine::Random::Range(0, kChanceSteps));
}

bool QvTools::OddsByFloat(float odds, int draw) {
    if (odds <= 0.0f) return false;
    if (odds >= 100.0f) return true;
    // odds is in percent and draw runs from 0 to 9999. For odds 25 the limit is 2500, so draws 0
    // to 2499 win, a quarter of them.
    return odds * 100.0f > static_cast<float>(draw);
}

bool QvTools::OddsByPercent(float percent) {
    if (percent <= 0.0f) return false;
    if (percent >= 1.0f) return true;
    return OddsByPercent(percent, Engine::Random::Range(0, kChanceSteps));
}

// Here percent is a fraction from 0 to 1, unlike the odds of OddsByFloat: 0.5 means half of the
// draws, where OddsByFloat would take it as half a percent.
bool QvTools::OddsByPercent(float percent, int draw) {
    if (percent <= 0.0f) return false;
    if (percent >= 1.0f) return true;
    return percent * static_cast<float>(kChanceSteps) > static_cast<float>(draw);
}

int QvTools::Odds(std::span<const float> odds) {
    // An empty list gives 0, the same value as a pick of the first entry, so callers that need to
    // tell them apart must check beforehand.
    if (odds.empty()) return 0;
    const float sum = std::accumulate(odds.begin(), odds.end(), 0.0f);
    return Odds(odds, Engine::Random::Range(0.0f, sum));
}

int QvTools::Odds(std::span<const float> odds, float draw) {
    float running = 0.0f;
    for (std::size_t i = 0; i < odds.size(); ++i) {
        running += odds[i];
        // Weights 1, 3, 6 with draw 3.5 give running sums 1 and 4, so index 1 is picked. The
        // strict comparison keeps a leading entry of weight 0 from winning on a draw of 0.
        if (running > draw) return static_cast<int>(i);
    }
    // Only a draw of the whole sum gets here; index 0 would be wrong when its weight is 0.
    for (std::size_t i = odds.size(); i-- > 0;)
        if (odds[i] > 0.0f) return static_cast<int>(i);
    return 0;
}

// Picks from min up to but not including max, and differs from preRange, which the caller keeps
// between calls.
int QvTools::RangeNoRepeat(int min, int max, int& preRange) {
    // With fewer than two values the loop below might never end, so min is returned and preRange
    // stays as it was. The difference is taken in long long because it can exceed int.
    if (static_cast<long long>(max) - min < 2) return min;
    int pick = preRange;
    while (pick == preRange) pick = Engine::Random::Range(min, max);
    preRange = pick;
    return pick;
}

int QvTools::GenerateSeed() {
    // Swaps seedState into the shared generator for one draw, then puts the shared state back, so
    // other users of Engine::Random see no change in their sequence. The advanced state must be
    // saved before the restore, or each call would return the same seed.
    const Engine::RandomState shared = Engine::Random::state;
    Engine::Random::state = seedState;
    const auto seed = static_cast<int>(Engine::Random::NextUInt());
    seedState = Engine::Random::state;
    Engine::Random::state = shared;
    return seed;
}

// Returns 0 to max - 1 in shuffled order. Since entries are only swapped, each number appears
// exactly once whatever roll is.
std::vector<int> QvTools::GetRandomNum(int max, int roll) {
    if (max < 0) {
        Engine::Debug::LogWarning("GetRandomNum: max is negative: " + std::to_string(max));
        return {};
    }
    std::vector<int> list(static_cast<std::size_t>(max));
    std::iota(list.begin(), list.end(), 0);
    if (max == 0) return list;
    // A negative roll selects the default of max / 2 swaps, 5 for a max of 10, while 0 leaves the
    // list in ascending order.
    const int swaps = roll < 0 ? max / 2 : roll;
    for (int i = 0; i < swaps; ++i) {
        const int a = Engine::Random::Range(0, max);
        const int b = Engine::Random::Range(0, max);
        std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
    }
    return list;
}

std::vector<int> QvTools::GenerateRandomIndexList(int size, int count) {
    std::vector<int> picks;
    if (size <= 0 || count <= 0) return picks;
    picks.reserve(static_cast<std::size_t>(count));
    std::vector<float> weights(static_cast<std::size_t>(size), 1.0f);
    for (int i = 0; i < count; ++i) {
        const int index = i == 0 ? Engine::Random::Range(0, size) : Odds(weights);
        // Each pick halves that index's weight, making repeats less likely but still possible, so
        // count may exceed size. With size 2, after index 0 is picked the weights are 0.5 and 1,
        // and its chance of coming next is one third.
        weights[static_cast<std::size_t>(index)] *= 0.5f;
        picks.push_back(index);
    }
    return picks;
}

// Appends count random parts of at least 1 that add up to sum, leaving entries already in the list
// alone.
void QvTools::SubsectionInt(std::vector<int>& list, int sum, int count) {
    while (true) {
        // Tested before the checks below, so a single part takes sum as it is, even when that is
        // zero or negative.
        if (count == 1) {
            list.push_back(sum);
            return;
        }
        if (count <= 0) {
            Engine::Debug::LogWarning("分段数量为  0  还剩余分配的数量为" + std::to_string(sum) +
                                      " 已经分配的List的长度为" + std::to_string(list.size()));
            return;
        }
        if (sum < count) {
            Engine::Debug::LogWarning("分配总数小于段数，总数为" + std::to_string(sum) + "--段数为--" +
                                      std::to_string(count) + " 已经分配的List的长度为" + std::to_string(list.size()));
            return;
        }
        // Only ones can fit now, so they are added without drawing.
        if (sum == count) {
            list.insert(list.end(), static_cast<std::size_t>(count), 1);
            return;
        }
        // At most sum - count, so every later part can still have at least 1.
        const int part = Engine::Random::Range(1, sum - count + 1);
        // For sum 10 and count 3 the first part is 1 to 8. A part of 8 leaves 2 for two parts,
        // which the equality branch above fills with 1 and 1.
        list.push_back(part);
        sum -= part;
        --count;
    }
}

// Finds the widest gap between neighbours in an ascending list; falling steps are ignored and the
// first of equal gaps wins. For 1, 2, 6, 7 it returns 4 and sets index to 2, the gap's right-hand
// entry. An index of 0 means no gap was found.
float QvTools::GetCenterForMaxDis(std::span<const float> list, int& index) {
    index = 0;
    float widest = 0.0f;
    float center = 0.0f;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const float gap = list[i] - list[i - 1];
        if (gap > widest) {
            widest = gap;
            center = (list[i] + list[i - 1]) * 0.5f;
            index = static_cast<int>(i);
        }
    }
    return center;
}

// Uses the closed formula instead of a loop. The result is a double that is not rounded, so it can
// differ slightly from the whole number; compare with a tolerance.
double QvTools::Fibonacci(int n) {
    const double root5 = std::sqrt(5.0);
    const double phi = (1.0 + root5) / 2.0;
    const double psi = (1.0 - root5) / 2.0;
    return (std::pow(phi, n) - std::pow(psi, n)) / root5;
}

// The first n Fibonacci numbers add up to F(n + 2) - 1: for n = 5, 1 + 1 + 2 + 3 + 5 = 12 and F(7)
// is 13.
double QvTools::FibonacciSum(int n) { return Fibonacci(n + 2) - 1.0; }

// sumRow divides x and sumCol divides y, so 4 and 2 give (0.25, 0.5). Both must be non-zero.
Engine::Vector2 QvTools::CalcSpriteScale(int sumRow, int sumCol) {
    return {1.0f / static_cast<float>(sumRow), 1.0f / static_cast<float>(sumCol)};
}

// curRow and curCol count from 1, so cell (1, 1) has offset (0, 0); curRow 3 of 4 gives x = 0.5.
Engine::Vector2 QvTools::CalcSpriteOffset(int sumRow, int sumCol, int curRow, int curCol) {
    return {static_cast<float>(curRow - 1) / static_cast<float>(sumRow),
            static_cast<float>(curCol - 1) / static_cast<float>(sumCol)};
}

// Differs from CalcSpriteOffset in y alone, which is counted down from the top. With sumCol 4,
// curCol 1 gives 0.75 and curCol 4 gives 0.
Engine::Vector2 QvTools::CalcSpriteOffsetInGridFromLeftTop(int sumRow, int sumCol, int curRow, int curCol) {
    const float cols = static_cast<float>(sumCol);
    return {static_cast<float>(curRow - 1) / static_cast<float>(sumRow),
            1.0f - static_cast<float>(curCol - 1) / cols - 1.0f / cols};
}

Engine::Keyframe QvTools::Lerp(const Engine::Keyframe& from, const Engine::Keyframe& to, float t) {
    using Engine::Mathf::Lerp;
    Engine::Keyframe key(Lerp(from.time, to.time, t), Lerp(from.value, to.value, t),
                         Lerp(from.inTangent, to.inTangent, t), Lerp(from.outTangent, to.outTangent, t));
    key.inWeight = Lerp(from.inWeight, to.inWeight, t);
    key.outWeight = Lerp(from.outWeight, to.outWeight, t);
    // The mode cannot be blended, so it switches halfway; t = 0.5 already takes the mode of to.
    key.weightedMode = t < 0.5f ? from.weightedMode : to.weightedMode;
    return key;
}
