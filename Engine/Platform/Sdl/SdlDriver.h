#pragma once
// SdlDriver: the desktop window. One resizable window "rulo" (--size, default 1280x720) with an
// SDL renderer (accelerated, else software), the system clipboard, the hardware cursor, and the
// window's events turned into engine events:
//  - mouse, touch, keys and text go to the Input queue (SdlInput);
//  - resizes go to Screen::SetPlatformSize; Screen::SetResolution/SetFullScreen from the game
//    resize the window or make it full screen (the nearest display mode, else the desktop's);
//  - focus changes go to Application::SetFocus; closing the window is Application::Quit;
//  - minimising the window, or the system sending the app to the background, is
//    Application::SetPaused(true); restoring it, or the app's return, SetPaused(false).
// Frames run on the steady clock and are paced by vertical sync (Screen::vSyncCount) and by
// Application::targetFrameRate, whichever is slower; unpaced when both are off. While the window
// has no focus and Application::runInBackground is false, no frames run: PollEvents waits for
// events instead.
// Cursor::visible and Cursor::lockState are applied before each frame, and so is a pointer warp
// (InputSystem::TakePointerWarp). Game controllers come and go as gamepads (SdlInput); their
// rumble is played after each poll. Main thread only.

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Platform/PlatformDriver.h"
#include "Engine/Platform/Sdl/SdlInput.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

class SdlDriver final : public PlatformDriver {
public:
    SdlDriver() = default;
    ~SdlDriver() override { Close(); }
    SdlDriver(const SdlDriver&) = delete;
    SdlDriver& operator=(const SdlDriver&) = delete;

    const char* name() const override { return "sdl"; }
    /// False, after a warning line with SDL's reason, when video cannot start or no window or
    /// renderer can be made.
    bool Open(const LaunchSettings& settings) override;
    std::unique_ptr<Clock> MakeClock() override;
    std::unique_ptr<RenderDevice> MakeRenderDevice() override;
    bool PollEvents() override;
    void RunFrame() override;
    bool finished() const override { return false; }
    void Close() override;

    /// The window while open, else nullptr (tests).
    SDL_Window* window() const { return m_window; }

private:
    void ReportSize();
    void OnResolutionChanged();
    void ApplyCursor();
    void ApplyVSync();
    void Pace();
    double RefreshRate() const;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SdlInput m_input;
    EventToken m_resolutionToken = 0;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    bool m_controllers = false;  ///< the game controller subsystem is up
    bool m_fullScreen = false;
    bool m_cursorVisible = true;
    int m_cursorLock = 0;
    int m_vSync = -1;
    double m_beat = 0.0;  ///< the pacer's last frame end (vertical sync) or next deadline (frame rate)
};

}  // namespace Engine
