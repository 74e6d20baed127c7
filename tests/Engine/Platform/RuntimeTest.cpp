/*
 * Starts the engine without a window on throwaway scenes and checks which scene it starts in, how
 * many frames it runs and what it draws. RunHeadless writes an empty first scene and hands Run a
 * callback that adds a camera and a ClickPainter. A script then supplies waits, clicks and
 * screenshots, and the tests read the frame counter and the PNGs once Run has returned. The
 * counter is static, so it has to be set back to 0 before each run that is measured.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/HookRecorder.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Image/ImageCodec.h"
#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/BuildList.h"
#include "Engine/Scene/SceneManager.h"

namespace {

// Counts frames, and turns its camera's background red at the first left click.
class ClickPainter : public Engine::Behaviour {
    ENGINE_TYPE(ClickPainter, "Tests.ClickPainter", Engine::Behaviour)
public:
    // Static, because the component is created inside Run and the test reads the results after Run
    // has returned.
    static inline int updates = 0;
    static inline Engine::Vector3 clickedAt;

protected:
    void Update() override {
        // Counted before the early return, so frames without a click count too.
        ++updates;
        if (!Engine::Input::GetMouseButtonDown(0)) return;
        clickedAt = Engine::Input::mousePosition();
        // Needs a Camera on the same object, which is why RunHeadless adds both to one.
        GetComponent<Engine::Camera>()->backgroundColor = Engine::Color(1, 0, 0, 1);
    }
};

class Runtime : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        // Scene files name components by a type string, so the types are registered before a test
        // loads a scene that uses one.
        Engine::TypeRegistry::Register<HookRecorder>();
        Engine::TypeRegistry::Register<ClickPainter>();
        ClickPainter::updates = 0;
        std::filesystem::create_directories(scratch);
    }
    void TearDown() override {
        // The pipeline and the screen are reached through static calls and outlive the fixture.
        // TearDown also runs after a failed test, so the next one does not inherit them.
        Engine::RenderPipeline::Uninstall();
        Engine::Screen::Reset();
        RecorderTest::TearDown();
        std::filesystem::remove_all(scratch);
    }

    // A headless run of an empty first scene with a blue camera and a ClickPainter on it.
    int RunHeadless(Engine::LaunchSettings settings, const std::string& script) {
        assets.Write("Scenes/BuildList.json", R"({"scenes": ["Empty"]})");
        assets.Write("Scenes/Empty.scene.json", R"({"roots": []})");
        // settings is passed by value, so these changes do not reach the caller's copy. The
        // folders are set here in every case, while size, frame count and screenshot stay as the
        // test gave them.
        settings.headless = true;
        settings.assetsDir = assets.root.string();
        settings.dataDir = (scratch / "data").string();
        // Without a script the setting is left alone, and the frame count has to end the run.
        if (!script.empty()) {
            settings.script = (scratch / "run.txt").string();
            // The temporary stream closes at the end of the statement, so the whole script is on
            // disk before Run starts.
            std::ofstream(settings.script) << script;
        }
        // The scene file has no roots, so this callback supplies the test's only camera and its
        // counter.
        return Engine::Runtime::Run(settings, [] {
            Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
            object->AddComponent<Engine::Camera>()->backgroundColor = Engine::Color(0, 0, 1, 1);
            object->AddComponent<ClickPainter>();
        });
    }

    // The colour of a PNG's centre pixel, and its size.
    static Engine::Color32 Centre(const std::filesystem::path& png, int& width, int& height) {
        std::vector<Engine::Color32> pixels;
        if (!Engine::ImageCodec::ReadPng(png.string(), width, height, pixels)) return {};
        // Pixels lie row by row: an image of 40 by 30 gives 15 * 40 + 20 = 620.
        return pixels[(height / 2) * width + width / 2];
    }

    AssetFolder assets;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("rulo-runtime-" + std::to_string(getpid()));
};

}  // namespace

TEST_F(Runtime, StartsOnBuildIndexZeroAwakeBeforeTheFirstFrame) {
    assets.Write("Scenes/BuildList.json", R"({"scenes": ["Launch", "Game"]})");
    assets.Write("Scenes/Launch.scene.json", R"({"roots": [{"name": "L", "components": [{"type": "Tests.HookRecorder"}]}]})");

    // Called directly rather than through Run, so no frame has passed. The recorded calls must be
    // exactly Awake and OnEnable, with no Start or Update yet.
    Engine::Runtime::StartFirstScene();

    Engine::Scene active = Engine::SceneManager::GetActiveScene();
    EXPECT_EQ(active.name(), "Launch");
    EXPECT_EQ(active.buildIndex(), 0);
    EXPECT_EQ(HookRecorder::calls, (std::vector<std::string>{"L.Awake", "L.OnEnable"}));
}

TEST_F(Runtime, StartsOnAnEmptySceneWhenTheBuildListIsBroken) {
    // The JSON stops before its closing brackets. That causes two errors, one for the file and one
    // for build index 0, which an unreadable list cannot provide; the engine still ends up with
    // one usable scene.
    assets.Write("Scenes/BuildList.json", R"({"scenes": ["Launch")");
    Engine::Debug::ScopedCapture log;

    Engine::Runtime::StartFirstScene();

    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Assets/Scenes/BuildList.json: invalid JSON"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "build index 0 is not in the build list"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), Engine::Runtime::kStartSceneName);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
}

TEST_F(Runtime, ScriptedHeadlessRunEndsWithItsScriptAndWritesScreenshots) {
    Engine::LaunchSettings settings;
    settings.width = 40;
    settings.height = 30;
    settings.screenshot = (scratch / "end.png").string();
    // A screenshot and a one-frame wait each take one frame and a click takes two, which adds up
    // to the 6 updates expected below. The first picture is taken before the click and the second
    // after it, so they must differ in colour.
    const std::string script = "screenshot " + (scratch / "early.png").string() + "\nwait 1\nclick 10 5\nwait 1\n" +
                               "screenshot " + (scratch / "late.png").string() + "\n";
    Engine::Debug::ScopedCapture log;

    EXPECT_EQ(RunHeadless(settings, script), 0);

    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(ClickPainter::updates, 6) << "1 + 1 + 2 + 1 + 1 frames";
    EXPECT_EQ(ClickPainter::clickedAt, Engine::Vector3(10, 5, 0));
    int width = 0;
    int height = 0;
    EXPECT_EQ(Centre(scratch / "early.png", width, height), Engine::Color32(0, 0, 255, 255));
    EXPECT_EQ(Centre(scratch / "late.png", width, height), Engine::Color32(255, 0, 0, 255));
    // This picture comes from the screenshot setting, not the script, and shows the state at the
    // end of the run. Centre overwrites width and height on each call, so the size checks that
    // follow are about this file.
    EXPECT_EQ(Centre(scratch / "end.png", width, height), Engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 30);
}

TEST_F(Runtime, FrameBudgetAndScriptEndTheRunWhicheverIsLater) {
    struct Case {
        int frames;
        const char* script;
        int updates;
    };
    // A frame count of -1 sets no budget. With 10 frames and a two-frame click the budget is
    // later, while with 1 frame and "wait 4" the script is. Half a second at the default step of
    // 1/60 s is 30 frames. quit uses a frame of its own, 2 + 1 = 3, and a bad line ends the script
    // where it stands, after 2; neither reaches the long wait.
    const Case cases[] = {
        {3, "", 3},
        {10, "click 1 1\n", 10},
        {1, "wait 4\n", 4},
        {-1, "wait 0.5s\n", 30},
        {-1, "wait 2\nquit\nwait 100\n", 3},
        {-1, "wait 2\nbad line\nwait 100\n", 2},
    };
    for (const Case& c : cases) {
        ClickPainter::updates = 0;
        Engine::LaunchSettings settings;
        settings.frames = c.frames;
        Engine::Debug::ScopedCapture log;
        // The exit code is 0 in every row, even for the script with a line that cannot be
        // understood.
        EXPECT_EQ(RunHeadless(settings, c.script), 0) << c.script;
        EXPECT_EQ(ClickPainter::updates, c.updates) << c.frames << " frames, script: " << c.script;
        // Application keeps static state, so it is cleared before the next row starts the engine
        // again in the same process.
        Engine::Application::Reset();
    }
}
