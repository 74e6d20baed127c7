#pragma once
// AdDemoShower: the on-screen stand-in of the advertising network: a full-screen "video" (goReward,
// or goViewer for the second kind) that counts down its length in game time, with close and click
// buttons, and a banner strip (goBanner). Each shows the slot id it was asked for.
//
// It serves two callers. The glue's own stand-in path calls ShowReward/ShowViewer/ShowBanner with
// continuations: the countdown's end runs `finished`, a close before the end runs `failed`, a
// click runs `clicked`. As the SDK's presenter (PresentReward, PresentBanner) it reports the
// player's actions to the SDK's ad instead: the countdown's end completes the video, the close
// button closes it (early or not), a click taps the call-to-action. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Services/AdSdkBanner.h"
#include "Engine/Services/AdSdkRewardVideo.h"
#include "Engine/UI/Text.h"

namespace QvSystem {

class AdDemoShower : public Engine::Behaviour {
    ENGINE_TYPE(AdDemoShower, "QvSystem.AdDemoShower", Engine::Behaviour)
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::SceneObject> goReward;
    Engine::Ref<Engine::SceneObject> goViewer;
    Engine::Ref<Engine::SceneObject> goBanner;
    Engine::Ref<Engine::Text> txtRewardId;
    Engine::Ref<Engine::Text> txtViewerId;
    Engine::Ref<Engine::Text> txtBannerId;
    /// The countdowns, in whole seconds left.
    Engine::Ref<Engine::Text> txtRewardTime;
    Engine::Ref<Engine::Text> txtViewerTime;
    /// The length of the stand-in videos, in game seconds.
    float rewardTime = 5.0f;
    float viewerTime = 5.0f;

    bool curRewardShowing = false;
    Callback finished;
    Callback failed;
    Callback clicked;

    void ShowReward(const std::string& id, Callback done, Callback fail, Callback click);
    /// The rewarded countdown ended.
    void RewardShowDone();
    void OnClickCloseReward();
    void OnClickReward();
    void OnClickViewer();
    void ShowViewer(const std::string& id, Callback done, Callback fail, Callback click);
    void ViewerShowDone();
    void OnClickCloseViewer();
    void ShowBanner(const std::string& id);
    void HideBanner();
    void OnClickCloseBanner();
    void OnClickBanner();

    /// Plays the SDK's video `ad` and reports to it.
    void PresentReward(std::shared_ptr<Engine::AdSdkRewardVideo> ad);
    /// Shows or hides the SDK's banner `ad`.
    void PresentBanner(std::shared_ptr<Engine::AdSdkBanner> ad, bool shown);

    bool viewerTimerDone() const { return m_viewerLeft <= 0.0f; }

    /// Fields: the objects, texts and lengths; methods: the buttons and the countdown ends.
    static void Reflect(Engine::Reflector<AdDemoShower>& r);

protected:
    void Update() override;

private:
    static void SetActive(const Engine::Ref<Engine::SceneObject>& go, bool active);
    static void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value);
    static void ShowSeconds(const Engine::Ref<Engine::Text>& text, float left);

    float m_rewardLeft = 0.0f;
    float m_viewerLeft = 0.0f;
    bool m_rewardCounting = false;
    bool m_viewerCounting = false;
    std::shared_ptr<Engine::AdSdkRewardVideo> m_video;
    std::shared_ptr<Engine::AdSdkBanner> m_banner;
};

}  // namespace QvSystem
