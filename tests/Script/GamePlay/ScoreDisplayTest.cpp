/*
 * Checks that the score, best marker, bomb and statistic displays follow the game's shared data.
 * That data is static on the board controller, so these tests need no board: they set values
 * through Ctrl or Ctrl::Data() and read the text, slider or active object. Values a display should
 * start from have to be set before it is activated. Some changes show at once, while a raised
 * current score needs frames to pass.
 */
#include <string>

#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "RuloCtrlTest.h"
#include "Script/GamePlay/Display/BombInfo.h"
#include "Script/GamePlay/Display/RuloMergeInfo.h"
#include "Script/GamePlay/Display/ScoreBestInfo.h"
#include "Script/GamePlay/Display/ScoreInfo.h"

namespace {

using Rulo::ScoreInfo;

class ScoreDisplay : public RuloCtrlTest {
protected:
    /// An active display of `type` with its parent object, text and (for Current) a slider.
    ScoreInfo* MakeInfo(ScoreInfo::ScoreType type) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Score");
        // The object stays inactive until its fields are set, so that whatever runs on activation
        // finds the type, text and slider in place.
        object->SetActive(false);
        auto* info = object->AddComponent<ScoreInfo>();
        info->scoreType = type;
        info->goScoreParent = Engine::SceneObject::Create("Parent");
        info->txtScore = Engine::SceneObject::Create("Text")->AddComponent<Engine::Text>();
        if (type == ScoreInfo::ScoreType::Current)
            info->slider = Engine::SceneObject::Create("Slider")->AddComponent<Engine::Slider>();
        object->SetActive(true);
        return info;
    }
    // Steps in frames of 0.01 seconds, so the count-up is seen at a steady rate. Adding 0.5 rounds
    // to the nearest frame: 0.17 seconds gives 17 frames even if the product falls just short of
    // 17.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0 + 0.5); ++i) Frames(1, 0.01);
    }
};

TEST_F(ScoreDisplay, TheBestIsHiddenAtZeroAndShownWhenAGameAnnouncesIt) {
    ScoreInfo* best = MakeInfo(ScoreInfo::ScoreType::Highest);
    EXPECT_FALSE(best->goScoreParent->activeSelf());
    Ctrl::HighestScore(120);
    EXPECT_TRUE(best->goScoreParent->activeSelf());
    EXPECT_EQ(best->txtScore->text(), "120");
}

TEST_F(ScoreDisplay, TheCurrentScoreHoldsThenCountsUpAndZeroShowsAtOnce) {
    // Set before the display exists, so 10 is its starting value and there is nothing to count up
    // from.
    Ctrl::Data().LevelScore(10);
    ScoreInfo* current = MakeInfo(ScoreInfo::ScoreType::Current);
    EXPECT_EQ(current->txtScore->text(), "10");
    // The range is twice the best score, with a best below the limit raised to it: 2 x 1 here, and
    // 2 x 500 = 1000 at the end of the test.
    EXPECT_FLOAT_EQ(current->slider->maxValue(), 2.0f) << "best 0 counts as limitMaxSliderValue 1";
    Ctrl::CurScore(40);
    // After 0.48 seconds the old score still stands, at 0.65 the text is between 10 and 40, and by
    // 0.85 it has arrived. A change to the hold or count times has to keep these three points
    // true.
    Run(0.48);
    EXPECT_EQ(current->txtScore->text(), "10");
    Run(0.17);
    const int shown = std::stoi(current->txtScore->text());
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 40);
    Run(0.2);
    EXPECT_EQ(current->txtScore->text(), "40");
    EXPECT_EQ(current->curScore, 40);
    EXPECT_FLOAT_EQ(current->slider->value(), 2.0f) << "a score above the range fills it";

    Ctrl::Data().HighestScore(500);
    Ctrl::CurScore(0);
    EXPECT_EQ(current->txtScore->text(), "0");
    EXPECT_FLOAT_EQ(current->slider->value(), 0.0f);
    // Reads the best score again, which was raised to 500 through the data after the display was
    // set up.
    current->RefreshSlider();
    EXPECT_FLOAT_EQ(current->slider->maxValue(), 1000.0f);
}

// A tie keeps the old best: with a best of 30, a score of 30 still picks goHighestBest and 31
// picks goCurBest. The two objects exclude each other, so the switch also hides the first.
TEST_F(ScoreDisplay, TheBestMarkerNeedsTheCurrentScoreStrictlyAboveTheBest) {
    Ctrl::Data().HighestScore(30);
    Engine::SceneObject* object = Engine::SceneObject::Create("Best");
    object->SetActive(false);
    auto* marker = object->AddComponent<Rulo::ScoreBestInfo>();
    marker->goCurBest = Engine::SceneObject::Create("CurBest");
    marker->goHighestBest = Engine::SceneObject::Create("HighestBest");
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(marker->BestGo(), marker->goHighestBest.Get());
    Ctrl::CurScore(30);
    EXPECT_EQ(marker->BestGo(), marker->goHighestBest.Get());
    Ctrl::CurScore(31);
    EXPECT_EQ(marker->BestGo(), marker->goCurBest.Get());
    EXPECT_FALSE(marker->goHighestBest->activeSelf());
    marker->HideBest();
    EXPECT_FALSE(marker->goCurBest->activeSelf());
}

TEST_F(ScoreDisplay, TheBombCounterAndAStatisticRowShowTheirNumbers) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Bombs");
    object->SetActive(false);
    auto* bombs = object->AddComponent<Rulo::BombInfo>();
    bombs->txtBombCount = Engine::SceneObject::Create("Count")->AddComponent<Engine::Text>();
    object->SetActive(true);
    Frames(1);
    // A fresh save record starts with one bomb. The later change to 3 reaches the text without
    // another frame, so the display listens to the data instead of polling it.
    EXPECT_EQ(bombs->txtBombCount->text(), "1");
    Ctrl::Data().BombCount(3);
    EXPECT_EQ(bombs->txtBombCount->text(), "3");

    auto* row = Engine::SceneObject::Create("Row")->AddComponent<Rulo::RuloMergeInfo>();
    row->txtNum = Engine::SceneObject::Create("Num")->AddComponent<Engine::Text>();
    row->txtMerge = Engine::SceneObject::Create("Merge")->AddComponent<Engine::Text>();
    int raised = 0;
    // The listener receives the row's number, not its merge count, so 5 is expected and not 17.
    row->onRefresh.AddListener([&raised](int num) { raised = num; });
    row->Refresh(5, 17);
    EXPECT_EQ(row->txtNum->text(), "5");
    EXPECT_EQ(row->txtMerge->text(), "17");
    EXPECT_EQ(raised, 5);
}

}  // namespace
