/*
 * Holds the screen's size, dpi, full-screen flag and display modes in one shared State. Game code
 * changes it through SetResolution and drivers through SetPlatformSize; both store the new values
 * before raising resolutionChanged, so handlers read the new size.
 */
#include "Engine/Render/Screen.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Debug.h"

namespace Engine {

namespace {
struct State {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    bool fullScreen = false;
    std::vector<Resolution> modes;
};

State& S() {
    static State state;
    return state;
}

// What a headless run offers when no display reported its own modes.
const std::vector<Resolution> kHeadlessModes = {{640, 480, 60}, {800, 600, 60}, {1024, 768, 60}, {1280, 720, 60},
                                                {1366, 768, 60}, {1600, 900, 60}, {1920, 1080, 60}};
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
bool Screen::fullScreen() { return S().fullScreen; }

void Screen::SetFullScreen(bool value) { SetResolution(S().width, S().height, value); }

std::vector<Resolution> Screen::resolutions() { return S().modes.empty() ? kHeadlessModes : S().modes; }

// The refresh rate is a fixed 60, not a measured one.
Resolution Screen::currentResolution() { return {S().width, S().height, 60}; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        Debug::LogError("Screen::SetResolution: refused " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    State& s = S();
    // An unchanged request raises no event, so a handler that sets the same resolution again does
    // not loop.
    if (s.width == width && s.height == height && s.fullScreen == fullScreen) return;
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
    resolutionChanged.Invoke();
}

void Screen::SetPlatformSize(int width, int height, float dpi) {
    State& s = S();
    const bool changed = s.width != width || s.height != height;
    // A reported 0x0 is stored as 1x1, so code dividing by the size never meets zero.
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    // A dpi of 0 or less keeps the old one, and a change of dpi alone raises no event.
    if (dpi > 0.0f) s.dpi = dpi;
    if (changed) resolutionChanged.Invoke();
}

void Screen::SetPlatformResolutions(std::vector<Resolution> modes) {
    // By width, then height: 1280x720 comes before 1280x1024.
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    S().modes = std::move(modes);
}

void Screen::Reset() {
    // Raises no event, and handlers stay subscribed. vSyncCount lives outside State, so it is
    // reset separately.
    S() = State();
    vSyncCount = 1;
}

}  // namespace Engine
