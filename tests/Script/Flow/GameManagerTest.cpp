/*
 * Checks what the app root does at its start and when the run may be ending: which root it shows,
 * and when the player record reaches the preference store. A change goes into the record in memory
 * first, and a focus loss or the quit then decides whether it is written, depending on the
 * tutorial, a running endless game or the NeedSave flag. The tests read the store itself, not the
 * record, to tell a written value from one still in memory.
 */
#include <string>

#include "Engine/Core/Scheduler.h"
#include "Engine/Platform/Application.h"
#include "QvSystem/Puzzle/Input/PuzzleInput.h"
#include "Script/Data/GuideStepType.h"
#include "Script/Flow/AppTest.h"
#include "Script/Theme/ThemeLevelStepRefresh.h"

namespace {

using Rulo::GuideStepType;

class GameManagerTest : public AppTest {
protected:
    // Focus is given back at once, so that the next call is a loss again.
    static void LoseFocus() {
        Engine::Application::SetFocus(false);
        Engine::Application::SetFocus(true);
    }
    // An empty text means that no bomb count has been written, which differs from a stored "0".
    static std::string StoredBombs() {
        const nlohmann::json record = Stored();
        return record.contains("BombCount") ? record["BombCount"].get<std::string>() : "";
    }
};

TEST_F(GameManagerTest, TheTutorialShowsUnlessItIsDoneOrSwitchedOff) {
    // A missing parameter leaves the tutorial on; only the value 0 switches it off. A step beyond
    // Done counts as done as well.
    const struct {
        int openGuide;  // negative: no such parameter
        int step;
        bool main;
    } cases[] = {
        {1, 0, false},
        {-1, 0, false},
        {1, static_cast<int>(GuideStepType::UseBomb), false},
        {0, 0, true},
        {1, static_cast<int>(GuideStepType::Done), true},
        {-1, static_cast<int>(GuideStepType::Done) + 2, true},
    };
    // SetUp clears App::isLoad once per test and the loop leaves it alone, so the later cases act
    // as further starts in the same run.
    bool first = true;
    for (const auto& c : cases) {
        SetOpenGuide(c.openGuide);
        QvPuzzle::PuzzleInput::Reset();
        Rulo::PlayerData::instance().GuideStep(c.step);
        App* app = MakeApp();
        EXPECT_EQ(app->goMain->activeSelf(), c.main) << "OpenGuide " << c.openGuide << ", step " << c.step;
        EXPECT_NE(app->goGuide->activeSelf(), app->goMain->activeSelf()) << "exactly one root";
        EXPECT_EQ(Engine::FindObjectOfType<QvPuzzle::PuzzleInput>() != nullptr, first)
            << "the input service is made on the first start of the run only";
        Engine::SceneManager::DestroyAllScenes();
        first = false;
    }
}

TEST_F(GameManagerTest, TheEndOfTheTutorialShowsTheMainRootAndHidesTheTutorialFramesLater) {
    SetOpenGuide(1);
    App* app = MakeApp();
    ASSERT_TRUE(app->goGuide->activeSelf());
    app->delayGuideHide = 3;
    app->DelayShowMain();
    EXPECT_TRUE(app->goMain->activeSelf());
    // With a delay of 3 the tutorial root is still active after two frames and goes with the
    // third; until then both roots are active.
    Frames(2);
    EXPECT_TRUE(app->goGuide->activeSelf());
    Frames(1);
    EXPECT_FALSE(app->goGuide->activeSelf());
}

TEST_F(GameManagerTest, DuringTheTutorialEveryFocusLossAndTheQuitWriteEverything) {
    SetOpenGuide(1);
    MakeApp();
    Rulo::PlayerData::instance().BombCount(4);
    LoseFocus();
    EXPECT_EQ(StoredBombs(), "4");
    EXPECT_FALSE(App::NeedSave) << "the tutorial path neither reads nor clears the request";
    Rulo::PlayerData::instance().BombCount(6);
    Engine::Scheduler::BroadcastApplicationQuit();
    EXPECT_EQ(StoredBombs(), "6");
}

TEST_F(GameManagerTest, OnTheMenuOnlyARequestedSaveIsWritten) {
    SetOpenGuide(0);
    MakeApp();
    MakeMenu();
    Rulo::PlayerData::instance().BombCount(4);
    LoseFocus();
    EXPECT_EQ(StoredBombs(), "") << "nothing requested, nothing written";

    // The event only raises the flag; the write waits for the focus loss below.
    Ctrl::onNeedSave.Invoke();
    EXPECT_TRUE(App::NeedSave);
    LoseFocus();
    EXPECT_EQ(StoredBombs(), "4");
    EXPECT_FALSE(App::NeedSave);
}

TEST_F(GameManagerTest, InAnEndlessGameEachFocusLossAndTheQuitStoreTheBoardAndWrite) {
    SetOpenGuide(0);
    MakeApp();
    Menu* menu = MakeMenu();
    menu->OnClickPlay();
    Run(0.1);
    // Taken before the focus loss, so it is the board that the app is expected to store under the
    // level's name.
    const std::string board1 = Rulo::RuloBoardText::Save(*level);
    LoseFocus();
    EXPECT_FALSE(App::NeedSave);
    EXPECT_EQ(Stored()["DictLevelItemInfo"], "EndlessTest:" + board1);

    // A change that asks for no save goes out with the next focus loss, since a game is running.
    Ctrl::CurScore(21);
    LoseFocus();
    EXPECT_EQ(Stored()["LevelScore"], "21");
    Ctrl::CurScore(34);
    Engine::Scheduler::BroadcastApplicationQuit();
    EXPECT_EQ(Stored()["LevelScore"], "34");
}

TEST_F(GameManagerTest, AFailedWriteKeepsTheRequestForTheNextChance) {
    SetOpenGuide(0);
    MakeApp();
    MakeMenu();
    // A store below a plain file cannot be made: the run goes on in memory and saves report false.
    const std::filesystem::path blocker = dir / "blocker";
    std::ofstream(blocker) << "x";
    // The parent of this path is the plain file just written, so no folder can be made there.
    Engine::PlayerPrefs::Open((blocker / "prefs.sqlite3").string());
    App::NeedSave = true;
    LoseFocus();
    EXPECT_TRUE(App::NeedSave);

    Engine::PlayerPrefs::Open((dir / "prefs2.sqlite3").string());
    // The flag is still up from the failed attempt, so this loss writes without a new request and
    // then clears it.
    LoseFocus();
    EXPECT_FALSE(App::NeedSave);
}

TEST_F(GameManagerTest, TheRecordsStepCountReachesTheThemeSchedule) {
    SetOpenGuide(0);
    MakeApp();
    std::vector<int> steps;
    const Engine::EventToken token = Rulo::ThemeLevelStepRefresh::eventOnLevelStep.Add([&steps](int s) { steps.push_back(s); });
    Ctrl::curStep(4);
    // A change of another value between the two steps must not reach the theme listener, hence
    // just 4 and 5 below.
    Rulo::PlayerData::instance().BombCount(2);
    Ctrl::curStep(5);
    // The listener refers to the local `steps` and the event is static, so it is removed before
    // the test ends.
    Rulo::ThemeLevelStepRefresh::eventOnLevelStep.Remove(token);
    EXPECT_EQ(steps, (std::vector<int>{4, 5}));
}

}  // namespace
