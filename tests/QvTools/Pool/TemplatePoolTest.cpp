/*
 * Exercises pools that clone a template and are found by name, either through the static
 * _TemplatePool calls or through a spawner that keeps one current object. A spawned object stays
 * in its pool's curSpawnObjs until it is returned or destroyed, and the object returned last goes
 * out first. Calls that cannot be served answer with null or do nothing, and the tests read the
 * reason from the collected infos and errors lines.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Pool/TemplateObj.h"
#include "QvTools/Pool/TemplatePool.h"
#include "QvTools/Pool/TemplatePool_Random.h"
#include "QvTools/Pool/TemplateSpawner.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;
using Engine::Vector3;

namespace {

class TemplatePool : public QvToolsLogTest {
protected:

    // The template itself is inactive, yet spawned objects are expected to be active, so the pool
    // has to switch its clones on.
    static SceneObject* Template(const char* name) {
        SceneObject* tmpl = SceneObject::Create(name);
        tmpl->SetActive(false);
        return tmpl;
    }
    // Named before it wakes, as data would name it.
    static QvTool::TemplatePool* Pool(const std::string& name, SceneObject* tmpl) {
        SceneObject* object = SceneObject::Create("Pool " + name);
        object->SetActive(false);
        auto* pool = object->AddComponent<QvTool::TemplatePool>();
        pool->poolName = name;
        pool->template_ = tmpl;
        // Waking registers the pool under poolName. If the name is already taken, a line is logged
        // at this point and the earlier pool keeps the entry.
        object->SetActive(true);
        return pool;
    }
    static QvTool::TemplateSpawner* Spawner(const std::string& name, bool setToChild) {
        SceneObject* object = SceneObject::Create("Spawner");
        object->SetActive(false);
        auto* spawner = object->AddComponent<QvTool::TemplateSpawner>();
        spawner->poolName = name;
        // With this set, Spawn parents the object to the spawner.
        spawner->setToChild = setToChild;
        object->SetActive(true);
        return spawner;
    }
};

TEST_F(TemplatePool, ASpawnerReusesOneObjectAndEachReturnPutsItBackUnderThePool) {
    QvTool::TemplatePool* pool = Pool("Coins", Template("Coin"));
    QvTool::TemplateSpawner* spawner = Spawner("Coins", true);
    // A scale other than 1 shows whether the return resets the object: at local scale 1 under this
    // spawner its world scale is 2, and a return that kept the world size would leave it at 2
    // under the pool.
    spawner->transform()->SetLocalScale(Vector3(2, 2, 2));
    QvTool::TemplateObj* first = nullptr;
    for (int round = 0; round < 3; ++round) {
        QvTool::TemplateObj* obj = spawner->Spawn();
        ASSERT_NE(obj, nullptr);
        if (!first) first = obj;
        EXPECT_EQ(obj, first) << "round " << round;
        EXPECT_TRUE(obj->sceneObject()->activeSelf());
        EXPECT_EQ(obj->transform()->parent(), spawner->transform());
        EXPECT_EQ(obj->pool.Get(), pool);

        spawner->Despawn();
        EXPECT_FALSE(obj->sceneObject()->activeSelf());
        EXPECT_EQ(obj->transform()->parent(), pool->transform());
        EXPECT_EQ(obj->transform()->localScale(), Vector3(1, 1, 1));
        // A return cuts both links, from the object to its pool and from the spawner to its
        // current object.
        EXPECT_EQ(obj->pool.Get(), nullptr);
        EXPECT_FALSE(spawner->curObj);
    }
    // The template stands outside the pool, so the single child is the clone that served all three
    // rounds.
    EXPECT_EQ(pool->transform()->childCount(), 1) << "one object made";
}

TEST_F(TemplatePool, AnObjectDestroyedByOtherCodeLeavesTheInUseList) {
    QvTool::TemplatePool* pool = Pool("Bullets", Template("Bullet"));
    QvTool::TemplateObj* obj = QvTool::_TemplatePool::Spawn("Bullets");
    ASSERT_EQ(pool->curSpawnObjs.size(), 1u);
    // This bypasses Despawn, so the in-use list has to drop the entry because of the destruction
    // itself. The next Spawn must then give a live object, not the dead one.
    Engine::DestroyImmediate(obj->sceneObject());
    EXPECT_TRUE(pool->curSpawnObjs.empty());

    QvTool::TemplateObj* next = QvTool::_TemplatePool::Spawn("Bullets");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->sceneObject()->activeInHierarchy());
}

TEST_F(TemplatePool, TheFirstPoolOfANameKeepsItAndUnknownNamesAnswerNone) {
    SceneObject* tmpl = Template("Gem");
    QvTool::TemplatePool* first = Pool("Gems", tmpl);
    QvTool::TemplatePool* second = Pool("Gems", tmpl);
    EXPECT_EQ(infos, std::vector<std::string>{"--- PrefabPool already exist pool Gems"});
    // Destroying the pool that lost the name must not remove the entry, which belongs to the first
    // pool.
    Engine::DestroyImmediate(second->sceneObject());
    EXPECT_EQ(QvTool::_TemplatePool::DictPool["Gems"].Get(), first);
    EXPECT_EQ(QvTool::_TemplatePool::GetTemplate("Gems"), tmpl);

    infos.clear();
    EXPECT_EQ(QvTool::_TemplatePool::Spawn("Nothing"), nullptr);
    QvTool::TemplateSpawner* spawner = Spawner("Nothing", false);
    EXPECT_EQ(spawner->Spawn(), nullptr);
    EXPECT_FALSE(spawner->curObj);
    QvTool::_TemplatePool::DespawnAll("Nothing");
    QvTool::TemplateSpawner::SpawnAll("Nobody");
    // The first two lines come from the direct Spawn and from the spawner's Spawn, which reports
    // the same way. DespawnAll has its own wording, and SpawnAll looks for spawners, not pools.
    EXPECT_EQ(infos, (std::vector<std::string>{"Don't found Pool of name Nothing", "Don't found Pool of name Nothing",
                                               "Dont found pool name of Nothing", "Don't found spawner name of Nobody"}));
}

TEST_F(TemplatePool, DespawnAllLeavesObjectsActiveWhereTheyAreAndTheLastPushedComesBackFirst) {
    QvTool::TemplatePool* pool = Pool("Fish", Template("Fish"));
    SceneObject* bowl = SceneObject::Create("Bowl");
    QvTool::TemplateObj* a = QvTool::_TemplatePool::Spawn("Fish");
    QvTool::TemplateObj* b = QvTool::_TemplatePool::Spawn("Fish");
    a->transform()->SetParent(bowl->transform());
    // Only the bookkeeping changes: the list is emptied, but nothing is switched off or moved back
    // under the pool, so a stays active in the bowl.
    QvTool::_TemplatePool::DespawnAll("Fish");
    EXPECT_TRUE(pool->curSpawnObjs.empty());
    EXPECT_TRUE(a->sceneObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), bowl->transform());
    // The objects went back in the order a, b, so b comes out before a.
    EXPECT_EQ(QvTool::_TemplatePool::Spawn("Fish"), b);
    EXPECT_EQ(QvTool::_TemplatePool::Spawn("Fish"), a);

    infos.clear();
    a->Despawn(false);
    // A second return of the same object, made on the pool directly, is answered with log lines
    // only.
    pool->_Despawn(a, false);
    EXPECT_EQ(infos, (std::vector<std::string>{"--- PrefabPool already exist obj :Fish(Clone) (QvTool.TemplateObj)",
                                               "--- PrefabPool not exist obj :Fish(Clone) (QvTool.TemplateObj)"}));
}

TEST_F(TemplatePool, ARandomPoolWithoutRepeatsStartsWithTheSecondTemplateAndAlternates) {
    SceneObject* a = Template("A");
    SceneObject* b = Template("B");
    SceneObject* object = SceneObject::Create("Pool");
    // Built by hand because Pool() adds the plain component; the order is the same, with the
    // fields filled before waking.
    object->SetActive(false);
    auto* pool = object->AddComponent<QvTool::TemplatePool_Random>();
    pool->poolName = "Letters";
    pool->templates = {a, b};
    object->SetActive(true);
    std::vector<std::string> made;
    // Nothing is returned between the calls, so each one makes a new clone whose name tells which
    // template was picked. With two templates and no repeats there is one choice left each time:
    // after B only A, after A only B.
    for (int i = 0; i < 5; ++i) made.push_back(QvTool::_TemplatePool::Spawn("Letters")->name());
    EXPECT_EQ(made, (std::vector<std::string>{"B(Clone)", "A(Clone)", "B(Clone)", "A(Clone)", "B(Clone)"}));
}

TEST_F(TemplatePool, APoolWithoutATemplateLogsAnErrorAndHandsOutNothing) {
    QvTool::TemplatePool* plain = Pool("Empty", nullptr);
    SceneObject* object = SceneObject::Create("Random");
    object->SetActive(false);
    object->AddComponent<QvTool::TemplatePool_Random>()->poolName = "EmptyRandom";
    object->SetActive(true);
    QvTool::TemplateSpawner* spawner = Spawner("Empty", true);

    EXPECT_EQ(spawner->Spawn(), nullptr);
    EXPECT_EQ(QvTool::_TemplatePool::Spawn("EmptyRandom"), nullptr);
    // One error for each pool, the plain one and the random one.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(plain->curSpawnObjs.empty());
    // Despawn after a failed Spawn has no object to return and must cope with that.
    spawner->Despawn();
}

}  // namespace
