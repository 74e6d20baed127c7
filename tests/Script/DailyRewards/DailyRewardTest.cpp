/*
 * Plays the daily reward through its objects: the check shows a marker while a reward is due, a
 * click on it opens a popup, and the popup grants bombs once its video has paid out. The fixture
 * wires the check and an inactive popup template by hand, next to the popup manager and the
 * advertising glue. The tests move `now` and game time separately, since the calendar day decides
 * whether a reward is due while frames drive the video.
 */
#include <string>

#include "Engine/UI/Text.h"
#include "QvTools/Popup/UIPopupWindowPanel.h"
#include "Script/DailyRewards/DailyRewardCheck.h"
#include "Script/DailyRewards/DailyRewardPanel.h"
#include "Script/Flow/AppTest.h"

namespace {

using Engine::AdSdkVideoOutcome;
using Rulo::DailyRewardCheck;
using Rulo::DailyRewardPanel;

class DailyReward : public AppTest {
protected:
    // Must run before the other helpers, which read `check`. The settings decide how the video
    // ends; with the defaults it pays out.
    void MakeDaily(Engine::AdSdkSettings settings = {}) {
        popups = MakePopups();
        ads = MakeAds(settings);
        Engine::SceneObject* tmpl = Engine::SceneObject::Create("DailyTemplate");
        tmpl->SetActive(false);
        tmpl->AddComponent<QvTool::UIPopupWindowPanel>();
        auto* panel = tmpl->AddComponent<DailyRewardPanel>();
        panel->txtBombCount = Child(tmpl, "Count")->AddComponent<Engine::Text>();
        panel->goAd = Child(tmpl, "Ad");
        panel->goGeted = Child(tmpl, "Geted");
        Engine::SceneObject* object = Engine::SceneObject::Create("Daily");
        check = object->AddComponent<DailyRewardCheck>();
        check->goDaily = Child(object, "Marker");
        check->prbPanel = panel;
        Frames(1);
    }
    static Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name) {
        Engine::SceneObject* child = Engine::SceneObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    bool Marker() const { return check->goDaily->activeSelf(); }
    // A check that holds no popup yet counts as closed, and so does a popup under an inactive
    // parent.
    bool Open() const { return check->pnl && check->pnl->sceneObject()->activeInHierarchy(); }
    /// The marker's click and the watch button, then the video's time.
    void Claim() {
        check->OnClickSignIn();
        // A failed ASSERT leaves Claim but not the calling test, whose own expectations still run.
        ASSERT_TRUE(Open());
        check->pnl->OnClickAd();
        Run(0.1);
    }

    QvTool::UIPopupWindowCtrl* popups = nullptr;
    QvSystem::AdManager* ads = nullptr;
    DailyRewardCheck* check = nullptr;
};

TEST_F(DailyReward, TheRewardIsDueOncePerCalendarDay) {
    MakeDaily();
    EXPECT_TRUE(Marker()) << "a first run has taken nothing";
    Claim();
    // A first run holds 1 bomb, so a grant of 2 gives 3; the next day's grant below makes it 5.
    EXPECT_EQ(Ctrl::Data().BombCount(), 3);
    EXPECT_EQ(Ctrl::Data().SignInDay(), Rulo::PlayerData::ToOleDay(now));
    EXPECT_TRUE(App::NeedSave);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Marker()) << "the marker hides once the popup has closed";
    EXPECT_TRUE(popups->onCurWindowChange.empty()) << "one listener, gone with the marker";

    now = QvTool::LocalDateTime::FromParts(2026, 3, 14, 23, 59, 59);
    check->Refresh();
    EXPECT_FALSE(Marker()) << "later the same day";

    // A new day starting while the app stays open: the reused popup can grant again.
    now = QvTool::LocalDateTime::FromParts(2026, 3, 15, 0, 0, 1);
    check->Refresh();
    EXPECT_TRUE(Marker());
    Run(6.0);
    Claim();
    EXPECT_EQ(Ctrl::Data().BombCount(), 5);
    EXPECT_FALSE(Marker());
}

TEST_F(DailyReward, AVideoWithoutItsRewardGrantsNothingAndAPopupGrantsOnce) {
    Engine::AdSdkSettings settings;
    settings.videoOutcome = AdSdkVideoOutcome::Skip;
    MakeDaily(settings);
    Claim();
    EXPECT_EQ(Ctrl::Data().BombCount(), 1);
    EXPECT_EQ(Ctrl::Data().SignInDay(), 0);
    EXPECT_TRUE(Open()) << "the popup stays open";
    EXPECT_TRUE(check->pnl->goAd->activeSelf());
    EXPECT_FALSE(App::NeedSave);

    check->pnl->OnClicked();
    // Two calls in a row on the same popup must add up to one grant: 1 + 2 = 3, not 5.
    check->pnl->AddCount();
    EXPECT_EQ(Ctrl::Data().BombCount(), 3);
    EXPECT_TRUE(check->pnl->goGeted->activeSelf());
    EXPECT_FALSE(check->pnl->goAd->activeSelf());

    check->OnClickSignIn();
    EXPECT_TRUE(check->pnl->isAdded) << "opened again the same day it shows the taken state";
    check->pnl->AddCount();
    EXPECT_EQ(Ctrl::Data().BombCount(), 3);
}

}  // namespace
