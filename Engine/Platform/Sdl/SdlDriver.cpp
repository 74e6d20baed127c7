#include "Engine/Platform/Sdl/SdlDriver.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Input/Cursor.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Platform/Sdl/SdlRenderDevice.h"
#include "Engine/Render/Screen.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr float kDefaultDpi = 96.0f;
constexpr double kDefaultRefreshRate = 60.0;
// How long a window without focus waits for an event before the loop looks at its flags again.
constexpr int kUnfocusedWaitMs = 100;
// With vertical sync asked for, present waits for the display; the pacer only keeps a window that
// gets no sync (a virtual display) from spinning, so it stops a little short of the beat.
constexpr double kVSyncFloor = 0.9;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Warn(const std::string& what) { Debug::LogWarning("SdlDriver: " + what + ": " + SDL_GetError()); }

std::vector<Resolution> DisplayModes(int display) {
    std::vector<Resolution> modes;
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        const Resolution r{mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60};
        auto same = std::find_if(modes.begin(), modes.end(), [&](const Resolution& m) { return m.width == r.width && m.height == r.height; });
        if (same == modes.end()) modes.push_back(r);
        else same->refreshRate = std::max(same->refreshRate, r.refreshRate);
    }
    return modes;
}

// SDL falls back on video drivers that show nothing when no display answers; a window there is
// only wanted when someone asked for that driver by name (SDL_VIDEODRIVER), as tests do.
bool VisibleVideo() {
    const char* current = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return true;
    return current && SDL_strcmp(current, "offscreen") != 0 && SDL_strcmp(current, "dummy") != 0;
}

std::string ReadClipboard() {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace

bool SdlDriver::Open(const LaunchSettings& settings) {
    if (m_window) return true;
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Warn("video cannot start");
        return false;
    }
    if (!VisibleVideo()) {
        Debug::LogWarning(std::string("SdlDriver: no display; SDL offers only '") + SDL_GetCurrentVideoDriver() + "'");
        SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    m_window = SDL_CreateWindow(Application::productName(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        Warn("no window");
        Close();
        return false;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        Warn("no renderer");
        Close();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
        Debug::Log(std::string("SdlDriver: video ") + SDL_GetCurrentVideoDriver() + ", renderer " + info.name);
    }

    m_fullScreen = false;
    m_cursorVisible = true;
    m_cursorLock = static_cast<int>(CursorLockMode::None);
    m_vSync = -1;
    m_beat = 0.0;
    m_input.Reset();
    // Without controllers the game still runs on keyboard, mouse and touch.
    m_controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_controllers) Warn("no game controllers");
    Screen::SetPlatformResolutions(DisplayModes(std::max(SDL_GetWindowDisplayIndex(m_window), 0)));
    ReportSize();
    m_resolutionToken = Screen::resolutionChanged.Add([this] { OnResolutionChanged(); });
    Application::SetPlatformClipboard(ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    SDL_StartTextInput();
    return true;
}

std::unique_ptr<Clock> SdlDriver::MakeClock() { return std::make_unique<SteadyClock>(); }

std::unique_ptr<RenderDevice> SdlDriver::MakeRenderDevice() { return std::make_unique<SdlRenderDevice>(m_renderer); }

bool SdlDriver::PollEvents() {
    if (auto warp = InputSystem::TakePointerWarp()) m_input.WarpPointer(m_window, *warp);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (m_input.Translate(event)) continue;
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
            Application::SetPaused(true);
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
            Application::SetPaused(false);
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: ReportSize(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    m_input.Reset();
                    Application::SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
                // A minimised window comes back restored or maximised, whichever it was before.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: Application::SetPaused(false); break;
                default: break;
            }
        }
    }
    if (!Application::isFocused && !Application::runInBackground && !Application::isQuitRequested) {
        SDL_WaitEventTimeout(nullptr, kUnfocusedWaitMs);
        return false;
    }
    if (m_controllers) m_input.ApplyRumble();
    ApplyCursor();
    ApplyVSync();
    return true;
}

void SdlDriver::RunFrame() {
    FrameLoop::RunFrame();
    Pace();
}

void SdlDriver::Close() {
    if (m_resolutionToken) Screen::resolutionChanged.Remove(m_resolutionToken);
    m_resolutionToken = 0;
    if (m_controllers) {
        m_input.CloseControllers();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        m_controllers = false;
    }
    if (m_renderer || m_window) {
        Application::SetPlatformClipboard(nullptr, nullptr);
        SDL_StopTextInput();
        SDL_SetRelativeMouseMode(SDL_FALSE);
    }
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
    if (m_window) {
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        SDL_QuitSubSystem(kSubsystems);
    }
}

void SdlDriver::ReportSize() {
    int pointsWidth = 0;
    int pointsHeight = 0;
    SDL_GetWindowSize(m_window, &pointsWidth, &pointsHeight);
    if (SDL_GetRendererOutputSize(m_renderer, &m_pixelWidth, &m_pixelHeight) != 0) {
        m_pixelWidth = pointsWidth;
        m_pixelHeight = pointsHeight;
    }
    m_input.SetWindowSize(pointsWidth, pointsHeight, m_pixelWidth, m_pixelHeight);
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(std::max(SDL_GetWindowDisplayIndex(m_window), 0), &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = kDefaultDpi;
    Screen::SetPlatformSize(m_pixelWidth, m_pixelHeight, dpi);
}

void SdlDriver::OnResolutionChanged() {
    // Our own size reports come back through this event too; only a request differs from them.
    const int width = Screen::width();
    const int height = Screen::height();
    const bool fullScreen = Screen::fullScreen();
    if (width == m_pixelWidth && height == m_pixelHeight && fullScreen == m_fullScreen) return;

    if (fullScreen) {
        SDL_DisplayMode wanted{0, width, height, 0, nullptr};
        SDL_DisplayMode closest;
        const int display = std::max(SDL_GetWindowDisplayIndex(m_window), 0);
        const bool modeSet = SDL_GetClosestDisplayMode(display, &wanted, &closest) && SDL_SetWindowDisplayMode(m_window, &closest) == 0;
        if (!modeSet || SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN) != 0) {
            if (SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) Warn("cannot go full screen");
        }
    } else {
        if (m_fullScreen) SDL_SetWindowFullscreen(m_window, 0);
        // The window is sized in points; the request is in pixels.
        int pointsWidth = 0;
        int pointsHeight = 0;
        SDL_GetWindowSize(m_window, &pointsWidth, &pointsHeight);
        const double scaleX = m_pixelWidth > 0 ? static_cast<double>(pointsWidth) / m_pixelWidth : 1.0;
        const double scaleY = m_pixelHeight > 0 ? static_cast<double>(pointsHeight) / m_pixelHeight : 1.0;
        SDL_SetWindowSize(m_window, std::max(1, static_cast<int>(width * scaleX + 0.5)), std::max(1, static_cast<int>(height * scaleY + 0.5)));
    }
    // Windows change size later, with an event that reports the size they got; until then the
    // request stands, and is not asked for twice.
    m_fullScreen = fullScreen;
    m_pixelWidth = width;
    m_pixelHeight = height;
}

void SdlDriver::ApplyCursor() {
    if (Cursor::visible != m_cursorVisible) {
        SDL_ShowCursor(Cursor::visible ? SDL_ENABLE : SDL_DISABLE);
        m_cursorVisible = Cursor::visible;
    }
    const int lock = static_cast<int>(Cursor::lockState);
    if (lock != m_cursorLock) {
        SDL_SetRelativeMouseMode(Cursor::lockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowMouseGrab(m_window, Cursor::lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
        m_cursorLock = lock;
    }
}

void SdlDriver::ApplyVSync() {
    const int vSync = Screen::vSyncCount > 0 ? 1 : 0;
    if (vSync == m_vSync) return;
    // Not every renderer can switch; the pacer still keeps the rate then.
    SDL_RenderSetVSync(m_renderer, vSync);
    m_vSync = vSync;
}

void SdlDriver::Pace() {
    const double now = SteadySeconds();
    const double syncFloor = Screen::vSyncCount > 0 ? kVSyncFloor * Screen::vSyncCount / RefreshRate() : 0.0;
    const double cap = Application::targetFrameRate > 0 ? 1.0 / Application::targetFrameRate : 0.0;
    // The slower of the two holds: a frame cap below the display's rate (a screen that saves power)
    // also holds with vertical sync on.
    if (cap > syncFloor) {
        // A steady beat, so that the rate holds on average; a frame late by a whole beat restarts it.
        m_beat = m_beat > 0 ? m_beat + cap : now + cap;
        if (now > m_beat + cap) m_beat = now;
        else if (now < m_beat) std::this_thread::sleep_for(std::chrono::duration<double>(m_beat - now));
        return;
    }
    if (syncFloor > 0) {
        const double until = m_beat + syncFloor;
        if (m_beat > 0 && now < until) std::this_thread::sleep_for(std::chrono::duration<double>(until - now));
        m_beat = SteadySeconds();
        return;
    }
    m_beat = now;
}

double SdlDriver::RefreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(m_window), 0), &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return kDefaultRefreshRate;
}

}  // namespace Engine
