/*
 * Tests a pool that keeps its items in one ordered list, curList, split by lastIndex: items up to
 * it are in use, those behind it are spare. GetItem and GetNextItem grow the list by cloning the
 * template item01 and move lastIndex up, while the Hide and Despawn methods lower it and keep the
 * objects for reuse. Destroying removes clones for good, but only switches the template off. Being
 * in use and being active are separate states, which many of the checks compare.
 */
#include "QvTools/Pool/ComponentPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Instantiate.h"
#include "QvTools/Pool/BehaviourPool.h"
#include "QvTools/QvToolsTest.h"

using Engine::LogType;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

class Tile : public Engine::Behaviour {
    ENGINE_TYPE(Tile, "Tests.PoolTile", Engine::Behaviour)
};

// A named, non-template pool type that a component can hold as a field.
class TilePool : public QvTool::BehaviourPool<Tile> {};

/// A component that keeps a pool as a field, as scene authors set one up.
class TileBoard : public Engine::Behaviour {
    ENGINE_TYPE(TileBoard, "Tests.PoolTileBoard", Engine::Behaviour)
public:
    TilePool tiles;

    // Makes the field known to reflection, so that cloning the owner can carry the pool's settings
    // over.
    static void Reflect(Engine::Reflector<TileBoard>& r) { r.Field("tiles", &TileBoard::tiles); }
};

}  // namespace

class ComponentPool : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        board = SceneObject::Create("Board");
        // Layer, position and scale are set to unusual values so that a clone which failed to take
        // them over would stand out.
        board->layer = 5;
        SceneObject* tile = SceneObject::Create("Tile");
        tile->transform()->SetParent(board->transform(), false);
        tile->transform()->SetLocalPosition({1, 2, 0});
        tile->transform()->SetLocalScale({2, 2, 2});
        tmpl = tile->AddComponent<Tile>();
        pool.item01 = tmpl;
    }

    /// Items 0..n-1 in use, active.
    void Fill(int n) {
        // With useSource on, index 0 is the template itself, so Fill(5) gives the template and
        // four clones, with lastIndex at 4.
        for (int i = 0; i < n; ++i) pool.GetItem(i, true);
    }

    // A snapshot in list order. Tests that reorder the pool take it beforehand, to name items by
    // their old places.
    std::vector<Tile*> Items() const {
        std::vector<Tile*> items;
        for (const auto& ref : pool.curList) items.push_back(ref.Get());
        return items;
    }

    SceneObject* board = nullptr;
    Tile* tmpl = nullptr;
    QvTool::ComponentPool<Tile> pool;
};

TEST_F(ComponentPool, TheTemplateIsItemZeroWithUseSource) {
    EXPECT_EQ(pool.GetItem(0, true), tmpl);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.lastIndex, 0);
    EXPECT_EQ(pool.CurSpawnCount(), 1);
    EXPECT_TRUE(pool.HasActivedObj());
    EXPECT_EQ(board->transform()->childCount(), 1) << "no clone for a list of one";
    EXPECT_EQ(pool.Parent(), board->transform());
}

TEST_F(ComponentPool, WithoutUseSourceTheFirstItemIsASiblingClone) {
    pool.SetUseSource(false);
    EXPECT_FALSE(tmpl->sceneObject()->activeSelf()) << "a template that is no item is switched off";
    EXPECT_TRUE(pool.IsTemplateItem());

    Tile* first = pool.GetItem(0, true);

    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, tmpl);
    // Without useSource the template is never listed, so index 0 belongs to the first clone.
    EXPECT_EQ(pool.IndexOf(tmpl), -1);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_TRUE(first->sceneObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), board->transform());
    EXPECT_EQ(first->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(first->transform()->localScale(), Vector3(2, 2, 2)) << "clones keep the template's scale";
    EXPECT_EQ(first->sceneObject()->layer, 5) << "clones take the parent's layer";
}

TEST_F(ComponentPool, GetItemMakesClonesUpToTheIndexAndActivatesOnlyThatOne) {
    // Clones copy this flag, and GetItem with false leaves it as it is. The item activated later
    // therefore stands out as the only active one.
    tmpl->sceneObject()->SetActive(false);

    Tile* third = pool.GetItem(3, false);

    // Asking for index 3 fills the gap before it: the template plus three clones.
    ASSERT_EQ(pool.Count(), 4);
    EXPECT_EQ(Items()[0], tmpl);
    EXPECT_EQ(Items()[3], third);
    EXPECT_EQ(pool.lastIndex, 3);
    EXPECT_EQ(board->transform()->childCount(), 4);
    for (Tile* item : Items()) EXPECT_FALSE(item->sceneObject()->activeSelf()) << "clones copy the template's flag";

    EXPECT_EQ(pool.GetItem(3, true), third);
    EXPECT_EQ(pool.GetItem(1, false), Items()[1]);
    EXPECT_EQ(pool.lastIndex, 3) << "asking for an earlier item never lowers lastIndex";
    EXPECT_EQ(pool.GetActiveList(), std::vector<Tile*>{third});
    // GetItemSafe reads the list without growing it, so an index past the end gives null.
    EXPECT_EQ(pool.GetItemSafe(4), nullptr);
    EXPECT_EQ(pool.GetLastItem(), third);
}

TEST_F(ComponentPool, DespawnItemHandsAnItemInUseBackBehindTheOthers) {
    Fill(5);
    const std::vector<Tile*> before = Items();

    // With items A B C D E in use, returning B makes the order A C D E B and lastIndex 3. B is now
    // the first spare, so the next request gets it back.
    pool.DespawnItem(before[1]);

    EXPECT_EQ(Items(), (std::vector<Tile*>{before[0], before[2], before[3], before[4], before[1]}));
    EXPECT_EQ(pool.lastIndex, 3);
    EXPECT_TRUE(before[1]->sceneObject()->activeSelf()) << "handing back does not switch off";
    EXPECT_EQ(before[1]->transform()->GetSiblingIndex(), board->transform()->childCount() - 1);
    EXPECT_EQ(pool.GetNextItem(true), before[1]);
    EXPECT_EQ(pool.lastIndex, 4);
}

TEST_F(ComponentPool, DespawnOfASpareOrForeignItemOnlyLogs) {
    Fill(5);
    // The argument is the number of items to keep in use: items 0 to 2 stay, lastIndex becomes 2,
    // and items 3 and 4 turn spare.
    pool.HideAfter(3);
    SceneObject* other = SceneObject::Create("Other");
    Tile* foreign = other->AddComponent<Tile>();
    const std::vector<Tile*> before = Items();
    Engine::Debug::ScopedCapture log;

    // Item 4 is already behind lastIndex 2; the message names both numbers. Returning it again
    // must change neither the order nor lastIndex.
    pool.DespawnItem(before[4]);
    pool.DespawnItem(foreign);

    EXPECT_TRUE(log.Contains(LogType::Log, "回收失败 4 - 2"));
    ASSERT_TRUE(log.Contains(LogType::Log, "回收失败 2 不包含 "));
    EXPECT_TRUE(log.records().back().context == foreign);
    EXPECT_EQ(Items(), before);
    EXPECT_EQ(pool.lastIndex, 2);
}

TEST_F(ComponentPool, DestroyItemLowersLastIndexOnlyForAnItemInUse) {
    Fill(5);
    pool.HideAfter(3);
    std::vector<Tile*> items = Items();
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show.
    Engine::Ref<Tile> spare = items[4];
    Engine::Ref<Tile> inUse = items[1];

    pool.DestroyItem(items[4]);
    EXPECT_FALSE(spare) << "destroyed at once, not at the end of the frame";
    EXPECT_EQ(pool.Count(), 4);
    EXPECT_EQ(pool.lastIndex, 2);

    // Item 1 lies within lastIndex 2, so its removal moves the end of the used part down to 1. The
    // spare item removed before lay outside it and left lastIndex alone.
    pool.DestroyItem(items[1]);
    EXPECT_FALSE(inUse);
    EXPECT_EQ(pool.lastIndex, 1);
    EXPECT_EQ(Items(), (std::vector<Tile*>{items[0], items[2], items[3]}));

    pool.DestroyItem(0);
    // Count is one past the last index, so this asks for an item that does not exist.
    pool.DestroyItem(pool.Count());
    EXPECT_EQ(pool.Count(), 3) << "item 0 is never destroyed by index, nor a missing one";

    // Unlike index 0 above, passing the template itself does take it off the list, and lastIndex
    // drops from 1 to 0.
    pool.DestroyItem(tmpl);
    EXPECT_TRUE(Engine::Ref<Tile>(tmpl)) << "the template is only switched off";
    EXPECT_FALSE(tmpl->sceneObject()->activeSelf());
    EXPECT_EQ(pool.IndexOf(tmpl), -1);
    EXPECT_EQ(pool.lastIndex, 0);
}

TEST_F(ComponentPool, DestroyAllLeavesAnEmptyPoolWithTheTemplateHidden) {
    Fill(3);
    std::vector<Engine::Ref<Tile>> clones{Items()[1], Items()[2]};

    pool.DestroyAll();

    // The list is emptied and lastIndex returns to -1, its value before any item was handed out.
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.lastIndex, -1);
    for (const auto& clone : clones) EXPECT_FALSE(clone);
    EXPECT_FALSE(tmpl->sceneObject()->activeSelf());
    EXPECT_EQ(board->transform()->childCount(), 1);
    EXPECT_EQ(pool.GetItem(0, true), tmpl) << "the pool starts over from its template";
}

TEST_F(ComponentPool, HidingSwitchesItemsOffAndMakesThemSpare) {
    Fill(4);
    const std::vector<Tile*> items = Items();

    pool.HideLastItem();
    EXPECT_EQ(pool.lastIndex, 2);
    EXPECT_FALSE(items[3]->sceneObject()->activeSelf());

    // Hiding also hands the item back: 0 1 2 3 becomes 1 2 3 0, and lastIndex drops from 2 to 1.
    pool.HideItem(items[0]);
    EXPECT_EQ(pool.lastIndex, 1);
    EXPECT_FALSE(items[0]->sceneObject()->activeSelf());
    EXPECT_EQ(pool.IndexOf(items[0]), 3);

    pool.HideAll();
    EXPECT_EQ(pool.lastIndex, -1);
    EXPECT_TRUE(pool.GetActiveList().empty());
    EXPECT_EQ(pool.GetNextItem(true), items[1]) << "the first item in the unchanged order";
    EXPECT_TRUE(items[1]->sceneObject()->activeSelf());

    // lastIndex is 0 at this point. The large argument raises it to 3, the last index of the four
    // items, and not to 9.
    pool.HideAfter(10);
    EXPECT_EQ(pool.lastIndex, 3) << "an index beyond the list keeps lastIndex within it";
}

TEST_F(ComponentPool, GetRecentItemStopsAtTheFirstInactiveItem) {
    Fill(4);
    const std::vector<Tile*> items = Items();
    // Item i stands at x = i, so distances can be read off the indexes.
    for (int i = 0; i < 4; ++i) items[i]->transform()->SetPosition({static_cast<float>(i), 0, 0});
    items[2]->sceneObject()->SetActive(false);

    // Item 3 lies exactly at the point but comes after the inactive item 2, where the search ends.
    // Of items 0 and 1, the latter is nearer.
    EXPECT_EQ(pool.GetRecentItem({3, 0, 0}), items[1]) << "items 2 and 3 are not considered";
    EXPECT_EQ(pool.GetRecentItem({0.5f, 0, 0}), items[0]) << "a tie keeps the earlier item";

    // The search starts with item 0 as its first candidate without looking at its active flag.
    items[0]->sceneObject()->SetActive(false);
    EXPECT_EQ(pool.GetRecentItem({-1, 0, 0}), items[0]) << "item 0 counts, active or not";
}

TEST_F(ComponentPool, GetCenterItemIsTheMiddleItemInUse) {
    EXPECT_EQ(pool.GetCenterItem(), nullptr) << "an empty pool";
    Fill(5);
    // With lastIndex 4 the middle is index 2. After HideAll nothing is in use, and item 0 is given
    // instead of null.
    EXPECT_EQ(pool.GetCenterItem(), Items()[2]);
    pool.HideAll();
    EXPECT_EQ(pool.GetCenterItem(), Items()[0]);
}

TEST_F(ComponentPool, NegativeIndexesAndAMissingTemplateGiveNone) {
    Fill(2);
    EXPECT_EQ(pool.GetItem(-1, true), nullptr);
    EXPECT_EQ(pool.GetItemSafe(-1), nullptr);
    // A negative count is ignored and does not hide everything; HideAll is the call for that.
    pool.HideAfter(-1);
    EXPECT_EQ(pool.lastIndex, 1);
    EXPECT_EQ(pool.Count(), 2);

    // Has no item01. The request logs an error that names the component type, and must leave the
    // list and lastIndex untouched.
    QvTool::ComponentPool<Tile> empty;
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(empty.GetItem(0, true), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "no template (item01) is set"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Tests.PoolTile"));
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.lastIndex, -1);
}

TEST_F(ComponentPool, AnItemDestroyedFromOutsideIsForgotten) {
    Fill(4);
    const std::vector<Tile*> items = Items();

    // The pool is not told about this. It has to notice the dead item by itself, close the gap and
    // lower lastIndex from 3 to 2.
    Engine::DestroyImmediate(items[1]->sceneObject());

    EXPECT_EQ(pool.GetItemSafe(1), items[2]) << "the items behind it move down";
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.lastIndex, 2);
    // No spare is left behind lastIndex 2 in a list of three, so the pool must make a new clone.
    EXPECT_EQ(pool.GetNextItem(true)->sceneObject()->name, "Tile(Clone)");
    EXPECT_EQ(pool.Count(), 4);
}

TEST_F(ComponentPool, AClonedOwnerGetsAnEmptyPoolOfItsOwnTemplate) {
    Engine::TypeRegistry::Register<TileBoard>();
    TileBoard* owner = board->AddComponent<TileBoard>();
    // The template is a child of the board, so cloning the board clones the template too, and the
    // copied pool must point at that clone.
    owner->tiles.item01 = tmpl;
    owner->tiles.SetUseSource(false);
    // Gives the original two clones and lastIndex 1, so the empty list of the copy cannot be a
    // mere coincidence.
    owner->tiles.GetItem(1, true);

    TileBoard* copy = Engine::Instantiate(*owner);

    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->tiles.item01);
    EXPECT_NE(copy->tiles.item01.Get(), tmpl);
    EXPECT_EQ(copy->tiles.item01->transform()->parent(), copy->transform()) << "the template is the copy's own";
    EXPECT_FALSE(copy->tiles.useSource);
    EXPECT_EQ(copy->tiles.Count(), 0) << "the items stay with the pool that made them";
    EXPECT_EQ(copy->tiles.lastIndex, -1);
}
