#pragma once
// The engine's start-up settings, filled from the command line. Every member has its default
// here, so adding a setting breaks no caller.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct LaunchSettings {
    bool headless = false;
    int frames = -1;               ///< frames to run before quitting; -1 runs until quit (or the script ends)
    double dt = 1.0 / 60.0;        ///< headless: seconds per frame, at most Time::kDefaultMaximumDeltaTime
    std::optional<std::uint32_t> seed;
    std::string dataDir;           ///< empty: the default data dir
    std::string assetsDir;         ///< empty: $RULO_ASSETS_DIR, else the compiled-in Assets folder
    bool checkAssets = false;      ///< load every asset, report the errors and exit
    bool help = false;
    std::string script;            ///< an input script played from the first frame; empty: none
    std::string screenshot;        ///< a PNG written after the last frame; empty: none
    std::string audioOut;          ///< a 16-bit WAV of everything mixed, written at quit; empty: none
    int width = 1280;              ///< window (or headless screen) size in pixels
    int height = 720;

    /// The largest width or height --size takes.
    static constexpr int kMaxSize = 16384;

    /// Reads `rulo` arguments. On a bad argument returns nothing and sets `error` to a one-line reason.
    static std::optional<LaunchSettings> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace Engine
