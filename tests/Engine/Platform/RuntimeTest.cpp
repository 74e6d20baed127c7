#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/HookRecorder.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/BuildList.h"
#include "Engine/Scene/SceneManager.h"

namespace {

class Runtime : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        Engine::TypeRegistry::Register<HookRecorder>();
    }
    AssetFolder assets;
};

}  // namespace

TEST_F(Runtime, StartsOnBuildIndexZeroAwakeBeforeTheFirstFrame) {
    assets.Write("Scenes/BuildList.json", R"({"scenes": ["Launch", "Game"]})");
    assets.Write("Scenes/Launch.scene.json", R"({"roots": [{"name": "L", "components": [{"type": "Tests.HookRecorder"}]}]})");

    Engine::Runtime::StartFirstScene();

    Engine::Scene active = Engine::SceneManager::GetActiveScene();
    EXPECT_EQ(active.name(), "Launch");
    EXPECT_EQ(active.buildIndex(), 0);
    EXPECT_EQ(HookRecorder::calls, (std::vector<std::string>{"L.Awake", "L.OnEnable"}));
}

TEST_F(Runtime, StartsOnAnEmptySceneWhenTheBuildListIsBroken) {
    assets.Write("Scenes/BuildList.json", R"({"scenes": ["Launch")");
    Engine::Debug::ScopedCapture log;

    Engine::Runtime::StartFirstScene();

    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Assets/Scenes/BuildList.json: invalid JSON"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "build index 0 is not in the build list"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), Engine::Runtime::kStartSceneName);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
}
