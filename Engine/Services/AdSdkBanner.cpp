/*
 * Takes a banner from loaded to shown to disposed, with disposal final. The flags and listeners
 * change under m_lock, while the presenter and the posting of listener calls are reached after it
 * is released, so a view can call back into the banner without deadlocking. The banner must be
 * owned by a shared_ptr, since shared_from_this is used to hand it on.
 */
#include "Engine/Services/AdSdkBanner.h"

#include "Engine/Services/AdSdk.h"

namespace Engine {

void AdSdkBanner::SetExpressInteractionListener(std::shared_ptr<IAdSdkBannerInteractionListener> listener) {
    std::lock_guard lock(m_lock);
    m_listener = std::move(listener);
}

void AdSdkBanner::SetDislikeCallback(std::shared_ptr<IAdSdkDislikeCallback> callback) {
    std::lock_guard lock(m_lock);
    m_dislike = std::move(callback);
}

void AdSdkBanner::SetDownloadListener(std::shared_ptr<IAdSdkDownloadListener> listener) {
    std::lock_guard lock(m_lock);
    m_download = std::move(listener);
}

void AdSdkBanner::SetSlideIntervalTime(int ms) {
    std::lock_guard lock(m_lock);
    m_slideMs = ms;
}

bool AdSdkBanner::isShown() const {
    std::lock_guard lock(m_lock);
    return m_shown;
}

void AdSdkBanner::ShowExpressAd(float, float) {
    std::shared_ptr<IAdSdkBannerInteractionListener> listener;
    {
        std::lock_guard lock(m_lock);
        // Test and set share one lock, so of two threads showing at once just one goes on.
        if (m_shown || m_disposed) return;
        m_shown = true;
        listener = m_listener;
    }
    if (auto view = AdSdk::presenter()) view->PresentBanner(shared_from_this(), true);
    const float w = static_cast<float>(m_slot.expressWidth);
    const float h = static_cast<float>(m_slot.expressHeight);
    if (listener) {
        // Holds the listener itself, so a Dispose before this runs does not stop these two calls.
        // The size reported is the one requested in the slot.
        AdSdk::PostToSdkThread(0, [listener, w, h] {
            listener->OnAdViewRenderSucc(w, h);
            listener->OnAdShow();
        });
    }
}

void AdSdkBanner::Dispose() {
    std::shared_ptr<IAdSdkBannerInteractionListener> listener;
    bool wasShown;
    {
        std::lock_guard lock(m_lock);
        if (m_disposed) return;
        m_disposed = true;
        wasShown = m_shown;
        m_shown = false;
        // Moved out so the removal can still be reported after the banner has let go of its
        // listeners.
        listener = std::move(m_listener);
        m_dislike.reset();
        m_download.reset();
    }
    // A banner disposed before being shown tells neither the view nor the listener.
    if (!wasShown) return;
    if (auto view = AdSdk::presenter()) view->PresentBanner(shared_from_this(), false);
    if (listener) AdSdk::PostToSdkThread(0, [listener] { listener->OnAdRemoved(); });
}

void AdSdkBanner::ReportClick() {
    Post([](Listeners& l) {
        if (l.interaction) l.interaction->OnAdClicked();
    });
}

// Reports the tap and nothing more: the banner stays shown until Dispose.
void AdSdkBanner::ReportClose() {
    Post([](Listeners& l) {
        if (l.interaction) l.interaction->OnAdClose();
    });
}

void AdSdkBanner::ReportDislike(int index, const std::string& option) {
    Post([index, option](Listeners& l) {
        if (!l.dislike) return;
        l.dislike->OnShow();
        l.dislike->OnSelected(index, option);
    });
}

void AdSdkBanner::Post(std::function<void(Listeners&)> call) {
    {
        std::lock_guard lock(m_lock);
        if (!m_shown || m_disposed) return;
    }
    // The listeners are read when the call runs, so a Dispose in the meantime silences it.
    auto self = shared_from_this();
    // `self` keeps the banner alive until the task has run.
    AdSdk::PostToSdkThread(0, [self, call] {
        Listeners l;
        {
            std::lock_guard lock(self->m_lock);
            if (self->m_disposed) return;
            l.interaction = self->m_listener;
            l.dislike = self->m_dislike;
        }
        // Called on copies with the lock released, so a listener may call Dispose from inside its
        // callback.
        call(l);
    });
}

}  // namespace Engine
