#include "Script/AD/AdManager.h"

// Index
//   SECTION listeners  the SDK's callbacks, marshalled to the main loop
//   SECTION stand-in   the view that presents the SDK's shows
//   SECTION start-up   configuration, SDK start, user id
//   SECTION rewarded   load, show, continuations
//   SECTION banner     load, show, hide, events

#include <chrono>
#include <cmath>
#include <random>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Application.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Services/AdSdk.h"
#include "Engine/Time/MainLoop.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "Script/AD/AdDemoSettings.h"
#include "Script/AD/AdDemoShower.h"
#include "Script/AD/AdNetConfig.h"

namespace QvSystem {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// Meaningful once Init has recorded mainThreadId; the answer is used for log texts.
bool OnMainThread() { return std::this_thread::get_id() == AdManager::mainThreadId; }

void DebugLog(const std::string& text) {
    if (AdManager::AdNetDebug()) Engine::Debug::Log(AdManager::LogPrefix + text);
}

void DebugError(const std::string& text) {
    if (AdManager::AdNetDebug()) Engine::Debug::LogError(AdManager::LogPrefix + text);
}

/// Runs `task` on the main loop with the manager, when one is still there; `main` tells the task
/// whether the callback arrived on the main thread.
void OnMain(std::function<void(AdManager&, bool main)> task) {
    // Taken here, on the calling thread; inside the posted task the answer would describe the main
    // loop instead.
    const bool main = OnMainThread();
    Engine::MainLoop::Post([task = std::move(task), main] {
        // The manager is looked up when the task runs, not when it is posted, so a callback that
        // arrives after the manager has gone is dropped.
        if (AdManager::HasInstance()) task(*AdManager::instance(), main);
    });
}

void OnMainLog(std::string text) {
    const bool main = OnMainThread();
    // The text is expected to end in "on main thread: ", since the flag is appended to it. Whether
    // it is logged at all is decided later, on the main loop, where adNetDebug is read.
    Engine::MainLoop::Post([text = std::move(text), main] { DebugLog(text + Flag(main)); });
}

}  // namespace

// SECTION listeners

class AdManager::RewardVideoAdListener : public Engine::IAdSdkRewardVideoListener {
public:
    void OnError(int code, const std::string& message) override {
        OnMain([code, message](AdManager& m, bool main) {
            DebugError("OnRewardError:" + message + " (" + std::to_string(code) + ") on main thread:" + Flag(main));
            // A failed load is tried again after RewardReloadDelay. Another failure comes back
            // here, so the attempts go on for as long as the manager exists.
            m.ReloadReward();
        });
    }
    void OnRewardVideoAdLoad(std::shared_ptr<Engine::AdSdkRewardVideo> ad) override {
        OnMain([ad](AdManager&, bool main) {
            DebugLog("OnRewardVideoAdLoad on main thread: " + Flag(main));
            // From here on CanShowReward answers true; the cached callback below only logs.
            AdManager::rewardAd = ad;
        });
    }
    void OnRewardVideoCached(std::shared_ptr<Engine::AdSdkRewardVideo>) override {
        OnMainLog("OnRewardVideoCached RewardVideoAd ad on main thread: ");
    }
};

class AdManager::RewardAdInteractionListener : public Engine::IAdSdkRewardInteractionListener {
public:
    /// The show has earned its reward (completed, rewarded or clicked). Main thread only.
    bool isClickOrCompoete = false;

    void OnAdShow() override { OnMainLog("rewardVideoAd show on main thread: "); }
    void OnAdVideoBarClick() override {
        Self([](RewardAdInteractionListener& l, AdManager& m, bool main) {
            DebugLog("rewardVideoAd bar click on main thread: " + Flag(main));
            // A click earns the reward by itself. The flag is read at the close, so the done
            // continuation waits until then, while the click continuation runs at once.
            l.isClickOrCompoete = true;
            m.OnRewardClicked();
        });
    }
    void OnAdClose() override {
        Self([](RewardAdInteractionListener& l, AdManager& m, bool main) {
            DebugLog("rewardVideoAd close on main thread: " + Flag(main));
            // An earned show ends through OnRewardFinish. Otherwise the show is released here and
            // its continuations are dropped without being run, onFailShow included.
            if (l.isClickOrCompoete) {
                m.OnRewardFinish();
            } else {
                m.mShowing = false;
                m.onFinishShow = nullptr;
                m.onFailShow = nullptr;
                m.onRewardClick = nullptr;
            }
            // ReloadReward only schedules a load, so the next line clears the video just shown and
            // not a new one. Until the load answers, CanShowReward is false.
            m.ReloadReward();
            AdManager::rewardAd = nullptr;
        });
    }
    void OnVideoComplete() override {
        Self([](RewardAdInteractionListener& l, AdManager&, bool main) {
            DebugLog("rewardVideoAd complete on main thread: " + Flag(main));
            // Completion just marks the show as earned; OnAdClose acts on it.
            l.isClickOrCompoete = true;
        });
    }
    void OnVideoSkip() override { OnMainLog("rewardVideoAd skip on main thread: "); }
    void OnVideoError() override {
        Self([](RewardAdInteractionListener&, AdManager& m, bool main) {
            DebugError("rewardVideoAd error on main thread: " + Flag(main));
            // Ends the show at once instead of waiting for a close: EndShow frees mShowing and
            // runs the fail continuation.
            m.OnRewardFailed();
            // The failed video cannot be shown again; the reload brings a fresh one.
            AdManager::rewardAd = nullptr;
            m.ReloadReward();
        });
    }
    void OnRewardArrived(bool, int) override {
        Self([](RewardAdInteractionListener& l, AdManager&, bool) {
            DebugLog("OnRewardArrived?");
            l.isClickOrCompoete = true;
        });
    }

    // Set by DoShowReward before the listener is registered. If it were left empty, the tasks sent
    // through Self would find no listener and do nothing.
    std::weak_ptr<RewardAdInteractionListener> weakSelf;

private:
    void Self(std::function<void(RewardAdInteractionListener&, AdManager&, bool)> task) {
        // The posted task holds a weak pointer, so it does not keep the listener alive. If the
        // last owner lets go before the main loop gets to it, the task is skipped.
        OnMain([weak = weakSelf, task = std::move(task)](AdManager& m, bool main) {
            if (auto self = weak.lock()) task(*self, m, main);
        });
    }
};

class AdManager::ExpressBannerAdListener : public Engine::IAdSdkBannerListener {
public:
    void OnError(int, const std::string& message) override {
        OnMain([message](AdManager& m, bool) {
            DebugLog("onExpressAdError: " + message);
            // Same retry as for videos, with its own delay. m_bannerWanted is left as it is, so a
            // banner asked for earlier still shows when a later attempt succeeds.
            m.ReloadBanner();
        });
    }
    void OnExpressBannerAdLoad(std::shared_ptr<Engine::AdSdkBanner> ad) override {
        OnMain([ad](AdManager& m, bool) {
            DebugLog("OnExpressBannerAdLoad");
            AdManager::mExpressBannerAd = ad;
            // DoShowBanner sets this flag when it finds no banner, and the late arrival fulfils
            // that request here. A banner nobody has asked for is only stored.
            if (m.m_bannerWanted) m.DoShowBanner();
        });
    }
};

class AdManager::ExpressBannerInteractionListener : public Engine::IAdSdkBannerInteractionListener {
public:
    void OnAdShow() override {
        OnMain([](AdManager&, bool) {
            DebugLog("OnAdShow");
            AdManager::OnBannerShow();
        });
    }
    void OnAdClicked() override {
        OnMain([](AdManager&, bool) { DebugLog("OnAdClicked"); });
    }
    void OnAdClose() override {
        OnMain([](AdManager&, bool) {
            DebugLog("OnAdClose");
            AdManager::OnBannerClose();
        });
    }
    void OnAdViewRenderError(int, const std::string&) override {
        OnMain([](AdManager&, bool) { DebugLog("express banner OnAdViewRenderError"); });
    }
    void OnAdViewRenderSucc(float, float) override {
        OnMain([](AdManager&, bool) { DebugLog("express banner OnAdViewRenderSucc"); });
    }
    void OnAdRemoved() override {
        OnMain([](AdManager&, bool) { DebugLog("onAdRemoved"); });
    }
};

class AdManager::ExpressAdDislikeCallback : public Engine::IAdSdkDislikeCallback {
public:
    void OnShow() override {
        OnMain([](AdManager&, bool) { DebugError("express banner dislike OnShow"); });
    }
    void OnCancel() override {
        OnMain([](AdManager&, bool) { DebugError("express banner dislike OnCancel"); });
    }
    void OnSelected(int, const std::string& option) override {
        OnMain([option](AdManager&, bool) {
            DebugLog("express banner dislike OnSelected:" + option);
            // Drops the banner the player turned down. No load is started here, so a later
            // DoShowBanner may find none and leave its request waiting.
            if (AdManager::mExpressBannerAd) AdManager::mExpressBannerAd->Dispose();
            AdManager::mExpressBannerAd = nullptr;
        });
    }
};

class AdManager::AppDownloadListener : public Engine::IAdSdkDownloadListener {
public:
    void OnIdle() override { OnMainLog("OnIdle 下载未开始 on main thread: "); }
    void OnDownloadActive(long, long, const std::string&, const std::string&) override {
        OnMainLog("OnDownloadActive 下载中，点击下载区域暂停  on main thread: ");
    }
    void OnDownloadPaused(long, long, const std::string&, const std::string&) override {
        OnMainLog("OnDownloadPaused 下载暂停，点击下载区域继续  on main thread: ");
    }
    void OnDownloadFailed(long, long, const std::string&, const std::string&) override {}
    void OnDownloadFinished(long, const std::string&, const std::string&) override {
        OnMainLog("OnDownloadFinished 下载完成  on main thread: ");
    }
    void OnInstalled(const std::string&, const std::string&) override {
        OnMainLog("OnInstalled 安装完成，点击下载区域打开  on main thread: ");
    }
};

// SECTION stand-in

namespace {

/// Shows the SDK's ads in the stand-in view; the SDK calls it on the main thread.
class ShowerPresenter : public Engine::IAdSdkPresenter {
public:
    void PresentRewardVideo(std::shared_ptr<Engine::AdSdkRewardVideo> ad) override {
        AdDemoShower* shower = Shower();
        if (!shower) {
            // No view to play it in: the show cannot go on.
            ad->ReportError();
            return;
        }
        shower->PresentReward(ad);
    }
    void PresentBanner(std::shared_ptr<Engine::AdSdkBanner> ad, bool shown) override {
        if (AdDemoShower* shower = Shower()) shower->PresentBanner(ad, shown);
    }

private:
    // Asks for the manager on each call instead of storing it, so a presenter that outlives the
    // manager finds no view.
    static AdDemoShower* Shower() { return AdManager::HasInstance() ? AdManager::instance()->CurEditorShower() : nullptr; }
};

}  // namespace

// The view is created on first need and then reused by both the glue's own shows and the SDK's
// presenter. Without a prefab the result is nullptr, which callers must check.
AdDemoShower* AdManager::CurEditorShower() {
    if (!mShower && prbEditorShower) {
        mShower = Engine::Instantiate(*prbEditorShower.Get());
        // Switched on explicitly, so a prefab saved as inactive still works.
        if (mShower) mShower->sceneObject()->SetActive(true);
    }
    return mShower.Get();
}

// SECTION start-up

bool AdManager::SupportEditor() const { return !Engine::Application::isEditor() || sdkIsSupportEditor; }

bool AdManager::AdNetDebug() { return HasInstance() && instance()->adNetDebug; }

// Starts from the manager's own fields and lets the deployed configuration override them. An empty
// id or name there keeps the field's value, whereas the mediation configuration is taken over as
// it is, even when empty.
Engine::AdSdkConfig AdManager::BuildConfig() const {
    Engine::AdSdkConfig config;
    config.appId = adNetAppID;
    config.appName = adNetAppName;
    config.useMediation = useMediation;
    config.debug = adNetDebug;
    if (const AdNetConfig* deploy = AdNetConfig::Load()) {
        if (!deploy->adNetAppID.empty()) config.appId = deploy->adNetAppID;
        if (!deploy->adNetAppName.empty()) config.appName = deploy->adNetAppName;
        config.mediation.customLocalConfig = deploy->mediationConfig;
    }
    // The privacy configuration keeps its defaults: no location, no demographics, no audio.
    return config;
}

void AdManager::Init() {
    // Recorded before the SDK starts, because its callbacks compare their thread with it. Init
    // must therefore run on the main thread.
    mainThreadId = std::this_thread::get_id();
    if (const AdNetConfig* deploy = AdNetConfig::Load()) {
        // These ids replace the fields themselves, since LoadReward and LoadBanner read them on
        // each load; the app id and name are overridden in BuildConfig's copy instead.
        if (!deploy->rewardId.empty()) rewardId = deploy->rewardId;
        if (!deploy->bannerId.empty()) bannerId = deploy->bannerId;
    }
    if (prbEditorShower) {
        // Kept in m_presenter so that OnDestroy can tell whether the SDK still uses this one.
        m_presenter = std::make_shared<ShowerPresenter>();
        Engine::AdSdk::SetPresenter(m_presenter);
    }
    if (const AdDemoSettings* demo = AdDemoSettings::Load()) Engine::AdSdk::SetSettings(demo->ToSettings());
    const Engine::AdSdkConfig config = BuildConfig();
    Engine::AdSdk::Init(config);
    // The lambda captures no manager; OnMain finds the current one when the answer is handled.
    Engine::AdSdk::Start([](bool success, const std::string& message) {
        OnMain([success, message](AdManager& m, bool) { m.SdkInitCallback(success, message); });
    });
    if (adNetDebug) Engine::Debug::Log(std::string(LogPrefix) + StartPrefix + config.appName);
}

void AdManager::SdkInitCallback(bool success, const std::string& message) {
    // Means that the start has answered, not that it succeeded.
    SdkInited = true;
    DebugLog("sdk初始化结束：success: " + Flag(success) + ", message: " + message);
    // Loaded whatever the start said: a failed start may still serve later.
    LoadReward();
    LoadBanner();
}

void AdManager::Update() {
    // Without a driven clock there is nothing to feed.
    if (!Engine::AdSdk::settings().drivenClock) return;
    // Whole microseconds, rounded to the nearest: a frame of 0.016 seconds advances the clock by
    // 16000.
    const auto step = std::chrono::microseconds(std::llround(static_cast<double>(Engine::Time::deltaTime) * 1e6));
    if (!Engine::AdSdk::AdvanceClock(step))
        Engine::Debug::LogWarning(std::string(LogPrefix) + "the advertising thread did not answer within its time", this);
}

void AdManager::OnDestroy() {
    // Another presenter may have been installed since; clearing it unconditionally would take that
    // one away.
    if (m_presenter && Engine::AdSdk::presenter() == m_presenter) Engine::AdSdk::SetPresenter(nullptr);
}

// The number is drawn once, stored in the preferences and reused for the slots of both ad kinds. A
// stored 0 stands for "none yet". Anything else outside nine digits, such as 42, is reported and
// replaced.
std::string AdManager::userId() {
    constexpr int lowest = 100000000;
    constexpr int highest = 999999999;
    int number = Engine::PlayerPrefs::GetInt(UserIdKey, 0);
    if (number != 0 && (number < lowest || number > highest)) {
        Engine::Debug::LogWarning(std::string(UserIdKey) + " holds " + std::to_string(number) + ", no nine-digit number; drawing a new one");
        number = 0;
    }
    if (number == 0) {
        // Its own generator: reseeding the game's shared one would tie the game's draws to the clock.
        std::random_device device;
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // The 64-bit clock value goes in as two halves, because seed_seq keeps 32 bits of each
        // element.
        std::seed_seq seed{device(), device(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
        std::mt19937 generator(seed);
        // Both bounds are inclusive, so the largest number drawn is 999999998, within the range
        // accepted above.
        number = std::uniform_int_distribution<int>(lowest, highest - 1)(generator);
        Engine::PlayerPrefs::SetInt(UserIdKey, number);
        // Written out at once, so that the next run finds the same user.
        Engine::PlayerPrefs::Save();
    }
    return "User" + std::to_string(number);
}

// SECTION rewarded

bool AdManager::CanShowReward(const std::string&) const { return rewardAd != nullptr; }

// The gate for rewarded and viewer shows alike, which share onFinishShow and onFailShow. A refused
// request changes nothing and runs neither of its continuations. After true, the caller must see
// to it that mShowing is cleared again, or no further show can begin.
bool AdManager::BeginShow(Callback done, Callback failed) {
    if (mShowing) {
        Engine::Debug::Log(std::string(LogPrefix) + "Cur Ad Is Showing, Can't show again");
        return false;
    }
    mShowing = true;
    onFinishShow = std::move(done);
    onFailShow = std::move(failed);
    return true;
}

void AdManager::ShowReward(const std::string& id, Callback done, Callback failed, Callback click) {
    if (!BeginShow(std::move(done), std::move(failed))) return;
    // Stored after the gate, so a refused request cannot replace the click continuation of the
    // show in progress.
    onRewardClick = std::move(click);
    if (!SupportEditor()) {
        AdDemoShower* shower = CurEditorShower();
        if (!shower) {
            // Nothing was shown, so the gate is opened again for the next request.
            mShowing = false;
            return;
        }
        Engine::Ref<AdManager> self(this);
        shower->ShowReward(
            id, [self] { if (self) self->OnRewardFinish(); }, [self] { if (self) self->OnRewardFailed(); },
            [self] { if (self) self->OnRewardClicked(); });
        return;
    }
    DoShowReward();
}

void AdManager::DoShowReward() {
    if (!rewardAd) {
        mShowing = false;
        DebugError("请先加载广告");
        return;
    }
    // A new listener for each show, so the earned flag starts out false and cannot carry over from
    // an earlier video.
    auto listener = std::make_shared<RewardAdInteractionListener>();
    listener->weakSelf = listener;
    rewardAd->SetRewardAdInteractionListener(listener);
    rewardAd->ShowRewardVideoAd();
}

void AdManager::ShowViewer(const std::string& id, Callback done, Callback failed, Callback click) {
    if (!BeginShow(std::move(done), std::move(failed))) return;
    // The viewer has a click continuation of its own; finish and fail use the fields that
    // BeginShow has filled.
    onViewerClick = std::move(click);
    if (!SupportEditor()) {
        AdDemoShower* shower = CurEditorShower();
        if (!shower) {
            mShowing = false;
            return;
        }
        Engine::Ref<AdManager> self(this);
        shower->ShowViewer(
            id, [self] { if (self) self->OnViewerFinished(); }, [self] { if (self) self->OnViewerFailed(); },
            [self] { if (self) self->OnViewerClicked(); });
        return;
    }
    DoShowViewer();
}

void AdManager::DoShowViewer() {
    // The SDK has no second video kind to show.
    mShowing = false;
}

// Ends a show of either kind and runs the continuation named by the member pointer. That one is
// moved out and the state cleared before it runs, so it may start the next show itself: BeginShow
// then finds mShowing false, and the new continuations are not wiped afterwards.
void AdManager::EndShow(Callback AdManager::*which) {
    Callback run = std::move(this->*which);
    mShowing = false;
    onFinishShow = nullptr;
    onFailShow = nullptr;
    onRewardClick = nullptr;
    onViewerClick = nullptr;
    if (run) run();
}

void AdManager::OnRewardFinish() { EndShow(&AdManager::onFinishShow); }
void AdManager::OnRewardFailed() { EndShow(&AdManager::onFailShow); }
// A click does not end the show, so the continuation stays in place and can run again on another
// click.
void AdManager::OnRewardClicked() {
    if (onRewardClick) onRewardClick();
}
void AdManager::OnViewerFinished() { EndShow(&AdManager::onFinishShow); }
void AdManager::OnViewerFailed() { EndShow(&AdManager::onFailShow); }
void AdManager::OnViewerClicked() {
    if (onViewerClick) onViewerClick();
}

void AdManager::LoadReward() {
    // The old video is disposed of before the request goes out, so there is none to show until
    // OnRewardVideoAdLoad stores the next.
    if (rewardAd) rewardAd->Dispose();
    rewardAd = nullptr;
    Engine::AdSdkSlot slot;
    slot.codeId = rewardId;
    slot.userId = userId();
    slot.orientation = Engine::AdSdkOrientation::Portrait;
    Engine::AdSdk::LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdListener>());
}

void AdManager::ReloadReward() {
    Engine::Ref<AdManager> self(this);
    // Waits in game time before loading. The Ref is tested again at the end of the delay, since
    // the manager may be gone by then.
    QvTool::QvExtension::LaunchAfterGameTime(self, RewardReloadDelay, [self] {
        if (self) self->LoadReward();
    });
}

// SECTION banner

void AdManager::BannerSize(int screenWidth, float dpi, int& width, int& height) {
    // Desktops may report no dpi; read it as the baseline density.
    const float density = dpi > 0.0f ? dpi : 160.0f;
    // Converts pixels to density-independent units: 1080 pixels at 480 dpi give 360. With no dpi
    // reported, 1920 pixels stay 1920. Fractions are cut off.
    width = static_cast<int>(static_cast<float>(screenWidth) / density * 160.0f);
    // Keeps the 300 to 75 shape, a quarter of the width: 360 wide gives 90 high.
    height = static_cast<int>(static_cast<float>(width) / 300.0f * 75.0f);
}

void AdManager::LoadBanner() {
    if (mExpressBannerAd) mExpressBannerAd->Dispose();
    // Cleared right away, so a DoShowBanner call made while the load is under way takes the
    // waiting path instead of using a disposed banner.
    mExpressBannerAd = nullptr;
    int w = 0;
    int h = 0;
    const float dpi = Engine::Screen::dpi();
    BannerSize(Engine::Screen::width(), dpi, w, h);
    DebugLog("express banner w: " + std::to_string(w) + ", h: " + std::to_string(h) + ", dpi: " + std::to_string(dpi));
    Engine::AdSdkSlot slot;
    slot.codeId = bannerId;
    slot.userId = userId();
    slot.expressWidth = w;
    slot.expressHeight = h;
    slot.allowShowCloseBtn = true;
    slot.muted = true;
    slot.volume = 0.7f;
    Engine::AdSdk::LoadExpressBannerAd(slot, std::make_shared<ExpressBannerAdListener>());
}

void AdManager::ReloadBanner() {
    Engine::Ref<AdManager> self(this);
    QvTool::QvExtension::LaunchAfterGameTime(self, BannerReloadDelay, [self] {
        if (self) self->LoadBanner();
    });
}

void AdManager::ShowBanner(const std::string& id) {
    if (SupportEditor()) {
        // The SDK path has no use for id, as its banner was already loaded for bannerId.
        DoShowBanner();
    } else if (AdDemoShower* shower = CurEditorShower()) {
        shower->ShowBanner(id);
    }
}

void AdManager::DoShowBanner() {
    if (!mExpressBannerAd) {
        // Asked for before the banner has loaded (the game starts faster than a network answers):
        // it shows once it arrives.
        m_bannerWanted = true;
        Engine::Debug::LogWarning(std::string(LogPrefix) + "请先加载广告");
        return;
    }
    // The request is being met now; left set, it would make the next loaded banner show itself
    // unasked.
    m_bannerWanted = false;
    mExpressBannerAd->SetSlideIntervalTime(30000);
    // The listeners are attached before the show call, so that its first events already reach
    // them.
    mExpressBannerAd->SetExpressInteractionListener(std::make_shared<ExpressBannerInteractionListener>());
    mExpressBannerAd->SetDislikeCallback(std::make_shared<ExpressAdDislikeCallback>());
    mExpressBannerAd->SetDownloadListener(std::make_shared<AppDownloadListener>());
    mExpressBannerAd->ShowExpressAd(0.0f, 500.0f);
}

void AdManager::HideBanner() {
    // Withdraws a request still waiting for its banner. It must precede LoadBanner, whose result
    // would otherwise appear as soon as it arrived.
    m_bannerWanted = false;
    if (SupportEditor()) {
        // On the SDK path hiding means disposing of the current banner and loading a replacement,
        // which is then held ready for the next ShowBanner.
        LoadBanner();
    } else if (AdDemoShower* shower = CurEditorShower()) {
        shower->HideBanner();
    }
}

void AdManager::OnBannerShow() { bannerOnShow.Invoke(); }
void AdManager::OnBannerClose() { bannerOnClose.Invoke(); }
void AdManager::OnBannerHide() { bannerOnHide.Invoke(); }

// The loaded ads and the banner events are static and outlive a manager. Without this, ads and
// subscribers from one run would carry over into the next.
void AdManager::ResetRun() {
    SdkInited = false;
    mExpressBannerAd = nullptr;
    rewardAd = nullptr;
    bannerOnShow.Clear();
    bannerOnClose.Clear();
    bannerOnHide.Clear();
}

void AdManager::Reflect(Engine::Reflector<AdManager>& r) {
    r.Field("sdkIsSupportEditor", &AdManager::sdkIsSupportEditor)
        .Field("prbEditorShower", &AdManager::prbEditorShower)
        .Field("adNetAppID", &AdManager::adNetAppID)
        .Field("adNetAppName", &AdManager::adNetAppName)
        .Field("useMediation", &AdManager::useMediation)
        .Field("adNetDebug", &AdManager::adNetDebug)
        .Field("rewardId", &AdManager::rewardId)
        .Field("bannerId", &AdManager::bannerId);
}

}  // namespace QvSystem
