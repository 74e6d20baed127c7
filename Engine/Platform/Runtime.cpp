#include "Engine/Platform/Runtime.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/AssetCheck.h"
#include "Engine/Platform/Headless/HeadlessDriver.h"
#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {
namespace {

std::atomic<bool> g_signalled{false};

void OnSignal(int) { g_signalled = true; }

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The driver table: the window driver joins it ahead of the headless one.
std::unique_ptr<PlatformDriver> OpenDriver(const LaunchSettings& settings) {
    if (!settings.headless) {
        if (!HasDisplay()) std::fprintf(stderr, "rulo: no display found; running --headless\n");
        else std::fprintf(stderr, "rulo: this build has no window driver; running --headless\n");
    }
    auto driver = std::make_unique<HeadlessDriver>();
    if (!driver->Open(settings)) return nullptr;
    return driver;
}

}  // namespace

int Runtime::Run(const LaunchSettings& settings, const std::function<void()>& boot) {
    if (settings.checkAssets) return AssetCheck::Run(settings.assetsDir);
    Resources::SetAssetsFolder(settings.assetsDir);
    Application::SetPersistentDataPath(settings.dataDir);
    Random::InitState(settings.seed.value_or(std::random_device{}()));

    std::unique_ptr<PlatformDriver> driver = OpenDriver(settings);
    if (!driver) {
        Debug::LogError("No platform driver could open");
        return 1;
    }
    FrameLoop::SetClock(driver->MakeClock());
    FrameLoop::Reset();

    g_signalled = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    StartFirstScene();
    if (boot) SafeCall(boot);

    while (!Application::isQuitRequested && !g_signalled && !driver->finished()) {
        driver->PollEvents();
        driver->RunFrame();
    }

    Shutdown();
    driver->Close();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return 0;
}

void Runtime::StartFirstScene() {
    // Loaded now rather than at the end of the first frame, so that the game boots into it.
    if (SceneManager::LoadScene(0)) SceneManager::RunPendingLoads();
    else SceneManager::SetActiveScene(SceneManager::CreateScene(kStartSceneName));
}

void Runtime::Shutdown() {
    Scheduler::BroadcastApplicationQuit();
    Application::quitting();
    SceneManager::DestroyAllScenes();
    Resources::UnloadAll();
    Scheduler::Reset();
    FrameLoop::Reset();
    // Last, after every OnDestroy, so that what they stored is kept.
    PlayerPrefs::Close();
}

}  // namespace Engine
