#include "Script/AD/AdManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <unistd.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Services/AdSdk.h"
#include "QvTools/Fsm/FsmTest.h"
#include "Script/AD/AdDemoSettings.h"
#include "Script/AD/AdDemoShower.h"
#include "Script/AD/CanShowBanner.h"
#include "Script/AD/SetBannerAd.h"

using Engine::AdSdk;
using Engine::AdSdkSettings;
using Engine::AdSdkVideoOutcome;
using QvSystem::AdManager;

namespace {

// What one show's continuations did.
struct Outcome {
    int done = 0;
    int failed = 0;
    int clicked = 0;
    // Until done has run this is the id of no thread, so comparing it with a real thread fails.
    std::thread::id doneThread;
};

class AdGlue : public FsmTest {
protected:
    void SetUp() override {
        FsmTest::SetUp();
        AdSdk::Reset();
        AdManager::ResetRun();
        Rulo::CanShowBanner::isGuideFinish = nullptr;
        // The process id keeps test processes that run at the same time out of each other's
        // folder; a folder left behind under the same id is removed first.
        dir = std::filesystem::temp_directory_path() / ("rulo-ad-glue-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Every test gets a new preferences file, since a user number kept by one test would
        // otherwise turn up in the next.
        Engine::PlayerPrefs::Reset();
        Engine::PlayerPrefs::Open((dir / "prefs.sqlite3").string());
        // An assets folder of the test's own: the game's stand-in settings would put the SDK on game time.
        assets = std::make_unique<AssetFolder>();
    }
    // The environment variable belongs to the whole process and is cleared here so that no later
    // test sees it. The folder goes last because the preferences database lies in it.
    void TearDown() override {
        ::unsetenv(QvSystem::AdDemoSettings::PathVariable);
        assets.reset();
        AdSdk::Reset();
        FsmTest::TearDown();
        AdManager::ResetRun();
        Rulo::CanShowBanner::isGuideFinish = nullptr;
        Engine::Screen::Reset();
        Engine::PlayerPrefs::Reset();
        std::filesystem::remove_all(dir);
    }

    /// Lets the SDK thread answer, then runs a frame, which delivers the answers on the main loop.
    static void Pump(int times = 1) {
        for (int i = 0; i < times; ++i) {
            // A failed assertion leaves this helper only: the test is marked as failed, but its
            // remaining lines still run.
            ASSERT_TRUE(AdSdk::WaitIdle());
            Frames(1);
        }
    }
    /// Runs `seconds` of frames, then lets what they asked the SDK for arrive.
    static void Wait(float seconds) {
        // The extra frame makes up for a product that is cut off just below a whole number; 4.5 s
        // gives 271 frames at 60 a second.
        Frames(static_cast<int>(seconds * 60.0f) + 1);
        Pump(2);
    }

    /// A started glue whose first video and banner have loaded (when the settings fill them).
    AdManager* Start(AdSdkSettings settings = {}, Engine::SceneObject* shower = nullptr) {
        // Loads answer without delay, whatever the caller asked for; the other settings are kept
        // as given.
        settings.rewardLoadMs = 0;
        settings.bannerLoadMs = 0;
        AdSdk::SetSettings(settings);
        Engine::SceneObject* object = Engine::SceneObject::Create("Ads");
        // Kept inactive while it is filled in, so that the manager already has its slots and
        // shower when it wakes.
        object->SetActive(false);
        auto* manager = object->AddComponent<AdManager>();
        manager->rewardId = "reward-slot";
        manager->bannerId = "banner-slot";
        if (shower) manager->prbEditorShower = shower->GetComponent<QvSystem::AdDemoShower>();
        object->SetActive(true);
        // Two rounds are needed because the loads follow the SDK's start: the first delivers the
        // answer to the start, the second the video and banner.
        Pump(2);
        return manager;
    }
    // Replaces the settings as a whole under a running manager, so a field the caller leaves out
    // goes back to its default and does not keep its value from Start.
    static void Script(AdSdkSettings settings) {
        settings.rewardLoadMs = 0;
        settings.bannerLoadMs = 0;
        AdSdk::SetSettings(settings);
    }
    // The continuations hold `o` by reference and run in a later frame, so it has to outlive the
    // show.
    static void Show(AdManager* manager, Outcome& o) {
        manager->ShowReward(
            "revive",
            [&o] {
                ++o.done;
                o.doneThread = std::this_thread::get_id();
            },
            [&o] { ++o.failed; }, [&o] { ++o.clicked; });
    }

    std::filesystem::path dir;
    std::unique_ptr<AssetFolder> assets;
};

}  // namespace

TEST_F(AdGlue, AFailedStartStillLoadsAVideoAndABanner) {
    AdSdkSettings settings;
    settings.initSucceeds = false;
    AdManager* manager = Start(settings);
    // True although initialisation failed: the flag tells that the start has been answered, not
    // that it succeeded.
    EXPECT_TRUE(AdManager::SdkInited);
    EXPECT_EQ(AdSdk::rewardLoadCount(), 1);
    EXPECT_EQ(AdSdk::bannerLoadCount(), 1);
    EXPECT_TRUE(manager->CanShowReward("revive"));
    EXPECT_TRUE(AdManager::mExpressBannerAd);
    EXPECT_EQ(AdSdk::lastRewardSlot().codeId, "reward-slot");
    EXPECT_EQ(AdSdk::lastBannerSlot().codeId, "banner-slot");
}

TEST_F(AdGlue, StartHandsTheSdkNoMadeUpUserDataAndNoBuiltInMediationText) {
    Engine::Debug::ScopedCapture log;
    AdManager* manager = Start();
    EXPECT_FALSE(manager->adNetDebug);
    const Engine::AdSdkConfig config = AdSdk::config();
    EXPECT_FALSE(config.debug);
    EXPECT_FALSE(config.privacy.canUseLocation);
    EXPECT_FALSE(config.privacy.canUsePhoneState);
    EXPECT_FALSE(config.privacy.canUseRecordAudio);
    // Absent, not zero, because a latitude of 0 would be a real position.
    EXPECT_FALSE(config.privacy.latitude.has_value());
    EXPECT_FALSE(config.privacy.longitude.has_value());
    EXPECT_FALSE(config.mediation.age.has_value());
    EXPECT_TRUE(config.mediation.gender.empty());
    EXPECT_TRUE(config.mediation.customLocalConfig.empty());
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, AdManager::LogPrefix));
}

TEST_F(AdGlue, TheUserNumberIsDrawnOnceKeptAndLeavesTheSharedGeneratorAlone) {
    // Compared after the draw: a number taken from the shared generator would have moved its state
    // on and changed the values its other users get.
    const Engine::RandomState before = Engine::Random::state;
    const std::string id = AdManager::userId();
    EXPECT_EQ(Engine::Random::state, before);
    EXPECT_TRUE(std::regex_match(id, std::regex("User[1-9][0-9]{8}"))) << id;
    // Preferences hold the bare number and the prefix is added on reading. Nine digits, at most
    // 999999999, fit a 32-bit int.
    EXPECT_EQ("User" + std::to_string(Engine::PlayerPrefs::GetInt(AdManager::UserIdKey)), id);
    EXPECT_EQ(AdManager::userId(), id);

    // Opening the same file again stands for a new run of the game: the number has to come from
    // the file, not from memory.
    Engine::PlayerPrefs::Reset();
    Engine::PlayerPrefs::Open((dir / "prefs.sqlite3").string());
    EXPECT_EQ(AdManager::userId(), id);  // kept across runs
    Start();
    EXPECT_EQ(AdSdk::lastRewardSlot().userId, id);

    // 42 does not have the nine digits a kept number must have, so it is replaced by a new draw
    // and a single warning is logged.
    Engine::PlayerPrefs::SetInt(AdManager::UserIdKey, 42);
    Engine::Debug::ScopedCapture log;
    EXPECT_TRUE(std::regex_match(AdManager::userId(), std::regex("User[1-9][0-9]{8}")));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

TEST_F(AdGlue, ContinuationsFollowHowTheVideoEnded) {
    struct Case {
        const char* name;
        AdSdkVideoOutcome outcome;
        bool granted;
        bool click;
        int done, failed, clicked;
    };
    // A completed video runs done even when the reward is refused, and so does a click in a
    // skipped one, which counts 1 done and 1 clicked. A plain skip runs nothing, and a failure
    // runs failed alone.
    const Case cases[] = {
        {"completed", AdSdkVideoOutcome::Complete, true, false, 1, 0, 0},
        {"completed, reward refused", AdSdkVideoOutcome::Complete, false, false, 1, 0, 0},
        {"clicked", AdSdkVideoOutcome::Skip, false, true, 1, 0, 1},
        {"skipped", AdSdkVideoOutcome::Skip, true, false, 0, 0, 0},
        {"failed", AdSdkVideoOutcome::Fail, true, false, 0, 1, 0},
    };
    AdManager* manager = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdSdkSettings settings;
        settings.videoOutcome = c.outcome;
        settings.rewardGranted = c.granted;
        settings.clickDuringVideo = c.click;
        Script(settings);
        // One manager serves all the cases, and each can start only because the one before waited
        // for the reload.
        ASSERT_TRUE(manager->CanShowReward("revive"));
        Outcome o;
        Show(manager, o);
        EXPECT_TRUE(manager->CurShowing());
        Pump();
        EXPECT_EQ(o.done, c.done);
        EXPECT_EQ(o.failed, c.failed);
        EXPECT_EQ(o.clicked, c.clicked);
        EXPECT_FALSE(manager->CurShowing());
        // Used up: nothing to show until the reload 5 s later has loaded a new one.
        EXPECT_FALSE(manager->CanShowReward("revive"));
        // 271 frames and the two of the pumps make 4.55 s, short of the 5 s. The next wait adds 37
        // and 2, which brings the total to 5.2 s.
        Wait(4.5f);
        EXPECT_FALSE(manager->CanShowReward("revive"));
        Wait(0.6f);
        EXPECT_TRUE(manager->CanShowReward("revive"));
        Pump(3);
        EXPECT_EQ(o.done, c.done);  // once only
    }
}

TEST_F(AdGlue, CallbacksArriveOnTheSdkThreadAndContinuationsRunOnTheMainLoop) {
    AdManager* manager = Start();
    Outcome o;
    Show(manager, o);
    // The two halves of Pump are taken apart here to look at the moment between the SDK's answer
    // and the frame that delivers it.
    ASSERT_TRUE(AdSdk::WaitIdle());
    EXPECT_EQ(o.done, 0);  // answered, but not yet delivered
    Frames(1);
    EXPECT_EQ(o.done, 1);
    EXPECT_EQ(o.doneThread, std::this_thread::get_id());
    EXPECT_EQ(AdManager::mainThreadId, std::this_thread::get_id());
}

TEST_F(AdGlue, ASecondShowWhileOneRunsIsIgnored) {
    AdSdkSettings settings;
    // A video of one minute keeps the first show open for the whole test.
    settings.videoMs = 60000;
    AdManager* manager = Start(settings);
    Outcome first;
    Outcome second;
    Show(manager, first);
    Engine::Debug::ScopedCapture log;
    Show(manager, second);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Cur Ad Is Showing, Can't show again"));
    EXPECT_TRUE(manager->CurShowing());
    Frames(2);
    EXPECT_EQ(second.done + second.failed + second.clicked, 0);
}

TEST_F(AdGlue, WithoutALoadedVideoAShowEndsWithNoContinuationAndLoadsAreRetried) {
    AdSdkSettings settings;
    settings.rewardFill = false;
    AdManager* manager = Start(settings);
    EXPECT_FALSE(manager->CanShowReward("revive"));
    Outcome o;
    Show(manager, o);
    EXPECT_FALSE(manager->CurShowing());
    Pump();
    EXPECT_EQ(o.done + o.failed + o.clicked, 0);

    // Read after the empty show, so the comparison below covers only what the wait brings: one
    // retry within 5.1 s.
    const int loads = AdSdk::rewardLoadCount();
    settings.rewardFill = true;
    Script(settings);
    Wait(5.1f);
    EXPECT_EQ(AdSdk::rewardLoadCount(), loads + 1);
    EXPECT_TRUE(manager->CanShowReward("revive"));
    Show(manager, o);
    Pump();
    EXPECT_EQ(o.done, 1);
}

TEST_F(AdGlue, BannerShowsRaisesItsEventAndHideReleasesAndReloads) {
    AdSdkSettings settings;
    settings.bannerFill = false;
    AdManager* manager = Start(settings);
    int shown = 0;
    AdManager::bannerOnShow.Add([&shown] { ++shown; });
    {
        Engine::Debug::ScopedCapture log;
        manager->ShowBanner("banner-slot");
        // The text asks for the ad to be loaded first. It has to be a warning and not an error,
        // because the early request is kept and met later.
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "请先加载广告"));
        EXPECT_FALSE(log.Contains(Engine::LogType::Error, "请先加载广告"));
    }
    Script({});
    Wait(2.1f);  // the load error's retry; the banner asked for early shows once it has loaded
    ASSERT_TRUE(AdManager::mExpressBannerAd);
    EXPECT_EQ(shown, 1);
    // Keeps hold of the old banner so that it can still be asked after the hide, when the static
    // member refers to another one that is loaded but not shown.
    const auto first = AdManager::mExpressBannerAd;
    EXPECT_TRUE(first->isShown());

    const int loads = AdSdk::bannerLoadCount();
    manager->HideBanner();
    Pump();
    EXPECT_FALSE(first->isShown());
    EXPECT_EQ(AdSdk::bannerLoadCount(), loads + 1);
    ASSERT_TRUE(AdManager::mExpressBannerAd);
    EXPECT_NE(AdManager::mExpressBannerAd, first);
    EXPECT_FALSE(AdManager::mExpressBannerAd->isShown());
}

TEST_F(AdGlue, BannerSizeFollowsTheScreenAndAZeroDpiReadsAsTheBaseline) {
    struct Case {
        int width;
        float dpi;
        int w, h;
    };
    // The width is the screen's times 160 over the dpi, and the height is a quarter of that: 1280
    // at 320 dpi gives 640 by 160, and 1080 at 480 dpi gives 360 by 90. A dpi of zero or less
    // counts as 160, which leaves 1280 as it is and avoids a division by zero.
    const Case cases[] = {{1280, 0.0f, 1280, 320}, {1280, -1.0f, 1280, 320}, {1280, 320.0f, 640, 160}, {1080, 480.0f, 360, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        int w = 0;
        int h = 0;
        AdManager::BannerSize(c.width, c.dpi, w, h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
    // The request carries the screen's size.
    Engine::Screen::SetPlatformSize(1280, 720, 320.0f);
    // Started only after the screen size is set, because the banner request goes out during the
    // start.
    Start();
    EXPECT_EQ(AdSdk::lastBannerSlot().expressWidth, 640);
    EXPECT_EQ(AdSdk::lastBannerSlot().expressHeight, 160);
    EXPECT_TRUE(AdSdk::lastBannerSlot().allowShowCloseBtn);
    EXPECT_TRUE(AdSdk::lastBannerSlot().muted);
}

TEST_F(AdGlue, BannerActionShowsByDefaultAndTheWaitingActionFollowsTheTutorial) {
    Start();
    int shown = 0;
    AdManager::bannerOnShow.Add([&shown] { ++shown; });
    // The host stays inactive until its states, actions and links are complete, so the machine
    // does not start half built.
    QvFsm* host = InactiveHost("Host", {"Idle", "Banner", "Wait", "CanShow"});
    // None of the action's fields is set, so this checks what its defaults do.
    State(host, "Banner").AddAction<QvSystem::AD::SetBannerAd>();
    auto& wait = State(host, "Wait").AddAction<Rulo::CanShowBanner>();
    wait.eventCanShow = FsmEvent(std::string("Go"));
    Link(host, "Wait", FsmEvent(std::string("Go")), "CanShow");
    host->sceneObject()->SetActive(true);
    Frames(1);
    host->SetState("Banner");
    Frames(3);
    Pump();
    EXPECT_EQ(shown, 1);

    bool finished = false;
    // The waiting action keeps asking this function: five frames of false hold the state, and once
    // the flag turns, the event follows without anyone sending it.
    Rulo::CanShowBanner::isGuideFinish = [&finished] { return finished; };
    host->SetState("Wait");
    Frames(5);
    EXPECT_EQ(Active(host), "Wait");
    finished = true;
    Frames(3);
    EXPECT_EQ(Active(host), "CanShow");
}

TEST_F(AdGlue, TheStandInViewPlaysTheVideoAndItsCloseButtonEndsIt) {
    Engine::SceneObject* tmpl = Engine::SceneObject::Create("AdShower");
    // An inactive template: the manager plays the video on an instance of its own, which is why
    // the shower below must differ from `view`.
    tmpl->SetActive(false);
    Engine::SceneObject* reward = Engine::SceneObject::Create("Reward");
    reward->transform()->SetParent(tmpl->transform());
    reward->SetActive(false);
    auto* view = tmpl->AddComponent<QvSystem::AdDemoShower>();
    view->goReward = reward;
    // Half a second is 30 frames at 60 a second, so the 40 frames of the first show run the
    // countdown out and the 5 of the second do not.
    view->rewardTime = 0.5f;
    AdManager* manager = Start({}, tmpl);

    Outcome o;
    Show(manager, o);
    QvSystem::AdDemoShower* shower = manager->CurEditorShower();
    ASSERT_NE(shower, nullptr);
    ASSERT_NE(shower, view);
    ASSERT_TRUE(shower->goReward);
    EXPECT_TRUE(shower->goReward->activeSelf());
    Frames(40);  // the countdown ends: completed, but the player has not closed it yet
    Pump();
    EXPECT_FALSE(shower->curRewardShowing);
    EXPECT_EQ(o.done, 0);
    shower->OnClickCloseReward();
    Pump();
    EXPECT_EQ(o.done, 1);
    EXPECT_FALSE(shower->goReward->activeSelf());

    // Gets past the reload 5 s after the first show; without it there would be no video for the
    // second.
    Wait(5.1f);
    Outcome early;
    Show(manager, early);
    Frames(5);
    shower->OnClickCloseReward();  // closed before the end: no reward
    Pump();
    EXPECT_EQ(early.done + early.failed + early.clicked, 0);
    EXPECT_FALSE(manager->CurShowing());
}

TEST_F(AdGlue, ADeploymentsSettingsAssetOverridesTheBuiltInTestSettings) {
    // The folder is switched for the start alone, which is when the settings asset is read.
    Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/Script/AD/Assets");
    Start();
    Engine::Resources::SetAssetsFolder("");
    const Engine::AdSdkConfig config = AdSdk::config();
    EXPECT_EQ(config.appId, "7000001");
    EXPECT_EQ(config.appName, "deployed");
    EXPECT_EQ(config.mediation.customLocalConfig, "opaque-text");
    EXPECT_EQ(AdSdk::lastRewardSlot().codeId, "deployed-reward");
    EXPECT_EQ(AdSdk::lastBannerSlot().codeId, "banner-slot");  // left empty there: the glue's own
}

// On game time the answers come at the frame their delay of frame time is over, however fast the
// frames run; the environment may name another settings asset.
TEST_F(AdGlue, TheStandInSettingsAssetPutsTheAnswersOnGameTime) {
    assets->Write("Resources/AD/AdDemoSettings.asset.json",
                  R"({"type": "QvSystem.AdDemoSettings", "initDelayMs": 100, "rewardLoadMs": 500, "bannerFill": false})");
    assets->Write("Resources/AD/NoFill.asset.json", R"({"type": "QvSystem.AdDemoSettings", "rewardFill": false, "bannerFill": false})");
    // 100 ms for the start and then 500 ms for the load make 600 ms, or 60 frames of 10 ms. An
    // empty variable counts as unset and gives the same. With NoFill no video comes, so the loop
    // stops at its limit of 100 frames and the check compares 0.
    const struct {
        const char* variable;
        int framesToVideo;  // of 10 ms; 0: never
    } cases[] = {{nullptr, 60}, {"", 60}, {"AD/NoFill", 0}};
    for (const auto& c : cases) {
        // A null case leaves the environment as it is, so it has to come before the cases that set
        // the variable, whose value lasts into the next round.
        if (c.variable) ::setenv(QvSystem::AdDemoSettings::PathVariable, c.variable, 1);
        AdSdk::Reset();
        AdManager::ResetRun();
        Engine::SceneObject* object = Engine::SceneObject::Create("Ads");
        auto* manager = object->AddComponent<AdManager>();
        // This test does not call SetSettings, so the driven clock can only have come from the
        // asset read as the manager woke.
        EXPECT_TRUE(AdSdk::settings().drivenClock);
        int frames = 0;
        while (!manager->CanShowReward("") && frames < 100) {
            Frames(1, 0.01);
            ++frames;
        }
        EXPECT_EQ(manager->CanShowReward("") ? frames : 0, c.framesToVideo) << (c.variable ? c.variable : "unset");
        EXPECT_FALSE(AdManager::mExpressBannerAd);
        // Destroyed at once, so that the manager of the next round is the only one using the SDK.
        Engine::DestroyImmediate(object);
    }
}
