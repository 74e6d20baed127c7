/*
 * Tests a pool that is found by name and hands out inactive objects again before it makes new
 * ones. A pool enters its name in the static Pools table, through which the static Spawn finds it,
 * and takes it out when destroyed. Objects return to the pool simply by being switched off.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Pool/ActivePool.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;

namespace {

class ActivePool : public QvToolsLogTest {
protected:
    // The object is inactive while the fields are set, so the pool has its name and template by
    // the time it is switched on.
    static QvTool::ActivePool* Pool(const std::string& name, SceneObject* tmpl) {
        SceneObject* object = SceneObject::Create("Pool");
        object->SetActive(false);
        auto* pool = object->AddComponent<QvTool::ActivePool>();
        pool->poolName = name;
        pool->template_ = tmpl;
        object->SetActive(true);
        return pool;
    }
};

TEST_F(ActivePool, SpawnReusesTheFirstInactiveObjectElseMakesOneUnderTheParent) {
    SceneObject* tmpl = SceneObject::Create("Ball");
    QvTool::ActivePool* pool = Pool("Balls", tmpl);
    SceneObject* a = QvTool::ActivePool::Spawn("Balls");
    SceneObject* b = QvTool::ActivePool::Spawn("Balls");
    SceneObject* c = QvTool::ActivePool::Spawn("Balls");
    ASSERT_NE(a, b);
    EXPECT_EQ(b->transform()->parent(), pool->transform());
    // c is switched off before a, yet a was created first and must be the one reused.
    c->SetActive(false);
    a->SetActive(false);
    EXPECT_EQ(pool->Spawn(), a) << "creation order, not return order";
    // Now a and b are active and c is gone, so a fourth object has to be made.
    Engine::DestroyImmediate(c);
    SceneObject* d = pool->Spawn();
    EXPECT_EQ(pool->goList.size(), 4u) << "a destroyed object stays listed and is skipped";
    EXPECT_TRUE(d->activeSelf());

    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    pool->defaultParent = elsewhere;
    EXPECT_EQ(pool->Spawn()->transform()->parent(), elsewhere->transform());
    EXPECT_EQ(QvTool::ActivePool::Spawn("Nobody"), nullptr);
    EXPECT_TRUE(infos.empty()) << "an unknown name is silent";
}

TEST_F(ActivePool, ADuplicateNameIsRefusedWithTwoErrorsAndRemovingItKeepsTheFirst) {
    SceneObject* tmpl = SceneObject::Create("Ball");
    QvTool::ActivePool* first = Pool("Balls", tmpl);
    QvTool::ActivePool* second = Pool("Balls", tmpl);
    EXPECT_EQ(errors, (std::vector<std::string>{"already contains this pool,The old Pool:", "The new Pool:"}));
    // The refused pool shares its name with the first, so its removal must not take the first
    // one's entry along.
    Engine::DestroyImmediate(second->sceneObject());
    EXPECT_EQ(QvTool::ActivePool::Pools["Balls"].Get(), first);

    // With the table emptied, the first pool no longer finds its own name when it is destroyed and
    // logs that.
    QvTool::ActivePool::Pools.clear();
    Engine::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(infos, std::vector<std::string>{"Remove Pool is Failed, don't find Pool name is Balls"});
}

TEST_F(ActivePool, APoolWithoutATemplateLogsAnErrorAndGivesNone) {
    QvTool::ActivePool* pool = Pool("Nothing", nullptr);
    EXPECT_EQ(pool->Spawn(), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(pool->goList.empty());
}

}  // namespace
