/*
 * Puts a pool of switch-off-able items through its get, hide and destroy calls and checks the
 * order of curList together with lastIndex, the index of the last item in use. Items in use fill
 * the front of the list and spares lie behind them. The tests therefore copy the order before a
 * change and compare the list with that copy afterwards.
 */
#include "QvTools/Pool/DeactivePool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Instantiate.h"
#include "QvTools/QvToolsTest.h"

using Engine::LogType;
using Engine::SceneObject;
using QvTool::DeactivePoolItem;

class DeactivePool : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        list = SceneObject::Create("List");
        SceneObject* row = SceneObject::Create("Row");
        row->transform()->SetParent(list->transform(), false);
        tmpl = row->AddComponent<DeactivePoolItem>();
        pool.item01 = tmpl;
    }

    void Fill(int n) {
        // Indices are asked for in rising order, so Fill(5) leaves five items in use and lastIndex
        // at 4.
        for (int i = 0; i < n; ++i) pool.GetItem(i, true);
    }

    std::vector<DeactivePoolItem*> Items() const {
        std::vector<DeactivePoolItem*> items;
        for (const auto& ref : pool.curList) items.push_back(ref.Get());
        return items;
    }

    SceneObject* list = nullptr;
    DeactivePoolItem* tmpl = nullptr;
    QvTool::DeactivePool pool;
};

TEST_F(DeactivePool, TheTemplateIsNeverAnItem) {
    ASSERT_TRUE(pool.useSource);

    DeactivePoolItem* first = pool.GetItem(0, true);

    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, tmpl);
    EXPECT_EQ(pool.IndexOf(tmpl), -1);
    EXPECT_EQ(first->pool, &pool);
    EXPECT_EQ(tmpl->pool, nullptr);
}

TEST_F(DeactivePool, SwitchingAnItemOffMovesItToTheSpareEnd) {
    Fill(5);
    const std::vector<DeactivePoolItem*> before = Items();

    before[1]->sceneObject()->SetActive(false);

    // Item 1 goes behind item 4 and the others close up. With lastIndex down from 4 to 3, the next
    // item handed out is the one at index 4, which is the spare just moved.
    EXPECT_EQ(Items(), (std::vector<DeactivePoolItem*>{before[0], before[2], before[3], before[4], before[1]}));
    EXPECT_EQ(pool.lastIndex, 3);
    EXPECT_EQ(pool.GetNextItem(true), before[1]);
    EXPECT_TRUE(before[1]->sceneObject()->activeSelf());
}

TEST_F(DeactivePool, ThePoolsOwnSwitchingOffIsNotHandedBackTwice) {
    Fill(5);
    const std::vector<DeactivePoolItem*> before = Items();
    Engine::Debug::ScopedCapture log;

    pool.HideLastItem();
    EXPECT_EQ(pool.lastIndex, 3);
    pool.HideItem(before[0]);
    EXPECT_EQ(pool.lastIndex, 2);
    EXPECT_EQ(Items(), (std::vector<DeactivePoolItem*>{before[1], before[2], before[3], before[4], before[0]}));
    // The bound is included: with lastIndex at 2, the item at index 2 is hidden too, leaving
    // indices 0 and 1 in use.
    pool.HideAfter(2);
    EXPECT_EQ(pool.lastIndex, 1);
    pool.DestroyItem(before[1]);
    EXPECT_EQ(pool.lastIndex, 0);
    pool.HideAll();
    EXPECT_EQ(Items(), (std::vector<DeactivePoolItem*>{before[2], before[3], before[4], before[0]}));
    pool.DestroyAll();

    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(log.Count(LogType::Log), 0u) << "no hand-back failed";
}

TEST_F(DeactivePool, AnItemThatOutlivesItsPoolBelongsToNone) {
    auto shortLived = std::make_unique<QvTool::DeactivePool>();
    shortLived->item01 = tmpl;
    DeactivePoolItem* item = shortLived->GetItem(0, true);

    // The item outlives the pool, so its back pointer has to be cleared here; switching it off
    // below would otherwise report to a destroyed pool.
    shortLived.reset();

    EXPECT_EQ(item->pool, nullptr);
    item->sceneObject()->SetActive(false);
    Engine::DestroyImmediate(item->sceneObject());
}
