#pragma once
// AdSdkBanner: one loaded express banner of the stand-in SDK. ShowExpressAd renders it (render
// success, then shown) and hands it to the presenter; Dispose removes it from the presenter and
// reports the removal when it was shown. A view reports the player's taps through ReportClick,
// ReportClose and ReportDislike. Listener calls arrive on the SDK thread; any thread may call in.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Engine/Services/AdSdkConfig.h"
#include "Engine/Services/AdSdkListeners.h"

namespace Engine {

class AdSdkBanner : public std::enable_shared_from_this<AdSdkBanner> {
public:
    explicit AdSdkBanner(AdSdkSlot slot) : m_slot(std::move(slot)) {}

    const AdSdkSlot& slot() const { return m_slot; }

    void SetExpressInteractionListener(std::shared_ptr<IAdSdkBannerInteractionListener> listener);
    void SetDislikeCallback(std::shared_ptr<IAdSdkDislikeCallback> callback);
    /// Kept only: the stand-in starts no downloads.
    void SetDownloadListener(std::shared_ptr<IAdSdkDownloadListener> listener);
    void SetSlideIntervalTime(int ms);
    int slideIntervalTime() const { return m_slideMs; }

    /// Shows the banner at (x, y); a banner already shown or disposed stays as it is.
    void ShowExpressAd(float x, float y);
    void Dispose();
    bool isShown() const;

    void ReportClick();
    void ReportClose();
    /// The player declined it in the dislike dialog, picking option `index`.
    void ReportDislike(int index, const std::string& option);

private:
    struct Listeners {
        std::shared_ptr<IAdSdkBannerInteractionListener> interaction;
        std::shared_ptr<IAdSdkDislikeCallback> dislike;
    };
    void Post(std::function<void(Listeners&)> call);

    AdSdkSlot m_slot;
    mutable std::mutex m_lock;
    std::shared_ptr<IAdSdkBannerInteractionListener> m_listener;
    std::shared_ptr<IAdSdkDislikeCallback> m_dislike;
    std::shared_ptr<IAdSdkDownloadListener> m_download;
    int m_slideMs = 0;
    bool m_shown = false;
    bool m_disposed = false;
};

}  // namespace Engine
