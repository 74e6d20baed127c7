#pragma once
// The listener interfaces of the advertising SDK. Every method is called on the SDK's own thread,
// never on the main thread: a listener that touches the game marshals with MainLoop::Post. Each
// listener is held by the SDK through a shared_ptr for as long as its request or ad lives.

#include <memory>
#include <string>

namespace Engine {

class AdSdkRewardVideo;
class AdSdkBanner;

class IAdSdkRewardVideoListener {
public:
    virtual ~IAdSdkRewardVideoListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<AdSdkRewardVideo> ad) = 0;
    virtual void OnRewardVideoCached(std::shared_ptr<AdSdkRewardVideo> ad) = 0;
};

class IAdSdkRewardInteractionListener {
public:
    virtual ~IAdSdkRewardInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoSkip() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardArrived(bool isRewardValid, int rewardType) = 0;
};

class IAdSdkBannerListener {
public:
    virtual ~IAdSdkBannerListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnExpressBannerAdLoad(std::shared_ptr<AdSdkBanner> ad) = 0;
};

class IAdSdkBannerInteractionListener {
public:
    virtual ~IAdSdkBannerInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdClicked() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnAdViewRenderError(int code, const std::string& message) = 0;
    virtual void OnAdViewRenderSucc(float width, float height) = 0;
    virtual void OnAdRemoved() = 0;
};

class IAdSdkDislikeCallback {
public:
    virtual ~IAdSdkDislikeCallback() = default;
    virtual void OnShow() = 0;
    virtual void OnCancel() = 0;
    virtual void OnSelected(int index, const std::string& option) = 0;
};

/// Progress of an app download started from an ad. The stand-in starts no downloads, so it never
/// calls these; the interface exists so the glue can hand one over as with a real SDK.
class IAdSdkDownloadListener {
public:
    virtual ~IAdSdkDownloadListener() = default;
    virtual void OnIdle() = 0;
    virtual void OnDownloadActive(long total, long current, const std::string& file, const std::string& app) = 0;
    virtual void OnDownloadPaused(long total, long current, const std::string& file, const std::string& app) = 0;
    virtual void OnDownloadFailed(long total, long current, const std::string& file, const std::string& app) = 0;
    virtual void OnDownloadFinished(long total, const std::string& file, const std::string& app) = 0;
    virtual void OnInstalled(const std::string& file, const std::string& app) = 0;
};

/// A view that shows the SDK's ads on screen (the game's stand-in popup). Called on the thread that
/// asked for the show (the main thread); the view reports what the player does through the ad's
/// Report* functions. Without a presenter the SDK plays the scripted outcome of its settings.
class IAdSdkPresenter {
public:
    virtual ~IAdSdkPresenter() = default;
    virtual void PresentRewardVideo(std::shared_ptr<AdSdkRewardVideo> ad) = 0;
    /// `shown` false when the banner is released.
    virtual void PresentBanner(std::shared_ptr<AdSdkBanner> ad, bool shown) = 0;
};

}  // namespace Engine
