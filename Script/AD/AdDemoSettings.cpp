/*
 * Chooses a resource path, loads the asset there and copies its values into the SDK's settings
 * struct. A new setting needs a line in Reflect to be read from the asset and one in ToSettings to
 * reach the SDK.
 */
#include "Script/AD/AdDemoSettings.h"

#include <cstdlib>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"

namespace QvSystem {

std::string AdDemoSettings::Path() {
    const char* named = std::getenv(PathVariable);
    // A variable that is set but empty counts as unset, so the default path applies.
    return named && *named ? std::string(named) : std::string(PATH);
}

AdDemoSettings* AdDemoSettings::Load() {
    const std::string path = Path();
    std::string error;
    // An asset of another type fails the cast and gives nullptr, the same result as a missing one.
    auto* settings = dynamic_cast<AdDemoSettings*>(Engine::Resources::TryLoad(path, error));
    if (!settings && path != PATH)
        Engine::Debug::LogError(std::string(PathVariable) + " names \"" + path + "\", which is no AdDemoSettings asset");
    return settings;
}

Engine::AdSdkSettings AdDemoSettings::ToSettings() const {
    Engine::AdSdkSettings s;
    // The name changes here: gameTime becomes drivenClock, which AdManager::Update tests before
    // feeding the clock.
    s.drivenClock = gameTime;
    s.initDelayMs = initDelayMs;
    s.initSucceeds = initSucceeds;
    s.rewardLoadMs = rewardLoadMs;
    s.rewardFill = rewardFill;
    s.videoMs = videoMs;
    s.videoOutcome = videoOutcome;
    s.clickDuringVideo = clickDuringVideo;
    s.rewardGranted = rewardGranted;
    s.bannerLoadMs = bannerLoadMs;
    s.bannerFill = bannerFill;
    return s;
}

void AdDemoSettings::Reflect(Engine::Reflector<AdDemoSettings>& r) {
    r.Field("gameTime", &AdDemoSettings::gameTime)
        .Field("initDelayMs", &AdDemoSettings::initDelayMs)
        .Field("initSucceeds", &AdDemoSettings::initSucceeds)
        .Field("rewardLoadMs", &AdDemoSettings::rewardLoadMs)
        .Field("rewardFill", &AdDemoSettings::rewardFill)
        .Field("videoMs", &AdDemoSettings::videoMs)
        .Field("videoOutcome", &AdDemoSettings::videoOutcome)
        .Field("clickDuringVideo", &AdDemoSettings::clickDuringVideo)
        .Field("rewardGranted", &AdDemoSettings::rewardGranted)
        .Field("bannerLoadMs", &AdDemoSettings::bannerLoadMs)
        .Field("bannerFill", &AdDemoSettings::bannerFill);
}

}  // namespace QvSystem
