/*
 * Runs one rewarded video's show as a phase that moves from Loaded to Showing to Ended, and turns
 * what happens into listener calls posted to the SDK thread. ShowRewardVideoAd claims the video,
 * then either hands it to the presenter, whose view calls the Report methods, or queues the
 * scripted outcome. Both paths end in Notify, which checks the phase under m_lock. The object must
 * be held by a shared_ptr, since it passes itself on.
 */
#include "Engine/Services/AdSdkRewardVideo.h"

#include "Engine/Services/AdSdk.h"

namespace Engine {

void AdSdkRewardVideo::SetRewardAdInteractionListener(std::shared_ptr<IAdSdkRewardInteractionListener> listener) {
    std::lock_guard lock(m_lock);
    m_listener = std::move(listener);
}

void AdSdkRewardVideo::ShowRewardVideoAd() {
    bool fresh;
    {
        std::lock_guard lock(m_lock);
        // Test and change happen under one lock, so of two simultaneous shows just one gets past
        // this point.
        fresh = m_phase == Phase::Loaded;
        if (fresh) m_phase = Phase::Showing;
    }
    if (!fresh) {
        std::shared_ptr<IAdSdkRewardInteractionListener> listener;
        {
            std::lock_guard lock(m_lock);
            listener = m_listener;
        }
        // Posted directly, because Notify drops calls made outside Showing and would swallow this
        // error.
        if (listener) AdSdk::PostToSdkThread(0, [listener] { listener->OnVideoError(); });
        return;
    }
    Notify([](IAdSdkRewardInteractionListener& l) { l.OnAdShow(); }, false);
    if (auto view = AdSdk::presenter()) {
        view->PresentRewardVideo(shared_from_this());
        return;
    }
    const AdSdkSettings s = AdSdk::settings();
    // Must come before the outcome: with videoMs at 0 the outcome's Notify ends the phase at once,
    // and a later click would be dropped.
    if (s.clickDuringVideo) Notify([](IAdSdkRewardInteractionListener& l) { l.OnAdVideoBarClick(); }, false);
    switch (s.videoOutcome) {
        case AdSdkVideoOutcome::Complete: {
            const bool valid = s.rewardGranted;
            Notify(
                [valid](IAdSdkRewardInteractionListener& l) {
                    l.OnVideoComplete();
                    l.OnRewardArrived(valid, 0);
                    l.OnAdClose();
                },
                true, s.videoMs);
            break;
        }
        case AdSdkVideoOutcome::Skip:
            Notify(
                [](IAdSdkRewardInteractionListener& l) {
                    l.OnVideoSkip();
                    l.OnAdClose();
                },
                true, s.videoMs);
            break;
        case AdSdkVideoOutcome::Fail:
            Notify([](IAdSdkRewardInteractionListener& l) { l.OnVideoError(); }, true, s.videoMs);
            break;
    }
}

void AdSdkRewardVideo::Dispose() {
    std::lock_guard lock(m_lock);
    m_phase = Phase::Ended;
    // Queued calls compare their listener with this field, so clearing it cancels them.
    m_listener.reset();
}

void AdSdkRewardVideo::ReportClick() {
    Notify([](IAdSdkRewardInteractionListener& l) { l.OnAdVideoBarClick(); }, false);
}

void AdSdkRewardVideo::ReportComplete() {
    const bool valid = AdSdk::settings().rewardGranted;
    // The phase stays Showing, so ReportClose can still deliver its callback.
    Notify(
        [valid](IAdSdkRewardInteractionListener& l) {
            l.OnVideoComplete();
            l.OnRewardArrived(valid, 0);
        },
        false);
}

void AdSdkRewardVideo::ReportClose() {
    Notify([](IAdSdkRewardInteractionListener& l) { l.OnAdClose(); }, true);
}

void AdSdkRewardVideo::ReportError() {
    Notify([](IAdSdkRewardInteractionListener& l) { l.OnVideoError(); }, true);
}

void AdSdkRewardVideo::Notify(std::function<void(IAdSdkRewardInteractionListener&)> call, bool ends, int delayMs) {
    std::shared_ptr<IAdSdkRewardInteractionListener> listener;
    {
        std::lock_guard lock(m_lock);
        if (m_phase != Phase::Showing) return;
        // An immediate end closes the phase here, so a second report is dropped before its task is
        // even queued. A delayed one, say 5000 ms, leaves the phase open until the task runs.
        if (ends && delayMs <= 0) m_phase = Phase::Ended;
        listener = m_listener;
    }
    auto self = shared_from_this();
    AdSdk::PostToSdkThread(delayMs, [self, listener, call, ends] {
        {
            // A Dispose in the meantime silences what was still queued.
            std::lock_guard lock(self->m_lock);
            if (self->m_listener != listener) return;
            if (ends) self->m_phase = Phase::Ended;
        }
        // Called without the lock, so a listener may call Dispose without a deadlock.
        if (listener) call(*listener);
    });
}

}  // namespace Engine
