#pragma once
// Start-up, the main loop and shutdown of the engine, around whatever the game puts in the scenes.

#include <functional>

namespace Engine {

struct LaunchSettings;

class Runtime {
public:
    /// With `checkAssets`, only runs AssetCheck and returns its exit code. Otherwise settles the assets
    /// and data folders, opens a driver (the window, else headless), installs the Input and render
    /// phases with the driver's render device, loads the first scene (StartFirstScene), calls `boot`
    /// (the game's set-up), and runs frames, playing the input script when one is given. The run
    /// ends when the game quits, SIGINT/SIGTERM arrive or the window closes; else once the frame
    /// budget is spent and the script has ended (without a budget: when the script ends; with
    /// neither: never). Then the screenshot is written, if asked for, and the engine shuts down.
    /// Returns the process exit code: 0 after a run, 1 when no driver could open.
    static int Run(const LaunchSettings& settings, const std::function<void()>& boot = {});

    /// Loads and wakes build index 0 at once. When the build list is missing, broken or empty (or the
    /// scene's file is missing), the error is logged and an empty active scene kStartSceneName is made
    /// instead, so that the game still starts.
    static void StartFirstScene();

    /// Quit notices to every behaviour, then every scene destroyed (OnDisable, OnDestroy), then the
    /// cached resources dropped, the render device closed (the null device takes over), the input
    /// state and the loop's state cleared, and last the preference store saved and closed. Also
    /// what tests call between cases.
    static void Shutdown();

    /// The name of the empty scene made when the build list has no first scene.
    static constexpr const char* kStartSceneName = "Start";
};

}  // namespace Engine
