#pragma once
// AdManager: the glue between the game and the advertising SDK (Engine::AdSdk). It starts the SDK,
// keeps one rewarded video and one banner loaded, shows them on request, turns the SDK's listener
// callbacks into the game's continuations (done, failed, clicked) and the static banner events,
// and reloads after every use or error: 5 s of game time for the video, 2 s for the banner.
//
// The done continuation runs exactly when a video that was completed, rewarded or clicked closes;
// a video error runs the failed continuation; a close without any of those runs nothing. While a
// show is in progress a second one is ignored ("Cur Ad Is Showing, Can't show again").
//
// The SDK calls back on its own thread; every listener here only posts to the main loop, where the
// game state is touched, so the continuations always run on the main thread. With a stand-in view
// template (prbEditorShower) the SDK's shows appear in that view. Settings that a deployment owns
// (app id, name, slot ids, mediation text) may come from the AdNetConfig asset; the privacy
// configuration hands the SDK no location, demographics or audio permission. The glue's debug
// logs are off unless adNetDebug is set. Main thread only, apart from the listeners' posting.
//
// How the stand-in SDK answers comes from the AdDemoSettings asset, handed to the SDK at Init.
// When those settings put the SDK on game time, the glue moves the SDK's clock by the frame time
// in every Update and waits there for the answers that fell due, so they reach the game in that
// frame's main-loop step: the same frame in every run.

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Core/Event.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/AdSdkBanner.h"
#include "Engine/Services/AdSdkConfig.h"
#include "Engine/Services/AdSdkListeners.h"
#include "Engine/Services/AdSdkRewardVideo.h"
#include "QvTools/Common/Singleton/Singleton.h"

namespace QvSystem {

class AdDemoShower;

class AdManager : public QvTool::Singleton<AdManager> {
    ENGINE_TYPE(AdManager, "QvSystem.AdManager", QvTool::Singleton<AdManager>)
public:
    using Callback = std::function<void()>;

    /// Every log line of the glue starts with this; the start-up line with StartPrefix after it.
    static constexpr const char* LogPrefix = "[AdNet-Engine] ";
    static constexpr const char* StartPrefix = "[Start] ";
    /// The preference entry of the player's advertising number (0 or absent: none yet).
    static constexpr const char* UserIdKey = "AdNetUserId";
    static constexpr float RewardReloadDelay = 5.0f;
    static constexpr float BannerReloadDelay = 2.0f;

    // SECTION settings
    /// In the editor, use the SDK instead of the stand-in view.
    bool sdkIsSupportEditor = false;
    Engine::Ref<AdDemoShower> prbEditorShower;
    std::string adNetAppID = "5001121";
    std::string adNetAppName = "rulo-test";
    bool useMediation = false;
    bool adNetDebug = false;
    std::string rewardId;
    std::string bannerId;

    // SECTION state
    bool mShowing = false;
    Engine::Ref<AdDemoShower> mShower;
    Callback onFinishShow;
    Callback onRewardClick;
    Callback onFailShow;
    Callback onViewerClick;

    static inline Engine::Event<> bannerOnShow;
    static inline Engine::Event<> bannerOnClose;
    static inline Engine::Event<> bannerOnHide;
    static inline bool SdkInited = false;
    static inline std::shared_ptr<Engine::AdSdkBanner> mExpressBannerAd;
    static inline std::shared_ptr<Engine::AdSdkRewardVideo> rewardAd;
    /// The main thread, recorded when the glue starts; callbacks report whether they arrived there.
    static inline std::thread::id mainThreadId;

    bool CurShowing() const { return mShowing; }
    /// True outside the editor; inside it, sdkIsSupportEditor.
    bool SupportEditor() const;
    static bool AdNetDebug();
    /// The stand-in view, made from prbEditorShower (without a parent) on first use; nullptr
    /// without a template.
    AdDemoShower* CurEditorShower();

    void Init() override;
    bool CanShowReward(const std::string& id) const;
    bool OnCanShowReward(const std::string& id) const { return CanShowReward(id); }
    void ShowReward(const std::string& id, Callback done, Callback failed, Callback click);
    void ShowViewer(const std::string& id, Callback done, Callback failed, Callback click);
    /// Before a banner has loaded the request waits for it (a warning says so).
    void ShowBanner(const std::string& id);
    /// Releases the shown banner and loads a new one, which stays hidden until ShowBanner.
    void HideBanner();

    void OnRewardFinish();
    void OnRewardFailed();
    void OnRewardClicked();
    void OnViewerFinished();
    void OnViewerFailed();
    void OnViewerClicked();
    static void OnBannerShow();
    static void OnBannerClose();
    static void OnBannerHide();

    /// "User" followed by the player's nine-digit number, drawn once from a random source of its
    /// own (the game's shared generator is left alone) and kept in the preference store.
    static std::string userId();

    void LoadReward();
    void LoadBanner();
    void ReloadReward();
    void ReloadBanner();

    /// The SDK configuration Init starts with.
    Engine::AdSdkConfig BuildConfig() const;
    /// The banner size for a screen `screenWidth` pixels wide at `dpi`: w = screenWidth / dpi * 160
    /// (a dpi of 0 or less reads 160), h = w / 300 * 75, both truncated.
    static void BannerSize(int screenWidth, float dpi, int& width, int& height);
    /// Forgets the run's static state (tests start runs).
    static void ResetRun();

    // SECTION listeners handed to the SDK (called on its thread; they post to the main loop)
    class RewardVideoAdListener;
    class RewardAdInteractionListener;
    class ExpressBannerAdListener;
    class ExpressBannerInteractionListener;
    class ExpressAdDislikeCallback;
    class AppDownloadListener;

    /// Fields: the settings; no bindable methods (the continuations are code callbacks).
    static void Reflect(Engine::Reflector<AdManager>& r);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// Takes the show for a video unless one is on screen (then logs and refuses).
    bool BeginShow(Callback done, Callback failed);
    void DoShowReward();
    void DoShowViewer();
    void DoShowBanner();
    void SdkInitCallback(bool success, const std::string& message);
    // Runs and forgets the continuations of the show that ended.
    void EndShow(Callback AdManager::*which);

    std::shared_ptr<Engine::IAdSdkPresenter> m_presenter;
    /// A show was asked for while no banner was loaded; the next loaded banner shows.
    bool m_bannerWanted = false;
};

}  // namespace QvSystem
