/*
 * Answers ad requests with outcomes taken from the settings, using one process-wide state and one
 * worker. A request records itself and copies the settings under the state's lock, releases the
 * lock, then posts its answer to the worker with the configured delay. Success or failure is
 * therefore fixed when the request is made, and later settings do not change it. Calls into the
 * worker are made without the lock held, because tasks running there may take it, for example
 * through presenter().
 */
#include "Engine/Services/AdSdk.h"

#include <mutex>

#include "Engine/Services/AdSdkBanner.h"
#include "Engine/Services/AdSdkRewardVideo.h"
#include "Engine/Services/AdSdkWorker.h"

namespace Engine {
namespace {

// The fields are read and written with `lock` held; getters hand out copies.
struct SdkState {
    std::mutex lock;
    bool inited = false;
    AdSdkConfig config;
    AdSdkSettings settings;
    std::shared_ptr<IAdSdkPresenter> presenter;
    AdSdkSlot lastReward;
    AdSdkSlot lastBanner;
    int rewardLoads = 0;
    int bannerLoads = 0;
};

// A function-local static is built on first use, and C++ makes that safe when several threads
// arrive at once.
SdkState& State() {
    static SdkState state;
    return state;
}

AdSdkWorker& Worker() {
    static AdSdkWorker worker;
    return worker;
}

}  // namespace

void AdSdk::Init(const AdSdkConfig& config) {
    std::lock_guard lock(State().lock);
    State().config = config;
    State().inited = true;
}

void AdSdk::Start(StartCallback callback) {
    if (!callback) return;
    bool inited;
    AdSdkSettings s;
    {
        std::lock_guard lock(State().lock);
        inited = State().inited;
        s = State().settings;
    }
    if (!inited) {
        // Even this immediate failure goes through the worker, so the callback does not run inside
        // the caller's Start. An Init that follows does not change the answer.
        Worker().Post(0, [callback] { callback(false, "not initialised"); });
        return;
    }
    const bool ok = s.initSucceeds;
    Worker().Post(s.initDelayMs, [callback, ok] { callback(ok, ok ? "ok" : "start failed"); });
}

AdSdkConfig AdSdk::config() {
    std::lock_guard lock(State().lock);
    return State().config;
}

void AdSdk::LoadRewardVideoAd(const AdSdkSlot& slot, std::shared_ptr<IAdSdkRewardVideoListener> listener) {
    AdSdkSettings s;
    {
        std::lock_guard lock(State().lock);
        // Recorded before the listener is checked, so a request without a listener still counts
        // although nobody is answered.
        State().lastReward = slot;
        ++State().rewardLoads;
        s = State().settings;
    }
    if (!listener) return;
    if (!s.rewardFill) {
        Worker().Post(s.rewardLoadMs, [listener] { listener->OnError(AdSdkSettings::NoFillCode, "no fill"); });
        return;
    }
    // The ad is created when the answer falls due, and both calls receive the same object. The
    // lambda holds the listener and a copy of the slot until then.
    Worker().Post(s.rewardLoadMs, [listener, slot] {
        auto ad = std::make_shared<AdSdkRewardVideo>(slot);
        listener->OnRewardVideoAdLoad(ad);
        listener->OnRewardVideoCached(ad);
    });
}

void AdSdk::LoadExpressBannerAd(const AdSdkSlot& slot, std::shared_ptr<IAdSdkBannerListener> listener) {
    AdSdkSettings s;
    {
        std::lock_guard lock(State().lock);
        State().lastBanner = slot;
        ++State().bannerLoads;
        s = State().settings;
    }
    if (!listener) return;
    if (!s.bannerFill) {
        Worker().Post(s.bannerLoadMs, [listener] { listener->OnError(AdSdkSettings::NoFillCode, "no fill"); });
        return;
    }
    Worker().Post(s.bannerLoadMs,
                  [listener, slot] { listener->OnExpressBannerAdLoad(std::make_shared<AdSdkBanner>(slot)); });
}

void AdSdk::SetSettings(const AdSdkSettings& settings) {
    {
        std::lock_guard lock(State().lock);
        State().settings = settings;
    }
    // Done after the block above has released the lock.
    Worker().SetDriven(settings.drivenClock);
}

AdSdkSettings AdSdk::settings() {
    std::lock_guard lock(State().lock);
    return State().settings;
}

void AdSdk::SetPresenter(std::shared_ptr<IAdSdkPresenter> presenter) {
    std::lock_guard lock(State().lock);
    State().presenter = std::move(presenter);
}

// The returned shared_ptr keeps the view alive for the caller even if SetPresenter or Reset
// replaces it meanwhile.
std::shared_ptr<IAdSdkPresenter> AdSdk::presenter() {
    std::lock_guard lock(State().lock);
    return State().presenter;
}

AdSdkSlot AdSdk::lastRewardSlot() {
    std::lock_guard lock(State().lock);
    return State().lastReward;
}

AdSdkSlot AdSdk::lastBannerSlot() {
    std::lock_guard lock(State().lock);
    return State().lastBanner;
}

int AdSdk::rewardLoadCount() {
    std::lock_guard lock(State().lock);
    return State().rewardLoads;
}

int AdSdk::bannerLoadCount() {
    std::lock_guard lock(State().lock);
    return State().bannerLoads;
}

void AdSdk::PostToSdkThread(int delayMs, std::function<void()> task) { Worker().Post(delayMs, std::move(task)); }

bool AdSdk::WaitIdle(std::chrono::milliseconds timeout) { return Worker().WaitIdle(timeout); }

bool AdSdk::AdvanceClock(std::chrono::microseconds step) { return Worker().Advance(step); }

void AdSdk::Reset() {
    // Comes before the lock is taken, so pending answers are dropped first and the recorded state
    // is cleared afterwards.
    Worker().Reset();
    std::lock_guard lock(State().lock);
    State().inited = false;
    State().config = {};
    State().settings = {};
    State().presenter.reset();
    State().lastReward = {};
    State().lastBanner = {};
    State().rewardLoads = 0;
    State().bannerLoads = 0;
}

}  // namespace Engine
