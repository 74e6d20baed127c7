/*
 * Exercises the scene singleton: how an instance gets registered, by its own Awake or by an
 * earlier instance() call that finds it, and what happens to duplicate, missing and destroyed
 * instances. Init has to run once per registered instance, whichever way comes first. Manager
 * counts those runs in a static, and EarlyCaller forces the access that comes before the manager's
 * Awake.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/SceneManager.h"
#include "QvTools/Common/Singleton/Singleton.h"
#include "QvTools/QvToolsTest.h"

using Engine::LogType;
using Engine::SceneObject;

namespace {

class Manager : public QvTool::Singleton<Manager> {
    ENGINE_TYPE(Manager, "Tests.Manager", QvTool::Singleton<Manager>)
public:
    static inline int inits = 0;
    static inline bool keep = false;

    bool IsDontDestroy() override { return keep; }

protected:
    void Init() override { ++inits; }
};

// Reaches the manager from its own Awake, as a controller woken before the manager would.
class EarlyCaller : public Engine::Behaviour {
    ENGINE_TYPE(EarlyCaller, "Tests.EarlyCaller", Engine::Behaviour)
public:
    Engine::Ref<Manager> found;

protected:
    void Awake() override { found = Manager::instance(); }
};

class Singleton : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        // Statics outlive a test, so the count and flag from the one before have to be cleared.
        Manager::inits = 0;
        Manager::keep = false;
    }
};

}  // namespace

TEST_F(Singleton, AccessFromAnEarlierAwakeFindsTheManagerAndInitsItOnce) {
    Engine::Debug::ScopedCapture log;
    SceneObject* object = SceneObject::Create("Managers");
    // While the object is inactive no Awake runs. Switching it on later wakes the components in
    // the order they were added, so the caller asks for the manager before the manager's own
    // Awake.
    object->SetActive(false);
    auto* caller = object->AddComponent<EarlyCaller>();
    auto* manager = object->AddComponent<Manager>();

    object->SetActive(true);

    EXPECT_TRUE(caller->found == manager);
    EXPECT_TRUE(manager->isInit);
    EXPECT_EQ(Manager::inits, 1) << "the manager's own Awake must not run Init again";
    EXPECT_EQ(Manager::instance(), manager);
    EXPECT_TRUE(log.records().empty());
}

TEST_F(Singleton, DuplicateLogsAndSwitchesItsOwnObjectOff) {
    auto* first = SceneObject::Create("First")->AddComponent<Manager>();
    Engine::Debug::ScopedCapture log;
    SceneObject* second = SceneObject::Create("Second");
    // The object is active, so Awake runs inside AddComponent and finds First already registered.
    // The duplicate does not reach Init, and the count stays at one.
    Engine::Ref<Manager> duplicate = second->AddComponent<Manager>();

    EXPECT_EQ(Manager::instance(), first);
    EXPECT_EQ(Manager::inits, 1);
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].type, LogType::Error);
    EXPECT_EQ(log.records()[0].text, " multi-singleton in scene!!! - Manager");
    EXPECT_TRUE(log.records()[0].context == second);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(duplicate) << "deactivated, not destroyed";
}

TEST_F(Singleton, HasInstanceNeitherSearchesNorLogs) {
    Engine::Debug::ScopedCapture log;
    SceneObject* object = SceneObject::Create("Managers");
    object->SetActive(false);
    object->AddComponent<Manager>();

    // An inactive manager exists, yet it is not looked for; it counts only after its Awake has
    // registered it.
    EXPECT_FALSE(Manager::HasInstance());
    object->SetActive(true);
    EXPECT_TRUE(Manager::HasInstance());
    EXPECT_TRUE(log.records().empty());
}

TEST_F(Singleton, MissingManagerLogsOnEveryAccessAndGivesNone) {
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_EQ(Manager::instance(), nullptr);

    ASSERT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_EQ(log.records()[0].text, "Tests.Manager - instance is null");
    EXPECT_EQ(log.records().size(), 2u);
}

TEST_F(Singleton, DestroyedInstanceIsForgottenAndTheNextOneTakesOver) {
    // Awake has registered Old before it is destroyed. A stale entry would turn New into a
    // duplicate, and its Init would not run.
    Engine::DestroyImmediate(SceneObject::Create("Old")->AddComponent<Manager>()->sceneObject());
    EXPECT_FALSE(Manager::HasInstance());

    Engine::Debug::ScopedCapture log;
    auto* fresh = SceneObject::Create("New")->AddComponent<Manager>();

    EXPECT_EQ(Manager::instance(), fresh);
    EXPECT_EQ(Manager::inits, 2);
    EXPECT_TRUE(log.records().empty());
}

TEST_F(Singleton, KeptInstanceSurvivesItsSceneWhetherWokenOrFound) {
    Manager::keep = true;
    for (bool foundFirst : {false, true}) {
        SCOPED_TRACE(foundFirst ? "found by instance()" : "woken first");
        Engine::Scene level = Engine::SceneManager::CreateScene("Level");
        // Create puts new objects into the active scene, so the manager starts in the scene that
        // is unloaded below.
        Engine::SceneManager::SetActiveScene(level);
        SceneObject* object = SceneObject::Create("Managers");
        object->SetActive(false);
        if (foundFirst) object->AddComponent<EarlyCaller>();
        Engine::Ref<Manager> manager = object->AddComponent<Manager>();
        object->SetActive(true);

        Engine::SceneManager::UnloadScene(level);

        ASSERT_TRUE(manager);
        EXPECT_EQ(manager->sceneObject()->scene().name(), Engine::SceneManager::kDontDestroyOnLoadName);
        // The kept manager would still be registered in the second round and make the new one a
        // duplicate.
        Engine::DestroyImmediate(manager->sceneObject());
    }
}
