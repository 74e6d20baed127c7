#pragma once
// Screen: the size of the window (or the headless target) and its display settings.
//
// Sizes are in pixels; the defaults are 1280x720 at 96 dpi, windowed. Drivers report the real size
// with SetPlatformSize; SetResolution asks for a size, which takes effect at once here (drivers
// follow resolutionChanged). Main thread only.

#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

struct Screen {
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static void SetFullScreen(bool value);
    /// The resolutions the display offers, smallest first; the headless list when no driver set one.
    static std::vector<Resolution> resolutions();
    static Resolution currentResolution();
    /// Sizes below 1 are refused with an error line. Raises resolutionChanged when anything changed.
    static void SetResolution(int width, int height, bool fullScreen);

    /// For drivers: the size and dpi the platform reports. Raises resolutionChanged on a change.
    static void SetPlatformSize(int width, int height, float dpi);
    /// For drivers: the display's modes.
    static void SetPlatformResolutions(std::vector<Resolution> modes);

    /// Raised after the size or the full-screen flag changed.
    static inline Event<> resolutionChanged;
    /// 0 no vertical sync; 1 every vertical blank; 2 every second one.
    static inline int vSyncCount = 1;

    /// Back to the defaults (tests).
    static void Reset();
};

}  // namespace Engine
