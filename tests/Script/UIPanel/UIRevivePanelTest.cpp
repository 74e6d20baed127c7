/*
 * Loses a game with simulated video ads and checks whether the revive offer appears, stays or
 * closes. LoseWithAds builds the menu, links the panel to the board and sets up the ads before
 * play starts, then fills the board to lose. The tests choose the video's outcome through the ad
 * settings and read the result from the panel, the board, the menu and the revive count, with Run
 * giving videos and turns time to finish.
 */
#include "Script/Flow/AppTest.h"
#include "Script/UIPanel/UIRevivePanel.h"

namespace {

using Engine::AdSdkVideoOutcome;

class UIRevive : public AppTest {
protected:
    /// The app on the menu with the revive offer on the board and the glue's first video loaded;
    /// the game is lost at once.
    void LoseWithAds(Engine::AdSdkSettings settings = {}) {
        SetOpenGuide(0);
        MakeApp();
        menu = MakeMenu();
        Engine::SceneObject* object = Engine::SceneObject::Create("Revive");
        // Hidden from the start, so Offered turns true only when the game itself shows the panel.
        object->SetActive(false);
        panel = object->AddComponent<Rulo::UIRevivePanel>();
        board->revivePanel = panel;
        ads = MakeAds(settings);
        menu->OnClickPlay();
        FillAndSpawn();
        Run(0.3);
    }
    bool Offered() const { return panel->sceneObject()->activeSelf(); }

    Menu* menu = nullptr;
    Rulo::UIRevivePanel* panel = nullptr;
    QvSystem::AdManager* ads = nullptr;
};

TEST_F(UIRevive, AVideoPlayedToItsEndRevivesOncePerGame) {
    LoseWithAds();
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(board->isFailed);
    EXPECT_TRUE(menu->IsGameing()) << "the game is not over while the offer stands";

    panel->OnClickRevive();
    Run(0.05);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Ctrl::CurReviveCount(), 1);
    Run(2.5);
    EXPECT_FALSE(board->isFailed);
    EXPECT_TRUE(board->CanInput()) << "play goes on after the revive's spawn turn";

    Run(5.5);
    // Rules out a missing video as the reason that no second offer follows.
    ASSERT_TRUE(ads->CanShowReward("")) << "the next video has loaded";
    FillAndSpawn();
    Run(0.3);
    EXPECT_FALSE(Offered()) << "one revive per game";
    EXPECT_FALSE(menu->IsGameing());
}

TEST_F(UIRevive, AVideoThatEndsEarlyOrFailsKeepsTheOfferUntilThePlayerGivesUp) {
    Engine::AdSdkSettings settings;
    settings.videoOutcome = AdSdkVideoOutcome::Skip;
    LoseWithAds(settings);
    ASSERT_TRUE(Offered());
    panel->OnClickRevive();
    Run(0.05);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Ctrl::CurReviveCount(), 0);

    // LoseWithAds worked on its own copy of settings, so this struct holds only what the test put
    // in; the clock and load time go in together with the new outcome.
    settings.drivenClock = true;
    settings.rewardLoadMs = 100;
    settings.videoOutcome = AdSdkVideoOutcome::Fail;
    Engine::AdSdk::SetSettings(settings);
    Run(5.2);
    ASSERT_TRUE(ads->CanShowReward(""));
    panel->OnClickRevive();
    Run(0.05);
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(board->isFailed);
    EXPECT_TRUE(menu->IsGameing());

    panel->OnClickClose();
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(menu->IsGameing()) << "giving up ends the game";
    panel->OnRewardDone();
    EXPECT_EQ(Ctrl::CurReviveCount(), 0) << "a late answer finds no offer";
}

TEST_F(UIRevive, WithoutALoadedVideoNoOfferIsMade) {
    Engine::AdSdkSettings settings;
    // With no video to show, the loss ends the game at once instead of waiting for an answer.
    settings.rewardFill = false;
    LoseWithAds(settings);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(menu->IsGameing());
}

}  // namespace
