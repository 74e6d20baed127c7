/*
 * Plays a show by switching scene objects on and off and counting the remaining time down in
 * Update. ShowReward and ShowViewer arm a countdown and store the continuations; its end, the
 * close button or a click decides which one runs. PresentReward sends an SDK video through
 * ShowReward with continuations that report to it, so both callers share one countdown. Reward and
 * viewer have separate timers but one set of continuations, so a later show replaces those of an
 * earlier one.
 */
#include "Script/AD/AdDemoShower.h"

#include <cmath>

#include "Engine/Time/Time.h"

namespace QvSystem {

void AdDemoShower::SetActive(const Engine::Ref<Engine::SceneObject>& go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

void AdDemoShower::SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void AdDemoShower::ShowSeconds(const Engine::Ref<Engine::Text>& text, float left) {
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only when the time is over; a negative
    // remainder reads 0.
    SetText(text, std::to_string(static_cast<int>(std::ceil(left > 0.0f ? left : 0.0f))));
}

void AdDemoShower::Update() {
    const float dt = Engine::Time::deltaTime;
    if (m_rewardCounting) {
        m_rewardLeft -= dt;
        ShowSeconds(txtRewardTime, m_rewardLeft);
        // RewardShowDone clears m_rewardCounting, so the end is reached once per countdown.
        if (m_rewardLeft <= 0.0f) RewardShowDone();
    }
    if (m_viewerCounting) {
        m_viewerLeft -= dt;
        ShowSeconds(txtViewerTime, m_viewerLeft);
        if (m_viewerLeft <= 0.0f) ViewerShowDone();
    }
}

void AdDemoShower::ShowReward(const std::string& id, Callback done, Callback fail, Callback click) {
    m_rewardLeft = rewardTime;
    m_rewardCounting = true;
    ShowSeconds(txtRewardTime, m_rewardLeft);
    SetText(txtRewardId, id);
    SetActive(goReward, true);
    curRewardShowing = true;
    finished = std::move(done);
    failed = std::move(fail);
    clicked = std::move(click);
}

void AdDemoShower::RewardShowDone() {
    m_rewardCounting = false;
    if (!curRewardShowing) return;
    if (finished) finished();
    curRewardShowing = false;
}

void AdDemoShower::OnClickCloseReward() {
    SetActive(goReward, false);
    m_rewardCounting = false;
    // Read before the flag is cleared: it is still true only while the countdown has not finished
    // the show.
    const bool early = curRewardShowing;
    curRewardShowing = false;
    if (early && failed) failed();
    // Moved out first, so m_video is already empty while the ad handles the close.
    if (auto video = std::move(m_video)) video->ReportClose();
}

void AdDemoShower::OnClickReward() {
    if (clicked) clicked();
}

void AdDemoShower::OnClickViewer() {
    if (clicked) clicked();
}

void AdDemoShower::ShowViewer(const std::string& id, Callback done, Callback fail, Callback click) {
    m_viewerLeft = viewerTime;
    m_viewerCounting = true;
    ShowSeconds(txtViewerTime, m_viewerLeft);
    SetText(txtViewerId, id);
    SetActive(goViewer, true);
    finished = std::move(done);
    failed = std::move(fail);
    clicked = std::move(click);
}

void AdDemoShower::ViewerShowDone() {
    m_viewerCounting = false;
    if (finished) finished();
}

void AdDemoShower::OnClickCloseViewer() {
    SetActive(goViewer, false);
    // After ViewerShowDone the counting flag is down, so closing a finished viewer does not run
    // failed.
    const bool early = m_viewerCounting && !viewerTimerDone();
    m_viewerCounting = false;
    if (early && failed) failed();
}

void AdDemoShower::ShowBanner(const std::string& id) {
    SetText(txtBannerId, id);
    SetActive(goBanner, true);
}

void AdDemoShower::HideBanner() {
    SetActive(goBanner, false);
    m_banner.reset();
}

void AdDemoShower::OnClickCloseBanner() {
    SetActive(goBanner, false);
    // The banner is forgotten before it is told, so a hide request arriving during ReportClose no
    // longer matches m_banner.
    if (auto banner = std::move(m_banner)) banner->ReportClose();
}

void AdDemoShower::OnClickBanner() {
    if (m_banner) m_banner->ReportClick();
}

void AdDemoShower::PresentReward(std::shared_ptr<Engine::AdSdkRewardVideo> ad) {
    if (!ad) return;
    // A video still on screen ends as closed: only one plays at a time.
    if (m_video) OnClickCloseReward();
    // Stored after the old video was closed; the other order would close the new one.
    m_video = ad;
    // No fail continuation: an early close reaches the ad through m_video in OnClickCloseReward.
    ShowReward(ad->slot().codeId, [ad] { ad->ReportComplete(); }, nullptr, [ad] { ad->ReportClick(); });
}

void AdDemoShower::PresentBanner(std::shared_ptr<Engine::AdSdkBanner> ad, bool shown) {
    if (!ad) return;
    if (shown) {
        m_banner = ad;
        ShowBanner(ad->slot().codeId);
    } else if (m_banner == ad) {
        // Reached only for the banner on display, so a late hide for an older one leaves the strip
        // alone.
        HideBanner();
    }
}

void AdDemoShower::Reflect(Engine::Reflector<AdDemoShower>& r) {
    r.Field("goReward", &AdDemoShower::goReward)
        .Field("goViewer", &AdDemoShower::goViewer)
        .Field("goBanner", &AdDemoShower::goBanner)
        .Field("txtRewardId", &AdDemoShower::txtRewardId)
        .Field("txtViewerId", &AdDemoShower::txtViewerId)
        .Field("txtBannerId", &AdDemoShower::txtBannerId)
        .Field("txtRewardTime", &AdDemoShower::txtRewardTime)
        .Field("txtViewerTime", &AdDemoShower::txtViewerTime)
        .Field("rewardTime", &AdDemoShower::rewardTime)
        .Field("viewerTime", &AdDemoShower::viewerTime)
        .Method("RewardShowDone", &AdDemoShower::RewardShowDone)
        .Method("ViewerShowDone", &AdDemoShower::ViewerShowDone)
        .Method("OnClickCloseReward", &AdDemoShower::OnClickCloseReward)
        .Method("OnClickReward", &AdDemoShower::OnClickReward)
        .Method("OnClickViewer", &AdDemoShower::OnClickViewer)
        .Method("OnClickCloseViewer", &AdDemoShower::OnClickCloseViewer)
        .Method("OnClickCloseBanner", &AdDemoShower::OnClickCloseBanner)
        .Method("OnClickBanner", &AdDemoShower::OnClickBanner);
}

}  // namespace QvSystem
