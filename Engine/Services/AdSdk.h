#pragma once
// AdSdk: the stand-in advertising SDK, with the interface of a real one: Init with its
// configuration, Start with a completion callback, load rewarded videos and express banners by
// slot for a user id, then show and release them through the returned ads. It never touches the
// network: whether a start succeeds, whether a load fills and how a show ends come from
// AdSdkSettings, which tests set. Every callback arrives on the SDK's own thread (AdSdkWorker),
// as a real SDK's do, so the glue must marshal them to the main loop.
//
// Calls may come from any thread. A load before Start is still answered (a real SDK queues it).
// Reset() (tests, shutdown) drops pending answers, the presenter and the recorded requests.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Services/AdSdkConfig.h"
#include "Engine/Services/AdSdkListeners.h"
#include "Engine/Services/AdSdkSettings.h"

namespace Engine {

class AdSdk {
public:
    using StartCallback = std::function<void(bool success, const std::string& message)>;

    /// Keeps the configuration; a second Init replaces it.
    static void Init(const AdSdkConfig& config);
    /// The start callback arrives on the SDK thread after settings().initDelayMs, with
    /// settings().initSucceeds. Without Init it fails with "not initialised".
    static void Start(StartCallback callback);
    /// The configuration of the last Init.
    static AdSdkConfig config();

    /// Answers `listener` after rewardLoadMs: OnRewardVideoAdLoad then OnRewardVideoCached when
    /// filled, else OnError(NoFillCode, "no fill").
    static void LoadRewardVideoAd(const AdSdkSlot& slot, std::shared_ptr<IAdSdkRewardVideoListener> listener);
    /// Answers `listener` after bannerLoadMs: OnExpressBannerAdLoad when filled, else the no-fill error.
    static void LoadExpressBannerAd(const AdSdkSlot& slot, std::shared_ptr<IAdSdkBannerListener> listener);

    /// Takes effect for the requests that follow; a change of drivenClock also moves the answers
    /// still pending onto the new clock, each keeping the delay it has left.
    static void SetSettings(const AdSdkSettings& settings);
    static AdSdkSettings settings();

    /// The view that shows ads (nullptr: scripted shows).
    static void SetPresenter(std::shared_ptr<IAdSdkPresenter> presenter);
    static std::shared_ptr<IAdSdkPresenter> presenter();

    /// The last slot each kind was requested with, and the count of requests since Reset.
    static AdSdkSlot lastRewardSlot();
    static AdSdkSlot lastBannerSlot();
    static int rewardLoadCount();
    static int bannerLoadCount();

    /// Runs `task` on the SDK thread after `delayMs` (for the ads' own callbacks).
    static void PostToSdkThread(int delayMs, std::function<void()> task);
    /// Waits until the SDK thread has nothing queued or running; false on timeout. On the driven
    /// clock an answer that is not due yet keeps it waiting: use AdvanceClock there.
    static bool WaitIdle(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
    /// With settings().drivenClock: moves the SDK's clock on by `step` and returns once every answer
    /// due by then has been delivered to its listener (false on timeout). Nothing on real time.
    static bool AdvanceClock(std::chrono::microseconds step);
    static void Reset();
};

}  // namespace Engine
