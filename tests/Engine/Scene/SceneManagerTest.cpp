#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/HookRecorder.h"
#include "Engine/Scene/SceneManager.h"

using Engine::Scene;
using Engine::SceneObject;

namespace {

class SceneManager : public RecorderTest {};

}  // namespace

TEST_F(SceneManager, ActiveSceneIsMadeOnFirstUseAndScenesKeepLoadOrder) {
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 0);
    Scene untitled = Engine::SceneManager::GetActiveScene();
    EXPECT_EQ(untitled.name(), "Untitled");
    EXPECT_EQ(untitled.buildIndex(), -1);

    Scene game = Engine::SceneManager::CreateScene("Game");
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 2);
    EXPECT_TRUE(Engine::SceneManager::GetSceneAt(1) == game);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Game") == game);
    EXPECT_FALSE(Engine::SceneManager::GetSceneAt(2).IsValid());
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene() == untitled) << "a new scene does not take over";
    EXPECT_TRUE(Engine::SceneManager::SetActiveScene(game));
    EXPECT_TRUE(SceneObject::Create("Piece")->scene() == game);

    Engine::Debug::ScopedCapture log;
    EXPECT_FALSE(Engine::SceneManager::CreateScene("Game").IsValid());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "a scene named 'Game' already exists"));
}

TEST_F(SceneManager, UnloadDestroysItsObjectsWithTheirHooks) {
    Scene game = Engine::SceneManager::CreateScene("Game");
    Engine::SceneManager::SetActiveScene(game);
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<HookRecorder>();
    Engine::Ref<SceneObject> ref = a;
    Engine::SceneManager::CreateScene("Next");

    EXPECT_TRUE(Engine::SceneManager::UnloadScene(game));

    EXPECT_FALSE(ref);
    EXPECT_FALSE(game.IsValid());
    EXPECT_EQ(game.name(), "");
    EXPECT_EQ(game.rootCount(), 0);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(HookRecorder::calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
    Engine::Debug::ScopedCapture log;
    EXPECT_FALSE(Engine::SceneManager::UnloadScene(game));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(SceneManager, MoveAndKeepTakeWholeTrees) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child");
    child->transform()->SetParent(root->transform());
    Scene other = Engine::SceneManager::CreateScene("Other");

    Engine::Debug::ScopedCapture log;
    EXPECT_FALSE(Engine::SceneManager::MoveGameObjectToScene(child, other));
    EXPECT_TRUE(Engine::SceneManager::MoveGameObjectToScene(root, other));
    EXPECT_TRUE(child->scene() == other);

    Engine::SceneManager::DontDestroyOnLoad(child->transform());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "keeping 'Child' with its root 'Root'"));
    Scene keep = Engine::SceneManager::GetDontDestroyOnLoadScene();
    EXPECT_EQ(keep.name(), "DontDestroyOnLoad");
    EXPECT_TRUE(root->scene() == keep);
    EXPECT_TRUE(child->scene() == keep);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 2) << "the keep scene is not counted";
    EXPECT_EQ(SceneObject::Find("Root/Child"), child) << "searches look into the keep scene";
}

TEST_F(SceneManager, DestroyAllScenesEndsEverythingIncludingWhatTeardownCreates) {
    const auto live = Engine::Object::LiveCount();
    SceneObject* kept = SceneObject::Create("K");
    kept->AddComponent<HookRecorder>();
    Engine::SceneManager::DontDestroyOnLoad(kept);
    SceneObject::Create("A")->AddComponent<HookRecorder>();
    HookRecorder::actions["A.OnDestroy"] = [](HookRecorder&) { SceneObject::Create("Late")->AddComponent<HookRecorder>(); };

    Engine::SceneManager::DestroyAllScenes();

    EXPECT_EQ(Engine::Object::LiveCount(), live);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 0);
    EXPECT_FALSE(Engine::SceneManager::GetDontDestroyOnLoadScene().IsValid());
    const auto& calls = HookRecorder::calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "K.OnDestroy"), calls.end());
    EXPECT_EQ(calls.back(), "Late.OnDestroy");
}
