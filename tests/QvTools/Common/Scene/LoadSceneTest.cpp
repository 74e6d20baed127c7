/*
 * Runs the timed scene loader frame by frame and checks which scene is active before and after the
 * load is due. Each test writes the loader's JSON fields into Launch, opens it with Start() and
 * steps the frame loop, so WriteLaunch has to come before Start(). The log tells a load that
 * happened from one that was refused.
 */
#include "QvTools/Common/Scene/LoadScene.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"
#include "QvTools/Common/Scene/SceneTest.h"

using Engine::LogType;

namespace {

class LoadScene : public SceneTest {};

}  // namespace

// Start runs in frame 1, so a wait of d seconds at 60 Hz ends in frame 1 + 60 d.
TEST_F(LoadScene, DefaultsOpenGameTwoSecondsOfGameTimeAfterStart) {
    WriteLaunch(R"([{"type": "QvTool.LoadScene"}])");
    Engine::Debug::ScopedCapture log;
    Start();

    // Two seconds are 120 frames, so the wait ends in frame 1 + 120 = 121 and frame 120 must still
    // show Launch.
    Frames(120);
    EXPECT_EQ(ActiveScene(), "Launch");
    Frames(1);

    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1) << "a single load replaces the start-up scene";
    EXPECT_EQ(Engine::FindObjectOfType<QvTool::LoadScene>(), nullptr) << "the loader went with its scene";
    EXPECT_TRUE(log.Contains(LogType::Log, "LoadScene: loading scene 'Game'"));
    EXPECT_EQ(log.Count(LogType::Log), 1u);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(LoadScene, FieldsChooseTheSceneAndTheDelay) {
    // useSceneIndex decides which field counts: index 3 opens Extra although the name says Game,
    // and without it the name wins over index 2. The index defaults to 1, which is Level. A delay
    // of 0.5 gives 1 + 30 = 31, but a delay of 0 still takes one frame more and loads in frame 2.
    const struct {
        const char* fields;
        const char* opened;
        int frame;  ///< the frame whose end loads it
    } cases[] = {
        {R"("useSceneIndex": true)", "Level", 121},
        {R"("useSceneIndex": true, "sceneIndex": 3, "sceneName": "Game")", "Extra", 121},
        {R"("sceneName": "Extra", "sceneIndex": 2)", "Extra", 121},
        {R"("startDelayTime": 0.5)", "Game", 31},
        {R"("startDelayTime": 0)", "Game", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        WriteLaunch(R"([{"type": "QvTool.LoadScene", )" + std::string(c.fields) + "}]");
        Start();
        Frames(c.frame - 1);
        EXPECT_EQ(ActiveScene(), "Launch");
        Frames(1);
        EXPECT_EQ(ActiveScene(), c.opened);
        // Back to no scenes and a fresh frame count, so that Start runs in frame 1 for the next
        // case as well.
        Engine::SceneManager::DestroyAllScenes();
        Engine::FrameLoop::Reset();
    }
}

TEST_F(LoadScene, WithoutLoadOnStartItWaitsForDoLoad) {
    WriteLaunch(R"([{"type": "QvTool.LoadScene", "loadOnStart": false}])");
    Start();
    Frames(300);
    EXPECT_EQ(ActiveScene(), "Launch");

    Engine::FindObjectOfType<QvTool::LoadScene>()->DoLoad();
    EXPECT_EQ(ActiveScene(), "Launch") << "the load is carried out at the end of the frame";
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Game");
}

TEST_F(LoadScene, StoppedGameTimeHoldsTheLoad) {
    WriteLaunch(R"([{"type": "QvTool.LoadScene"}])");
    Start();
    Engine::Time::timeScale = 0;
    // Ten seconds' worth of frames, five times the default delay.
    Frames(600);
    EXPECT_EQ(ActiveScene(), "Launch");
}

TEST_F(LoadScene, ASceneTheBuildLacksIsReportedAndNothingLoads) {
    WriteLaunch(R"([{"type": "QvTool.LoadScene", "sceneName": "Nowhere", "startDelayTime": 0}])");
    Engine::Debug::ScopedCapture log;
    Start();
    Frames(3);

    EXPECT_EQ(ActiveScene(), "Launch");
    EXPECT_TRUE(log.Contains(LogType::Error, "'Nowhere'"));
    EXPECT_EQ(log.Count(LogType::Log), 0u) << "no load line for a load that did not happen";
}
