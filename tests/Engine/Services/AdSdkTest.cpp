/*
 * Exercises a scripted ad service: start-up, video and banner loads, shows that end by script, and
 * shows whose events are reported while a presenter is set. A test sets the settings, makes a
 * request with a listener, waits with Settle or moves the driven clock, and compares the recorded
 * callbacks with an expected list. AdSdk is used through static calls and keeps its state between
 * them, so it is reset around each test. In real time, callbacks arrive on a thread other than the
 * caller's, which is why the recorder locks and why results are read after waiting.
 */
#include "Engine/Services/AdSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Services/AdSdkBanner.h"
#include "Engine/Services/AdSdkRewardVideo.h"

using namespace Engine;

namespace {

// Records every callback, in order, with whether it ran on the test's own thread.
struct Record {
    // Held while a call is added or the list is copied, since callbacks come from another thread.
    std::mutex lock;
    std::vector<std::string> calls;
    bool anyOnCaller = false;
    // Taken when the record is built, which happens on the test's thread.
    std::thread::id caller = std::this_thread::get_id();

    void Add(const std::string& call) {
        std::lock_guard guard(lock);
        calls.push_back(call);
        if (std::this_thread::get_id() == caller) anyOnCaller = true;
    }
    // Returns a copy, so the comparison runs without the lock and on a list that no longer
    // changes.
    std::vector<std::string> Calls() {
        std::lock_guard guard(lock);
        return calls;
    }
};

struct VideoListener : IAdSdkRewardVideoListener {
    explicit VideoListener(Record& r) : record(r) {}
    Record& record;
    std::shared_ptr<AdSdkRewardVideo> ad;
    void OnError(int code, const std::string& message) override { record.Add("error " + std::to_string(code) + " " + message); }
    void OnRewardVideoAdLoad(std::shared_ptr<AdSdkRewardVideo> loaded) override {
        ad = loaded;
        record.Add("load");
    }
    void OnRewardVideoCached(std::shared_ptr<AdSdkRewardVideo>) override { record.Add("cached"); }
};

struct ShowListener : IAdSdkRewardInteractionListener {
    explicit ShowListener(Record& r) : record(r) {}
    Record& record;
    void OnAdShow() override { record.Add("show"); }
    void OnAdVideoBarClick() override { record.Add("click"); }
    void OnAdClose() override { record.Add("close"); }
    void OnVideoComplete() override { record.Add("complete"); }
    void OnVideoSkip() override { record.Add("skip"); }
    void OnVideoError() override { record.Add("videoError"); }
    void OnRewardArrived(bool valid, int) override { record.Add(valid ? "reward" : "rewardInvalid"); }
};

// Takes both roles, load answers and show events, so a single record holds the order across the
// two.
struct BannerListener : IAdSdkBannerListener, IAdSdkBannerInteractionListener {
    explicit BannerListener(Record& r) : record(r) {}
    Record& record;
    std::shared_ptr<AdSdkBanner> ad;
    void OnError(int code, const std::string&) override { record.Add("error " + std::to_string(code)); }
    void OnExpressBannerAdLoad(std::shared_ptr<AdSdkBanner> loaded) override {
        ad = loaded;
        record.Add("load");
    }
    void OnAdShow() override { record.Add("show"); }
    void OnAdClicked() override { record.Add("click"); }
    void OnAdClose() override { record.Add("close"); }
    void OnAdViewRenderError(int, const std::string&) override { record.Add("renderError"); }
    void OnAdViewRenderSucc(float w, float h) override {
        record.Add("render " + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)));
    }
    void OnAdRemoved() override { record.Add("removed"); }
};

// A view that only remembers what it was handed.
struct Presenter : IAdSdkPresenter {
    std::shared_ptr<AdSdkRewardVideo> video;
    std::vector<std::string> banners;
    void PresentRewardVideo(std::shared_ptr<AdSdkRewardVideo> ad) override { video = ad; }
    void PresentBanner(std::shared_ptr<AdSdkBanner> ad, bool shown) override {
        banners.push_back((shown ? "show " : "hide ") + ad->slot().codeId);
    }
};

class AdSdkTest : public ::testing::Test {
protected:
    // Settings and load counts live in AdSdk, not in the fixture; without a reset the exact counts
    // checked below would depend on the tests run before.
    void SetUp() override { AdSdk::Reset(); }
    void TearDown() override { AdSdk::Reset(); }

    // A failed wait ends just this helper, as ASSERT_TRUE returns from the function it stands in;
    // the test body goes on.
    static void Settle() { ASSERT_TRUE(AdSdk::WaitIdle()); }

    /// A loaded video under `settings`, with its show listener installed.
    std::shared_ptr<AdSdkRewardVideo> LoadVideo(const AdSdkSettings& settings) {
        // The settings have to be in place first, since a load takes its fill and delay from those
        // in force when it is asked for.
        AdSdk::SetSettings(settings);
        auto loader = std::make_shared<VideoListener>(loads);
        AdSdk::LoadRewardVideoAd(AdSdkSlot{"reward", "User1"}, loader);
        Settle();
        // Without a fill ad stays null, and so does the result.
        if (loader->ad) loader->ad->SetRewardAdInteractionListener(std::make_shared<ShowListener>(shows));
        return loader->ad;
    }

    Record loads;
    Record shows;
};

}  // namespace

TEST_F(AdSdkTest, StartAnswersOnItsOwnThreadWithTheScriptedResult) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        // Puts the second pass back to before Init and Start.
        AdSdk::Reset();
        AdSdkSettings settings;
        settings.initSucceeds = succeeds;
        AdSdk::SetSettings(settings);
        AdSdkConfig config;
        config.appId = "42";
        AdSdk::Init(config);
        Record record;
        AdSdk::Start([&record](bool ok, const std::string&) { record.Add(ok ? "ok" : "failed"); });
        Settle();
        EXPECT_EQ(record.Calls(), std::vector<std::string>{succeeds ? "ok" : "failed"});
        EXPECT_FALSE(record.anyOnCaller);
        EXPECT_EQ(AdSdk::config().appId, "42");
    }
}

TEST_F(AdSdkTest, StartWithoutInitFails) {
    Record record;
    AdSdk::Start([&record](bool ok, const std::string& message) { record.Add((ok ? "ok " : "failed ") + message); });
    Settle();
    EXPECT_EQ(record.Calls(), std::vector<std::string>{"failed not initialised"});
}

TEST_F(AdSdkTest, LoadsFillOrReportNoFill) {
    AdSdkSettings settings;
    settings.rewardLoadMs = 0;
    EXPECT_TRUE(LoadVideo(settings));
    settings.rewardFill = false;
    EXPECT_FALSE(LoadVideo(settings));
    // loads collects from both calls: the filled one gives load and cached, the other just the
    // error. Both count as loads.
    EXPECT_EQ(loads.Calls(), (std::vector<std::string>{"load", "cached", "error 20001 no fill"}));
    EXPECT_FALSE(loads.anyOnCaller);
    EXPECT_EQ(AdSdk::rewardLoadCount(), 2);
    EXPECT_EQ(AdSdk::lastRewardSlot().userId, "User1");
}

TEST_F(AdSdkTest, ALoadIsNotAnsweredBeforeItsReadyTime) {
    AdSdkSettings settings;
    // A minute is far beyond the 20 ms wait, so the load is still pending when WaitIdle gives up
    // and returns false.
    settings.rewardLoadMs = 60000;
    AdSdk::SetSettings(settings);
    auto loader = std::make_shared<VideoListener>(loads);
    AdSdk::LoadRewardVideoAd(AdSdkSlot{"reward", "User1"}, loader);
    EXPECT_FALSE(AdSdk::WaitIdle(std::chrono::milliseconds(20)));
    EXPECT_TRUE(loads.Calls().empty());
    // Reset drops the pending load; its listener hears nothing, not even an error.
    AdSdk::Reset();
    EXPECT_TRUE(loads.Calls().empty());
}

TEST_F(AdSdkTest, OnTheDrivenClockAnswersArriveWhenTheClockReachesThem) {
    // A load asked for on real time keeps what is left of its delay when the clock switches.
    AdSdkSettings settings;
    settings.rewardLoadMs = 60000;
    AdSdk::SetSettings(settings);
    auto first = std::make_shared<VideoListener>(loads);
    AdSdk::LoadRewardVideoAd(AdSdkSlot{"reward", "User1"}, first);
    settings.drivenClock = true;
    settings.rewardLoadMs = 300;
    // Affects the second load alone. The first was asked for while fill was on and still delivers
    // later.
    settings.rewardFill = false;
    AdSdk::SetSettings(settings);
    auto second = std::make_shared<VideoListener>(loads);
    AdSdk::LoadRewardVideoAd(AdSdkSlot{"reward", "User1"}, second);

    // 299 ms is 1 ms short of the 300 ms delay. The next step reaches it exactly, and that is
    // enough for the answer.
    ASSERT_TRUE(AdSdk::AdvanceClock(std::chrono::microseconds(299'000)));
    EXPECT_TRUE(loads.Calls().empty());
    ASSERT_TRUE(AdSdk::AdvanceClock(std::chrono::microseconds(1'000)));
    EXPECT_EQ(loads.Calls(), (std::vector<std::string>{"error 20001 no fill"}));
    // The first load had 60 s at most left when the clock switched, so this step covers it.
    ASSERT_TRUE(AdSdk::AdvanceClock(std::chrono::seconds(60)));
    EXPECT_EQ(loads.Calls(), (std::vector<std::string>{"error 20001 no fill", "load", "cached"}));

    // A show's answers posted with no delay are delivered by the next advance, even of nothing.
    auto video = first->ad;
    ASSERT_TRUE(video);
    video->SetRewardAdInteractionListener(std::make_shared<ShowListener>(shows));
    video->ShowRewardVideoAd();
    ASSERT_TRUE(AdSdk::AdvanceClock(std::chrono::microseconds(0)));
    EXPECT_EQ(shows.Calls(), (std::vector<std::string>{"show", "complete", "reward", "close"}));
}

TEST_F(AdSdkTest, ScriptedShowsEndAsTheSettingsSay) {
    struct Case {
        AdSdkVideoOutcome outcome;
        bool granted;
        bool click;
        std::vector<std::string> calls;
    };
    // A completed video reports its reward even when it is not granted, then as invalid. A skip
    // closes without a reward call, and a failure ends without a close.
    const Case cases[] = {
        {AdSdkVideoOutcome::Complete, true, false, {"show", "complete", "reward", "close"}},
        {AdSdkVideoOutcome::Complete, false, false, {"show", "complete", "rewardInvalid", "close"}},
        {AdSdkVideoOutcome::Complete, true, true, {"show", "click", "complete", "reward", "close"}},
        {AdSdkVideoOutcome::Skip, true, false, {"show", "skip", "close"}},
        {AdSdkVideoOutcome::Fail, true, false, {"show", "videoError"}},
    };
    for (const Case& c : cases) {
        // Tells the cases apart in a failure: granted adds 1 and click adds 2, so the three
        // Complete cases end in 1, 0 and 3.
        SCOPED_TRACE(static_cast<int>(c.outcome) * 10 + c.granted + 2 * c.click);
        // The record is shared by the passes, so the previous show's calls are dropped.
        shows.calls.clear();
        AdSdkSettings settings;
        settings.rewardLoadMs = 0;
        settings.videoOutcome = c.outcome;
        settings.rewardGranted = c.granted;
        settings.clickDuringVideo = c.click;
        auto video = LoadVideo(settings);
        ASSERT_TRUE(video);
        video->ShowRewardVideoAd();
        Settle();
        EXPECT_EQ(shows.Calls(), c.calls);
        EXPECT_FALSE(shows.anyOnCaller);
    }
}

TEST_F(AdSdkTest, AVideoShowsOnceAndADisposedOneStaysSilent) {
    AdSdkSettings settings;
    settings.rewardLoadMs = 0;
    auto video = LoadVideo(settings);
    ASSERT_TRUE(video);
    video->ShowRewardVideoAd();
    Settle();
    shows.calls.clear();
    // The video is used up: a second show gives just the error, with no show notice.
    video->ShowRewardVideoAd();
    Settle();
    EXPECT_EQ(shows.Calls(), std::vector<std::string>{"videoError"});

    // Puts the scripted end a minute away, so Dispose comes before it.
    settings.videoMs = 60000;
    auto second = LoadVideo(settings);
    shows.calls.clear();
    second->ShowRewardVideoAd();
    second->Dispose();
    AdSdk::Reset();
    // At most the show notice may have gone out; never the scripted end.
    for (const std::string& call : shows.Calls()) EXPECT_EQ(call, "show");
}

TEST_F(AdSdkTest, APresenterReportsThePlayersActions) {
    auto view = std::make_shared<Presenter>();
    // With a presenter set, no scripted end is played: after the show notice the video waits for
    // the Report calls.
    AdSdk::SetPresenter(view);
    AdSdkSettings settings;
    settings.rewardLoadMs = 0;
    auto video = LoadVideo(settings);
    video->ShowRewardVideoAd();
    // Checked without waiting, so the hand-over has to happen inside ShowRewardVideoAd.
    ASSERT_EQ(view->video, video);
    Settle();
    EXPECT_EQ(shows.Calls(), std::vector<std::string>{"show"});
    video->ReportClick();
    video->ReportComplete();
    video->ReportClose();
    video->ReportClose();  // after the close nothing more is heard
    Settle();
    EXPECT_EQ(shows.Calls(), (std::vector<std::string>{"show", "click", "complete", "reward", "close"}));
}

TEST_F(AdSdkTest, BannersLoadRenderShowAndGoAway) {
    auto view = std::make_shared<Presenter>();
    AdSdk::SetPresenter(view);
    Record record;
    auto listener = std::make_shared<BannerListener>(record);
    AdSdkSettings settings;
    settings.bannerLoadMs = 0;
    AdSdk::SetSettings(settings);
    AdSdkSlot slot{"banner", "User1"};
    slot.expressWidth = 320;
    slot.expressHeight = 80;
    AdSdk::LoadExpressBannerAd(slot, listener);
    Settle();
    ASSERT_TRUE(listener->ad);
    listener->ad->SetExpressInteractionListener(listener);
    listener->ad->ShowExpressAd(0, 500);
    listener->ad->ReportClick();
    Settle();
    EXPECT_TRUE(listener->ad->isShown());
    // Dispose gives the removed callback and has the presenter hide the banner.
    listener->ad->Dispose();
    listener->ad->ReportClose();  // a released banner reports nothing
    Settle();
    EXPECT_EQ(record.Calls(), (std::vector<std::string>{"load", "render 320x80", "show", "click", "removed"}));
    EXPECT_EQ(view->banners, (std::vector<std::string>{"show banner", "hide banner"}));

    settings.bannerFill = false;
    AdSdk::SetSettings(settings);
    AdSdk::LoadExpressBannerAd(slot, listener);
    Settle();
    // The listener still holds the first banner, so the answer is read from the record instead of
    // from ad.
    EXPECT_EQ(record.Calls().back(), "error 20001");
    EXPECT_EQ(AdSdk::bannerLoadCount(), 2);
}
