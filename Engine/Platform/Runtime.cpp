#include "Engine/Platform/Runtime.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/AssetCheck.h"
#include "Engine/Platform/Audio/NullAudioDevice.h"
#include "Engine/Platform/Audio/SdlAudioDevice.h"
#include "Engine/Platform/Headless/HeadlessDriver.h"
#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Platform/Script/InputScriptPlayer.h"
#include "Engine/Platform/Sdl/SdlDriver.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderPipeline.h"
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

// The driver table, in the order tried. The headless driver is last and is taken only when
// asked for or when no window can open.
struct DriverEntry {
    bool needsDisplay;
    std::unique_ptr<PlatformDriver> (*make)();
};

const DriverEntry kDrivers[] = {
    {true, [] { return std::unique_ptr<PlatformDriver>(std::make_unique<SdlDriver>()); }},
    {false, [] { return std::unique_ptr<PlatformDriver>(std::make_unique<HeadlessDriver>()); }},
};

std::unique_ptr<PlatformDriver> OpenDriver(const LaunchSettings& settings) {
    const bool display = HasDisplay();
    if (!settings.headless && !display) std::fprintf(stderr, "rulo: no display found; running --headless\n");
    bool windowFailed = false;
    for (const DriverEntry& entry : kDrivers) {
        if (entry.needsDisplay && (settings.headless || !display)) continue;
        if (!entry.needsDisplay && windowFailed) std::fprintf(stderr, "rulo: the window could not open; running --headless\n");
        std::unique_ptr<PlatformDriver> driver = entry.make();
        if (driver->Open(settings)) return driver;
        windowFailed = entry.needsDisplay;
    }
    return nullptr;
}

// Headless runs, and runs that record, mix on the frame clock, so what they write is exact.
std::unique_ptr<AudioDevice> OpenAudioDevice(const LaunchSettings& settings, const PlatformDriver& driver) {
    const bool record = !settings.audioOut.empty();
    if (record || std::string_view(driver.name()) == "headless") return std::make_unique<NullAudioDevice>(48000, record);
    auto device = std::make_unique<SdlAudioDevice>();
    std::string error;
    if (device->Open(error)) return device;
    Debug::Log("No audio device could open (" + error + "); sound is silent");
    return std::make_unique<NullAudioDevice>();
}

void WriteAudioOut(const std::string& file) {
    auto* device = dynamic_cast<NullAudioDevice*>(AudioSystem::device());
    std::string error;
    if (!device || !device->WriteRecording(file, error)) Debug::LogError("--audio-out: " + (device ? error : "nothing was recorded"));
}

// Runs frames until the game quits, a signal arrives or the driver is finished, and else until the
// frame budget is spent and the script (when there is one) has ended.
void RunFrames(PlatformDriver& driver, int frameBudget, InputScriptPlayer* script) {
    int framesRun = 0;
    auto done = [&] {
        const bool budgetSpent = frameBudget >= 0 && framesRun >= frameBudget;
        return script ? script->finished() && (frameBudget < 0 || budgetSpent) : budgetSpent;
    };
    while (!done() && !Application::isQuitRequested && !g_signalled && !driver.finished()) {
        if (!driver.PollEvents()) continue;
        if (script) {
            script->BeginFrame();
            if (script->screenshotDue()) RenderPipeline::RequestPixels();
        }
        driver.RunFrame();
        if (script) script->EndFrame();
        ++framesRun;
    }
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
    Input::Install();
    RenderPipeline::Install();
    RenderPipeline::SetDevice(driver->MakeRenderDevice());
    // Headless frames are only seen through screenshots: rasterise just the frames those read.
    RenderPipeline::SetPixelsOnDemand(std::string_view(driver->name()) == "headless");
    AudioSystem::SetDevice(OpenAudioDevice(settings, *driver));
    std::optional<InputScriptPlayer> script;
    if (!settings.script.empty()) script.emplace(InputScript::Load(settings.script));

    g_signalled = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    StartFirstScene();
    if (boot) SafeCall(boot);
    RunFrames(*driver, settings.frames, script ? &*script : nullptr);
    if (!settings.screenshot.empty()) RenderPipeline::Screenshot(settings.screenshot);
    if (!settings.audioOut.empty()) WriteAudioOut(settings.audioOut);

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
    AudioSystem::Reset();
    Resources::UnloadAll();
    // The device may hold a window's renderer and the textures of what was just destroyed.
    RenderPipeline::SetDevice(nullptr);
    Input::Reset();
    Scheduler::Reset();
    FrameLoop::Reset();
    // Last, after every OnDestroy, so that what they stored is kept.
    PlayerPrefs::Close();
}

}  // namespace Engine
