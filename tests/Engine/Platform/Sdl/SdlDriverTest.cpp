/*
 * Runs the window driver against a real SDL window and checks both directions between SDL and the
 * engine. Requests made through the screen, cursor and clipboard classes must reach SDL, and
 * window, quit and app events pushed into SDL's queue must reach the application. PollEvents is
 * the meeting point: a test makes a request or pushes events, polls, then reads the other side.
 * The fixture opens the driver before a test and closes it before the engine state is reset.
 */
#include "Engine/Platform/Sdl/SdlDriver.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"
#include "Engine/Input/Cursor.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Screen.h"

namespace {

using Engine::Application;
using Engine::Screen;

// SDL's dummy video driver with its software renderer: a real SDL window, events and clipboard,
// with no display, GPU or graphics libraries (which would not unload cleanly under the sanitizers).
class SdlDriver : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL picks its video driver when the video part starts, so the hints must be set before
        // Open.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        Engine::LaunchSettings settings;
        settings.width = 320;
        settings.height = 200;
        // Skipping here leaves out the test body but not TearDown, so Close also runs after an
        // Open that failed.
        if (!driver.Open(settings)) GTEST_SKIP() << "SDL's dummy video driver is not available";
    }
    void TearDown() override {
        driver.Close();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        Screen::Reset();
        Engine::Cursor::Reset();
        EngineTest::TearDown();
    }

    static void Push(Uint8 windowEvent) {
        // The event starts zeroed, so it names no window. SDL copies it into the queue, and the
        // local can go out of scope.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }

    Engine::SdlDriver driver;
};

TEST_F(SdlDriver, OpensAWindowOfTheAskedSizeWithAnSdlDevice) {
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 200);
    EXPECT_FALSE(Screen::resolutions().empty());

    // Held by the test body, so the device is gone before TearDown closes the window it draws to.
    std::unique_ptr<Engine::RenderDevice> device = driver.MakeRenderDevice();
    EXPECT_STREQ(device->name(), "sdl");
    device->Begin(320, 200, Engine::Color(0, 1, 0, 1));
    device->End();
    std::vector<Engine::Color32> pixels;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(device->ReadPixels(pixels, width, height));
    EXPECT_EQ(width, 320);
    // Rows follow each other without gaps: row 100, column 160 is index 32160, the middle of the
    // 320x200 picture.
    EXPECT_EQ(pixels[100 * 320 + 160], Engine::Color32(0, 255, 0, 255));
}

TEST_F(SdlDriver, ScreenRequestsResizeTheWindowWithoutEchoes) {
    int changes = 0;
    const Engine::EventToken token = Screen::resolutionChanged.Add([&] { ++changes; });
    Screen::SetResolution(400, 300, false);
    EXPECT_TRUE(driver.PollEvents());
    // The first poll resizes the window, which can queue SDL's own size events. The second poll
    // reads those, and they must not raise another change.
    driver.PollEvents();
    // The handler refers to a local counter, so it is removed before the test ends.
    Screen::resolutionChanged.Remove(token);

    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 300);
    EXPECT_EQ(changes, 1) << "the window's own report of the new size changes nothing";
}

TEST_F(SdlDriver, FullScreenComesAndGoesOnRequest) {
    Screen::SetFullScreen(true);
    driver.PollEvents();
    EXPECT_TRUE(SDL_GetWindowFlags(driver.window()) & SDL_WINDOW_FULLSCREEN);
    EXPECT_TRUE(Screen::fullScreen());

    // The last argument asks for a window again, so one request has to leave full screen and set
    // the size.
    Screen::SetResolution(300, 180, false);
    driver.PollEvents();
    EXPECT_FALSE(SDL_GetWindowFlags(driver.window()) & SDL_WINDOW_FULLSCREEN);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(driver.window(), &width, &height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 180);
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_FALSE(Screen::fullScreen());
}

TEST_F(SdlDriver, QuitAndFocusReachTheApplication) {
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    // The result tells the caller whether to run a frame, and without focus that depends on
    // runInBackground.
    EXPECT_FALSE(driver.PollEvents()) << "no frames without focus";
    EXPECT_FALSE(Application::isFocused);
    Application::runInBackground = true;
    EXPECT_TRUE(driver.PollEvents());
    Application::runInBackground = false;
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(driver.PollEvents());
    EXPECT_TRUE(Application::isFocused);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    driver.PollEvents();
    EXPECT_TRUE(Application::isQuitRequested);
}

// Keeps the pause notices in the order they arrive, so repeated ones show up as extra entries.
class PauseRecorder : public Engine::Behaviour {
    ENGINE_TYPE(PauseRecorder, "Tests.PauseRecorder", Engine::Behaviour)
public:
    std::vector<bool> notices;

protected:
    void OnApplicationPause(bool paused) override { notices.push_back(paused); }
};

TEST_F(SdlDriver, MinimisingAndTheBackgroundPauseTheApplicationOnce) {
    auto* recorder = Engine::SceneObject::Create("Listener")->AddComponent<PauseRecorder>();
    const auto pushApp = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    };
    // Minimising and going to the background arrive in one batch and may give only one true. The
    // restore gives false. The next pair pauses through the background event alone, and its
    // foreground and restore events together give one false. The last pair shows that maximising
    // ends a minimise too.
    Push(SDL_WINDOWEVENT_MINIMIZED);
    pushApp(SDL_APP_WILLENTERBACKGROUND);
    driver.PollEvents();
    Push(SDL_WINDOWEVENT_RESTORED);
    driver.PollEvents();
    pushApp(SDL_APP_WILLENTERBACKGROUND);
    driver.PollEvents();
    pushApp(SDL_APP_DIDENTERFOREGROUND);
    Push(SDL_WINDOWEVENT_RESTORED);
    driver.PollEvents();
    Push(SDL_WINDOWEVENT_MINIMIZED);
    driver.PollEvents();
    Push(SDL_WINDOWEVENT_MAXIMIZED);
    driver.PollEvents();

    EXPECT_EQ(recorder->notices, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(SdlDriver, ClipboardIsTheSystemsWhileOpen) {
    Application::SetSystemCopyBuffer("from the game");
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "from the game");
    // SDL hands out its own allocated copy of the text, which must go back through SDL_free.
    SDL_free(text);
    SDL_SetClipboardText("from elsewhere");
    EXPECT_EQ(Application::systemCopyBuffer(), "from elsewhere");

    // Once closed, the copy buffer must work without SDL. TearDown closes the driver a second
    // time, so Close has to allow that.
    driver.Close();
    Application::SetSystemCopyBuffer("kept in memory");
    EXPECT_EQ(Application::systemCopyBuffer(), "kept in memory");
}

TEST_F(SdlDriver, CursorVisibilityIsAppliedBeforeTheFrame) {
    Engine::Cursor::visible = false;
    driver.PollEvents();
    // SDL_QUERY returns the current state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    Engine::Cursor::visible = true;
    driver.PollEvents();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

}  // namespace
