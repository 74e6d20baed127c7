#pragma once
// Start-up, the main loop and shutdown of the engine, around whatever the game puts in the scenes.

#include <functional>

namespace Engine {

struct LaunchSettings;

class Runtime {
public:
    /// Opens a driver, makes the start scene, calls `boot` (the game's set-up), runs frames until the
    /// game quits, SIGINT/SIGTERM arrive or the driver is finished, then shuts down. Returns the
    /// process exit code: 0 after a clean run, 1 when no driver could open.
    static int Run(const LaunchSettings& settings, const std::function<void()>& boot = {});

    /// Quit notices to every behaviour, then every scene destroyed (OnDisable, OnDestroy), then the
    /// loop's state cleared. Also what tests call between cases.
    static void Shutdown();

    /// The name of the start scene made at start-up.
    static constexpr const char* kStartSceneName = "Start";
};

}  // namespace Engine
