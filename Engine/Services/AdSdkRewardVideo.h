#pragma once
// AdSdkRewardVideo: one loaded rewarded video of the stand-in SDK. It is shown once: a second
// show, or a show after Dispose, reports OnVideoError. With a presenter the view reports what the
// player does (ReportClick, ReportComplete, ReportClose, ReportError, from any thread); without
// one the show plays the scripted outcome of AdSdk::settings(). Either way the interaction
// listener hears about it on the SDK thread, and nothing after the close or the error.

#include <functional>
#include <memory>
#include <mutex>

#include "Engine/Services/AdSdkConfig.h"
#include "Engine/Services/AdSdkListeners.h"

namespace Engine {

class AdSdkRewardVideo : public std::enable_shared_from_this<AdSdkRewardVideo> {
public:
    explicit AdSdkRewardVideo(AdSdkSlot slot) : m_slot(std::move(slot)) {}

    const AdSdkSlot& slot() const { return m_slot; }

    void SetRewardAdInteractionListener(std::shared_ptr<IAdSdkRewardInteractionListener> listener);
    /// OnAdShow, then the player's (or the script's) actions.
    void ShowRewardVideoAd();
    /// Releases the video; a show in progress gets no further callback.
    void Dispose();

    void ReportClick();
    /// The video played to its end: OnVideoComplete, then the reward notice with the validity of
    /// settings().rewardGranted.
    void ReportComplete();
    void ReportClose();
    void ReportError();

private:
    enum class Phase { Loaded, Showing, Ended };
    // Queues `call` on the SDK thread while the show runs; `ends` closes the show.
    void Notify(std::function<void(IAdSdkRewardInteractionListener&)> call, bool ends, int delayMs = 0);

    AdSdkSlot m_slot;
    std::mutex m_lock;
    std::shared_ptr<IAdSdkRewardInteractionListener> m_listener;
    Phase m_phase = Phase::Loaded;
};

}  // namespace Engine
