#pragma once
// AdSdkSettings: how the stand-in advertising SDK answers. Nothing reaches a network: every load,
// show and outcome below is scripted here, so tests (and a desktop run) decide what "the network"
// does. Delays are milliseconds on the SDK's own thread: of real time, or with drivenClock of the
// clock the host moves with AdSdk::AdvanceClock.

#include "Engine/Core/EnumTraits.h"

namespace Engine {

/// How a scripted video show ends when no view presents it.
enum class AdSdkVideoOutcome {
    Complete = 0,  ///< shown, played to the end, reward notice, closed
    Skip = 1,      ///< shown, skipped, closed (no completion, no reward)
    Fail = 2,      ///< a video error (no close)
};

struct AdSdkSettings {
    /// The delays count on AdSdk::AdvanceClock (a game's frame time) instead of real time.
    bool drivenClock = false;

    /// The start callback arrives this long after Start, with this result.
    int initDelayMs = 0;
    bool initSucceeds = true;

    /// A rewarded video load answers after this long: loaded when filled, else the no-fill error.
    int rewardLoadMs = 300;
    bool rewardFill = true;
    /// The scripted show: how long it plays before its outcome, how it ends, whether the player
    /// taps the call-to-action while it plays, and what validity the reward notice reports.
    int videoMs = 0;
    AdSdkVideoOutcome videoOutcome = AdSdkVideoOutcome::Complete;
    bool clickDuringVideo = false;
    bool rewardGranted = true;

    /// A banner load answers after this long: loaded when filled, else the no-fill error.
    int bannerLoadMs = 300;
    bool bannerFill = true;

    /// The error the SDK reports for an empty fill.
    static constexpr int NoFillCode = 20001;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::AdSdkVideoOutcome, Complete, Skip, Fail)
