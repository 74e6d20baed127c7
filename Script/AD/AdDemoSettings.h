#pragma once
// AdDemoSettings: how the stand-in advertising network answers in this run, a data asset
// ("AD/AdDemoSettings.asset.json" under Assets/Resources/, or the resource path named by the
// environment variable RULO_AD_SETTINGS, so a scripted run can pick another). AdManager hands it to
// the SDK when it starts; without the asset the SDK keeps the settings it has.
//
// With gameTime (the default) the SDK's delays count on the game's frame time, which AdManager
// feeds it every frame: a headless script that waits enough frames sees the same answers in every
// run, however fast its frames run.
//
//     {"type": "QvSystem.AdDemoSettings", "rewardLoadMs": 300, "rewardFill": true,
//      "videoOutcome": "Complete", "rewardGranted": true, "bannerFill": true}

#include <string>

#include "Engine/Core/Reflector.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Services/AdSdkSettings.h"

namespace QvSystem {

class AdDemoSettings : public Engine::Asset {
    ENGINE_TYPE(AdDemoSettings, "QvSystem.AdDemoSettings", Engine::Asset)
public:
    static constexpr const char* PATH = "AD/AdDemoSettings";
    static constexpr const char* PathVariable = "RULO_AD_SETTINGS";

    bool gameTime = true;
    int initDelayMs = 0;
    bool initSucceeds = true;
    int rewardLoadMs = 300;
    bool rewardFill = true;
    /// How a video ends when no stand-in view plays it.
    int videoMs = 0;
    Engine::AdSdkVideoOutcome videoOutcome = Engine::AdSdkVideoOutcome::Complete;
    bool clickDuringVideo = false;
    bool rewardGranted = true;
    int bannerLoadMs = 300;
    bool bannerFill = true;

    /// The resource path to read: RULO_AD_SETTINGS when set and not empty, else PATH.
    static std::string Path();
    /// The run's asset, or nullptr when there is none (an optional asset: not logged, unless the
    /// environment named one that is missing).
    static AdDemoSettings* Load();
    Engine::AdSdkSettings ToSettings() const;

    static void Reflect(Engine::Reflector<AdDemoSettings>& r);
};

}  // namespace QvSystem
