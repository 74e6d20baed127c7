/*
 * Checks the collection helpers on vectors, arrays and the insertion-ordered map: picks at random,
 * nearest-object search, moves within a list, and position or membership queries. The random tests
 * work through the shared generator's state, which they save, restore and compare to learn which
 * draws a helper made. Where a list holds duplicates or dead objects, the expected values pin down
 * which element a helper must take. Empty input and absent elements are covered beside the
 * ordinary cases.
 */
#include "QvTools/Tools/Extension/QvExtensionCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/DataStructure/OrderedMap.h"
#include "QvTools/QvToolsTest.h"

using namespace QvTool;

class QvExtensionCollection : public QvToolsTest {};

namespace {

/// Equal by name only, so that which of two equal elements an operation took can be told apart.
struct Item {
    std::string name;
    int id = 0;
    bool operator==(const Item& other) const { return name == other.name; }
};

/// Advances the shared generator until its next Range(0, count) draw gives `index`.
void ArrangeNextDraw(int count, int index) {
    // Loops until the draw matches, so index must lie in 0 to count - 1; with any other value it
    // would not end.
    for (;;) {
        // The state is saved before the trial draw and put back on a match, so the caller's own
        // draw repeats that result. A draw that misses is left consumed, which is what moves the
        // search on.
        const Engine::RandomState before = Engine::Random::state;
        if (Engine::Random::Range(0, count) == index) {
            Engine::Random::state = before;
            return;
        }
    }
}

Engine::Transform* PlacedAt(const std::string& name, const Engine::Vector3& position) {
    Engine::Transform* transform = Engine::SceneObject::Create(name)->transform();
    transform->SetPosition(position);
    return transform;
}

}  // namespace

TEST_F(QvExtensionCollection, GetLastOfAnEmptyRangeIsTheDefaultValue) {
    // The default is that of the element type: 0 for int, null for a pointer.
    EXPECT_EQ(QvExtension::GetLast(std::vector<int>{}), 0);
    EXPECT_EQ(QvExtension::GetLast(std::vector<Engine::SceneObject*>{}), nullptr);
    EXPECT_EQ(QvExtension::GetLast(std::array<int, 3>{4, 5, 6}), 6);
}

TEST_F(QvExtensionCollection, PickFromAnEmptyRangeGivesDefaultDrawsNothingAndLogsNothing) {
    Engine::Debug::ScopedCapture log;
    std::vector<std::string> empty;
    const Engine::RandomState before = Engine::Random::state;
    // An arbitrary value that the empty pick must leave as it was, since no index was chosen.
    int repeat = 7;

    EXPECT_EQ(QvExtension::GetRandom(empty), "");
    EXPECT_EQ(QvExtension::GetRandom(empty, repeat), "");
    EXPECT_EQ(QvExtension::PopRandom(empty), "");

    EXPECT_EQ(repeat, 7);
    EXPECT_TRUE(empty.empty());
    // An equal generator state proves that no draw was made, so an empty pick does not shift later
    // random results.
    EXPECT_EQ(Engine::Random::state, before);
    EXPECT_TRUE(log.records().empty());
}

TEST_F(QvExtensionCollection, GetRandomWithRepeatNeverPicksThePreviousIndex) {
    const std::vector<char> two{'a', 'b'};
    // -1 matches no index, so the first pick is free. The helper writes the index it picked back
    // into repeat, and the next call excludes that index.
    int repeat = -1;
    char previous = QvExtension::GetRandom(two, repeat);
    for (int i = 0; i < 20; ++i) {
        // With two elements, leaving out the previous index forces the picks to alternate.
        const char pick = QvExtension::GetRandom(two, repeat);
        EXPECT_NE(pick, previous);
        EXPECT_EQ(two[static_cast<std::size_t>(repeat)], pick);
        previous = pick;
    }

    // Each value equals its own index, so a picked value can be compared directly with the
    // previous index. repeat still holds 0 or 1 from the loop above, which is a valid index here
    // too.
    const std::array<int, 5> five{0, 1, 2, 3, 4};
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 200; ++i) {
        const int before = repeat;
        EXPECT_NE(QvExtension::GetRandom(five, repeat), before);
        ++seen[static_cast<std::size_t>(repeat)];
    }
    // A loose check that no index is shut out: over 200 picks each of the five should turn up at
    // least once.
    for (int count : seen) EXPECT_GT(count, 0);

    // One element: index 0 whatever repeat holds.
    const std::vector<int> one{42};
    // The starts cover index 0 itself, which a strict exclusion would leave without a candidate,
    // an index out of range, and no previous pick.
    for (int start : {0, 5, -1}) {
        repeat = start;
        EXPECT_EQ(QvExtension::GetRandom(one, repeat), 42);
        EXPECT_EQ(repeat, 0);
    }
}

TEST_F(QvExtensionCollection, PopRandomRemovesTheFirstElementEqualToThePick) {
    std::vector<Item> list{{"a", 1}, {"b", 2}, {"a", 3}};
    // The draw is arranged to pick index 2, the second "a". Removal then goes by equality and
    // takes the "a" at index 0, so the returned item has id 3 while ids 2 and 3 stay in the list.
    ArrangeNextDraw(3, 2);

    const Item pick = QvExtension::PopRandom(list);

    EXPECT_EQ(pick.id, 3);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 2);
    EXPECT_EQ(list[1].id, 3);
}

TEST_F(QvExtensionCollection, GetRandomListFollowsTheCountRules) {
    // How the result is ordered depends on the count asked for, so each case names the check that
    // applies to it.
    enum class Order { DrawOrder, ListOrder, Whole };
    struct Case {
        int count;
        std::size_t size;
        Order order;
    };
    // The source has ten elements. Up to half of them, 5, the picks come in the order drawn; from
    // 6 to 9 they keep the list's order; from 10 up the whole list is returned, so 11 still gives
    // 10. Zero and negative counts give an empty list.
    const Case cases[] = {
        {5, 5, Order::DrawOrder},  {1, 1, Order::DrawOrder}, {0, 0, Order::DrawOrder},  {-1, 0, Order::DrawOrder},
        {6, 6, Order::ListOrder},  {9, 9, Order::ListOrder}, {10, 10, Order::Whole},    {11, 10, Order::Whole},
    };
    const std::vector<int> source{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        // Taken before the call so that the draw-order case can rewind to this point and repeat
        // the draws.
        const Engine::RandomState before = Engine::Random::state;
        const std::vector<int> result = QvExtension::GetRandomList(source, c.count);
        ASSERT_EQ(result.size(), c.size);

        switch (c.order) {
            case Order::Whole:
                EXPECT_EQ(result, source);
                break;
            case Order::ListOrder:
                // Sorted with no equal neighbours means that all picks are distinct and stand in
                // source order, without fixing which ones were chosen.
                EXPECT_TRUE(std::ranges::is_sorted(result));
                EXPECT_EQ(std::ranges::adjacent_find(result), result.end());
                break;
            case Order::DrawOrder: {
                // Replaying the same draws by index gives the picks in the order they were made.
                Engine::RandomState after = Engine::Random::state;
                Engine::Random::state = before;
                std::vector<int> pool = source;
                std::vector<int> expected;
                for (std::size_t i = 0; i < c.size; ++i) {
                    // The range shrinks with the pool: a count of 5 draws from 10, 9, 8, 7 and
                    // then 6 elements. Erasing the picked element keeps it from being drawn again.
                    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
                    expected.push_back(pool[index]);
                    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
                }
                EXPECT_EQ(result, expected);
                // Ending in the same state shows that the helper made exactly as many draws as the
                // replay, which is none for counts 0 and -1.
                EXPECT_EQ(Engine::Random::state, after);
                break;
            }
        }
    }

    EXPECT_TRUE(QvExtension::GetRandomList(std::vector<int>{}, 3).empty());
    EXPECT_TRUE(QvExtension::GetRandomList(std::vector<int>{}, -1).empty());
    // An empty count range gives its lower bound.
    EXPECT_EQ(QvExtension::GetRandomList(source, 3, 3).size(), 3u);
}

TEST_F(QvExtensionCollection, GetRecentSkipsDeadElementsWhereverTheyStand) {
    // Placed at the query point itself, so it would win on distance if dead elements were not
    // skipped.
    Engine::Transform* dead = PlacedAt("Dead", Engine::Vector3(0.0f, 0.0f, 0.0f));
    // Far enough out to show that the search has no smaller distance limit: as the sole live
    // candidate it must still be returned.
    Engine::Transform* far = PlacedAt("Far", Engine::Vector3(1500.0f, 0.0f, 0.0f));
    Engine::Transform* near = PlacedAt("Near", Engine::Vector3(0.0f, 10.0f, 0.0f));
    Engine::Transform* twin = PlacedAt("Twin", Engine::Vector3(0.0f, 0.0f, 10.0f));
    const std::vector<Engine::Ref<Engine::Transform>> deadThenFar{dead, far};
    const std::vector<Engine::Ref<Engine::Transform>> deadThenNear{dead, near};
    const std::vector<Engine::Ref<Engine::Transform>> onlyDead{dead};
    // Destroyed after the lists were built, so their Refs now point to a dead object. It stands
    // first in both mixed lists, where a search that began with the first element as its best
    // would go wrong.
    Engine::DestroyImmediate(dead->sceneObject());

    EXPECT_EQ(QvExtension::GetRecent(deadThenFar, Engine::Vector3::zero()), far);
    EXPECT_EQ(QvExtension::GetRecent(deadThenNear, Engine::Vector3::zero()), near);
    EXPECT_EQ(QvExtension::GetRecent(onlyDead, Engine::Vector3::zero()), nullptr);
    EXPECT_EQ(QvExtension::GetRecent(std::vector<Engine::Transform*>{}, Engine::Vector3::zero()), nullptr);
    // Raw pointers: null skipped; of equally near ones the first wins.
    const std::vector<Engine::Transform*> pointers{nullptr, far, twin, near};
    EXPECT_EQ(QvExtension::GetRecent(pointers, Engine::Vector3::zero()), twin);
}

// Each case starts from a, b, c, a. The doubled "a" shows that the first match is the one moved:
// moving "a" back gives b, a, c, a. In the aliased cases the argument refers into the very list
// being rearranged, so its value must be settled before elements shift.
TEST_F(QvExtensionCollection, MovesActOnTheFirstMatchAndLeaveAbsentElementsAlone) {
    using List = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(List&)> move;
        List expected;
    };
    const Case cases[] = {
        {"forward last", [](List& l) { QvExtension::MoveForward(l, "c"); }, {"a", "c", "b", "a"}},
        {"forward first", [](List& l) { QvExtension::MoveForward(l, "a"); }, {"a", "b", "c", "a"}},
        {"forward absent", [](List& l) { QvExtension::MoveForward(l, "d"); }, {"a", "b", "c", "a"}},
        {"back first", [](List& l) { QvExtension::MoveBack(l, "a"); }, {"b", "a", "c", "a"}},
        {"back absent", [](List& l) { QvExtension::MoveBack(l, "d"); }, {"a", "b", "c", "a"}},
        {"to first", [](List& l) { QvExtension::MoveToFirst(l, "c"); }, {"c", "a", "b", "a"}},
        {"to first absent", [](List& l) { QvExtension::MoveToFirst(l, "d"); }, {"a", "b", "c", "a"}},
        {"to last", [](List& l) { QvExtension::MoveToLast(l, "a"); }, {"b", "c", "a", "a"}},
        {"to last absent", [](List& l) { QvExtension::MoveToLast(l, "d"); }, {"a", "b", "c", "a"}},
        // The argument may be an element of the list itself.
        {"to last aliased", [](List& l) { QvExtension::MoveToLast(l, l[1]); }, {"a", "c", "a", "b"}},
        {"to first aliased", [](List& l) { QvExtension::MoveToFirst(l, l[2]); }, {"c", "a", "b", "a"}},
    };
    for (const Case& c : cases) {
        // A fresh list per case, because the moves change it in place.
        List list{"a", "b", "c", "a"};
        c.move(list);
        EXPECT_EQ(list, c.expected) << c.name;
    }

    // The last element cannot move back.
    List abc{"a", "b", "c"};
    QvExtension::MoveBack(abc, "c");
    EXPECT_EQ(abc, (List{"a", "b", "c"}));
}

TEST_F(QvExtensionCollection, PositionAndMembershipQueries) {
    const std::vector<int> list{1, 2, 3, 2};
    EXPECT_EQ(QvExtension::IndexOf(list, 2), 1);
    EXPECT_EQ(QvExtension::IndexOf(list, 9), -1);
    EXPECT_TRUE(QvExtension::IsFirst(list, 1));
    // The first match decides: the 2 at the end does not make 2 the last.
    EXPECT_FALSE(QvExtension::IsLast(list, 2));
    EXPECT_TRUE(QvExtension::IsLast(std::vector<int>{1, 2, 3}, 3));
    // An absent element is not last, not even in an empty list.
    EXPECT_FALSE(QvExtension::IsLast(std::vector<int>{}, 3));
    EXPECT_FALSE(QvExtension::IsFirst(std::vector<int>{}, 3));

    // The order of the wanted elements does not matter, and an empty set is contained in any list.
    EXPECT_TRUE(QvExtension::Contains(list, std::vector<int>{3, 1}));
    EXPECT_TRUE(QvExtension::Contains(list, std::vector<int>{}));
    EXPECT_FALSE(QvExtension::Contains(list, std::vector<int>{4}));
    // More elements than the list has: false, even when each of them is in it.
    EXPECT_FALSE(QvExtension::Contains(list, std::vector<int>{1, 1, 1, 1, 1}));

    Engine::SceneObject* a = Engine::SceneObject::Create("A");
    // Two different objects with one name: membership goes by the object, not by its name.
    Engine::SceneObject* sameName = Engine::SceneObject::Create("A");
    const std::array<Engine::SceneObject*, 1> objects{a};
    EXPECT_TRUE(QvExtension::Contains(objects, a));
    EXPECT_FALSE(QvExtension::Contains(objects, sameName));
    EXPECT_FALSE(QvExtension::Contains(std::vector<Engine::SceneObject*>{}, a));
}

TEST_F(QvExtensionCollection, DictionaryPositionFollowsInsertionOrderAndAddSafeReplacesInPlace) {
    OrderedMap<std::string, int> dict;
    // The keys go in out of alphabetical order, so position 0 for "zeta" can come only from
    // insertion order. Adding it again changes the value to 10 but keeps its place and the size of
    // 3.
    QvExtension::AddSafe(dict, "zeta", 1);
    QvExtension::AddSafe(dict, "alpha", 2);
    QvExtension::AddSafe(dict, "mid", 3);
    QvExtension::AddSafe(dict, "zeta", 10);

    EXPECT_EQ(QvExtension::IndexOf(dict, "zeta"), 0);
    EXPECT_EQ(QvExtension::IndexOf(dict, "mid"), 2);
    EXPECT_EQ(QvExtension::IndexOf(dict, "none"), -1);
    EXPECT_EQ(dict.at("zeta"), 10);
    EXPECT_EQ(dict.size(), 3u);

    // Positions close up after an erase: "mid" moves from 2 to 1.
    dict.erase("zeta");
    EXPECT_EQ(QvExtension::IndexOf(dict, "mid"), 1);
}
