/*
 * Plays short scripts one frame at a time and checks what the engine's input state shows after a
 * frame. A test parses script text, hands the result to a player and runs frames, each one a 1/60
 * second step of the frame loop between the player's BeginFrame and EndFrame. A step with actions
 * lasts one frame and a wait lasts as long as it says, so the exact number of frames run decides
 * what a test may expect. Input, pads and the quit request are global, which is why the fixture
 * resets the input side before and after a test.
 */
#include "Engine/Platform/Script/InputScriptPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/EngineTest.h"
#include "Engine/Input/Gamepad.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Platform/Image/ImageCodec.h"
#include "Engine/Platform/Render/SoftwareRenderDevice.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"

namespace {

using Engine::Application;
using Engine::Color32;
using Engine::FrameLoop;
using Engine::Input;
using Engine::InputScript;
using Engine::KeyCode;
using Engine::RenderPipeline;
using Engine::Screen;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;
using Player = Engine::InputScriptPlayer;

// The fixture has the same name as the engine class it tests, so the tests reach that class
// through the alias Player.
class InputScriptPlayer : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Install();
        Input::Reset();
        Engine::InputSystem::Reset();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, with the engine fixture last.
        Engine::InputSystem::Reset();
        Input::Reset();
        EngineTest::TearDown();
    }

    // One frame as the runtime runs it.
    static void Frame(Player& player) {
        // The script's actions have to be handed over before the step for input to show them in
        // the same frame.
        player.BeginFrame();
        FrameLoop::Step(1.0 / 60.0);
        player.EndFrame();
    }

    // Frames until the player has finished; -1 when it has not after `limit`.
    static int PlayToEnd(Player& player, int limit = 1000) {
        // The check comes before the frame, so a script with no steps gives 0. The bound is
        // inclusive: a player that finishes on exactly frame `limit` still counts.
        for (int frames = 0; frames <= limit; ++frames) {
            if (player.finished()) return frames;
            Frame(player);
        }
        return -1;
    }
};


TEST_F(InputScriptPlayer, ClickPressesInOneFrameAndReleasesInTheNext) {
    // Four steps: press, release, key down, key up. The key line starts only after the click's
    // release has had its own frame.
    Player player(InputScript::Parse("click 10 20\nkey a\n", "t"));

    Frame(player);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    Frame(player);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame(player);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    Frame(player);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptPlayer, DragMovesOneStepPerFrameWithTheButtonHeld) {
    Player player(InputScript::Parse("drag 0 0 40 20 4\n", "t"));
    Frame(player);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The press takes the first frame at 0,0. The four moves then go 40/4 = 10 across and 20/4 = 5
    // up per frame, ending on 40,20, and the release needs a sixth frame.
    for (int i = 1; i <= 4; ++i) {
        Frame(player);
        EXPECT_EQ(Input::mousePosition(), Vector3(10.0f * i, 5.0f * i, 0)) << i;
        EXPECT_TRUE(Input::GetMouseButton(0)) << i;
    }
    Frame(player);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptPlayer, WaitsLastTheirFramesAndSeconds) {
    struct Case {
        const char* script;
        int frames;
    };
    // At 60 frames a second 0.5s is 30 frames. A click is 2 frames, so with wait 3 it makes 5. A
    // wait of 0.01s is shorter than a frame but still takes one, and the move after it makes 2.
    // Waits of zero add no frame.
    const Case cases[] = {
        {"", 0},
        {"wait 3", 3},
        {"click 1 1\nwait 3\n", 5},
        {"wait 0.5s", 30},
        {"wait 1s\nwait 1s", 120},
        {"wait 0.01s\nmove 1 1", 2},
        {"wait 2\nwait 0s\nwait 0", 2},
    };
    for (const Case& c : cases) {
        // All rows run inside one test, so the frame loop is reset by hand to give each row the
        // same start.
        FrameLoop::Reset();
        Player player(InputScript::Parse(c.script, "t"));
        EXPECT_EQ(PlayToEnd(player), c.frames) << c.script;
    }
}

TEST_F(InputScriptPlayer, QuitAsksAfterTheWaitsBeforeIt) {
    Player player(InputScript::Parse("wait 2\nquit\n", "t"));
    Frame(player);
    Frame(player);
    // Two frames use up the wait, and the request must not show until the third.
    EXPECT_FALSE(Application::isQuitRequested);
    Frame(player);
    EXPECT_TRUE(Application::isQuitRequested);
}

TEST_F(InputScriptPlayer, TouchesAndTextReachInput) {
    Player player(InputScript::Parse("touch down 3 5 6\ntext \"ok\"\ntouch up 3 5 6\n", "t"));
    Frame(player);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 6));
    Frame(player);
    EXPECT_EQ(Input::inputString(), "ok");
    Frame(player);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputScriptPlayer, PadLinesDriveAVirtualGamepadThatAppearsOnFirstUse) {
    using Engine::Gamepad;
    // The script waits one frame first, so that the test can see that no pad exists until a pad
    // line runs.
    Player player(InputScript::Parse("wait 1\npad buttonSouth 1\npad leftStick 0.5 0\npad buttonSouth 0\n", "t"));
    Frame(player);
    EXPECT_EQ(Gamepad::current(), nullptr) << "no pad before the first pad line";
    Frame(player);
    // The pointer is kept across the later frames, which works because the following pad lines
    // drive this same pad.
    Gamepad* pad = Gamepad::current();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->displayName, "Virtual Gamepad");
    EXPECT_TRUE(pad->buttonSouth.wasPressedThisFrame());
    Frame(player);
    EXPECT_EQ(pad->leftStick.ReadVector2(), Vector2(0.5f, 0.0f));
    EXPECT_TRUE(pad->buttonSouth.isPressed());
    Frame(player);
    EXPECT_TRUE(pad->buttonSouth.wasReleasedThisFrame());
    EXPECT_EQ(Gamepad::all().size(), 1u) << "one pad for the whole script";
}

TEST_F(InputScriptPlayer, KeyDownHoldsTheKeyUntilKeyUp) {
    Player player(InputScript::Parse("key down w\nwait 3\nkey up w\n", "t"));
    // Looked up once and read after every frame, since the control keeps its place while its state
    // changes.
    Engine::InputControl& w = *(*Engine::Keyboard::current())[KeyCode::W];
    Frame(player);
    EXPECT_TRUE(w.wasPressedThisFrame());
    for (int i = 0; i < 3; ++i) {
        Frame(player);
        EXPECT_TRUE(w.isPressed()) << i;
    }
    Frame(player);
    EXPECT_TRUE(w.wasReleasedThisFrame());
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptPlayer, ScreenshotIsTheFrameOfItsStep) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("rulo-shot-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "a.png").string();
    RenderPipeline::Install();
    RenderPipeline::SetDevice(std::make_unique<Engine::SoftwareRenderDevice>());
    // The picture takes its size from the screen, so these are the numbers expected from the PNG
    // below.
    Screen::SetPlatformSize(32, 16, 96);

    Player player(InputScript::Parse("wait 1\nscreenshot " + path + "\n", "t"));
    Frame(player);
    EXPECT_FALSE(std::filesystem::exists(path));
    Frame(player);
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
    EXPECT_TRUE(Engine::ImageCodec::ReadPng(path, width, height, pixels));
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 16);

    RenderPipeline::SetDevice(nullptr);
    RenderPipeline::Uninstall();
    Screen::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
