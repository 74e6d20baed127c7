/*
 * Plays the main menu against a real board: starting, continuing, pausing, restarting and losing a
 * game. A saved game consists of the board text and the queue of coming numbers in PlayerData, and
 * the menu offers a restart when it finds one. Tests that need a save therefore write it before
 * MakeMenu. Later checks compare board, score, step and queue, or use the board's game number to
 * tell whether a new game has begun.
 */
#include <string>
#include <vector>

#include "QvTools/Fsm/Actions/Flow/Wait.h"
#include "Script/Flow/AppTest.h"
#include "Script/UIPanel/UIPauseGamePanel.h"

namespace {

// The game's board: the 37 cells within hex distance 3 of (4, 4).
const RuloCtrlTest::Rows kEndless{
    "# # . . . . #", "# . . . . . #", "# . . . . . .", ". . . . . . .", "# . . . . . .", "# . . . . . #", "# # . . . . #",
};

class UIMainMenu : public AppTest {
protected:
    /// A saved game of the endless level: the board `rows` with `queue` to come.
    void SaveGame(const Rows& rows, std::vector<int> queue) {
        auto saved = RuloTest::MakeBoard(rows);
        Rulo::PlayerData& data = Rulo::PlayerData::instance();
        // Board and queue are stored separately, the board under its level's name. Both are needed
        // to continue a game.
        data.SetLevelInfo("EndlessTest", Rulo::RuloBoardText::Save(*saved));
        data.LevelTargetInfo(std::move(queue));
    }
    /// One move of a piece of 2 or more into a free neighbour; false when none can move.
    bool AnyMove() {
        for (const Rulo::RuloElement* cell : level->realElements) {
            if (!cell->CanMove()) continue;
            for (const Rulo::RuloElement* next : level->GetAroundElements(cell)) {
                if (!next->IsEmpty()) continue;
                Move(board, {{cell->row, cell->colume}, {next->row, next->colume}});
                // Leaves right after the move, since it changes the board that both loops are
                // reading.
                return true;
            }
        }
        return false;
    }
};

TEST_F(UIMainMenu, WithoutASavedGameTheDesignShowsAndPlayStartsAFreshGame) {
    Menu* menu = MakeMenu();
    EXPECT_FALSE(menu->goRestart->activeSelf());
    EXPECT_EQ(Pieces(level), 0);
    EXPECT_FALSE(board->IsGameing);

    menu->OnClickPlay();
    EXPECT_TRUE(menu->IsGameing());
    EXPECT_TRUE(board->IsGameing);
    EXPECT_TRUE(menu->goGameing->activeSelf());
    EXPECT_FALSE(menu->goMenu->activeSelf());
    EXPECT_EQ(Pieces(level), 3) << "a fresh game places its first numbers";
    EXPECT_EQ(Ctrl::curStep(), 1);
}

TEST_F(UIMainMenu, ASavedGameShowsBehindTheMenuWithRestartAndPlayContinuesIt) {
    const Rows saved{"2 . 5", ". 7 .", ". . 3"};
    SaveGame(saved, {4, 1, 6});
    Ctrl::CurScore(40);
    Menu* menu = MakeMenu();
    EXPECT_TRUE(menu->goRestart->activeSelf());
    EXPECT_EQ(Picture(board), saved);

    menu->OnClickPlay();
    // Gives the change from menu to game time to finish before the board is compared.
    Run(1.1);
    EXPECT_TRUE(menu->IsGameing());
    EXPECT_FALSE(menu->goRestart->activeSelf());
    EXPECT_EQ(Picture(board), saved);
    // A continued game takes the stored queue; drawing new numbers would change what the player
    // had been shown as coming next.
    EXPECT_EQ(board->nextNumbers, (std::vector<int>{4, 1, 6}));
    EXPECT_EQ(Ctrl::CurScore(), 40);
}

TEST_F(UIMainMenu, BackToTheMenuAndPlayAgainShowTheSameBoardScoreAndQueue) {
    Menu* menu = MakeMenu(kEndless);
    auto* pause = Engine::SceneObject::Create("Pause")->AddComponent<Rulo::UIPauseGamePanel>();
    MakePopups();
    menu->OnClickPlay();
    // Three real turns move the board, score, step and queue away from their starting values, so a
    // game begun afresh would not pass for the continued one.
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(AnyMove()) << turn;
        Run(1.0);
    }
    const Rows picture = Picture(board);
    const int score = Ctrl::CurScore();
    const int step = Ctrl::curStep();
    const std::vector<int> queue = board->nextNumbers;

    pause->OnClickBackMenu();
    EXPECT_FALSE(menu->IsGameing());
    EXPECT_FALSE(board->CanInput());
    EXPECT_TRUE(menu->goRestart->activeSelf()) << "the kept game can be restarted from the menu";
    menu->OnClickPlay();
    Run(1.1);
    EXPECT_EQ(Picture(board), picture);
    EXPECT_EQ(Ctrl::CurScore(), score);
    EXPECT_EQ(Ctrl::curStep(), step);
    EXPECT_EQ(board->nextNumbers, queue);
    EXPECT_TRUE(board->CanInput());
}

TEST_F(UIMainMenu, TheBombButtonTogglesInAGameRefusesWithoutBombsAndPlaysOutsideOne) {
    Menu* menu = MakeMenu();
    menu->OnClickBomb();
    EXPECT_TRUE(menu->IsGameing()) << "outside a game it acts like Play";
    EXPECT_EQ(Pieces(level), 3);
    // Drops the sounds made so far, so the counts below belong to the bomb clicks alone.
    TakeSounds();

    Ctrl::Data().BombCount(1);
    menu->OnClickBomb();
    EXPECT_TRUE(board->IsUseBomb);
    Frames(1);
    menu->OnClickBomb();
    EXPECT_FALSE(board->IsUseBomb);
    // Closing bomb mode with a second click is no refusal, so the disabled sound stays silent. It
    // is heard only once the count is 0.
    EXPECT_EQ(TakeSounds()["disabled"], 0);

    Ctrl::Data().BombCount(0);
    menu->OnClickBomb();
    EXPECT_FALSE(board->IsUseBomb);
    EXPECT_EQ(TakeSounds()["disabled"], 1);
}

TEST_F(UIMainMenu, RestartIsIgnoredDuringAnEffectAndAlwaysWorksFromTheMenu) {
    Menu* menu = MakeMenu();
    menu->OnClickRepaly();
    EXPECT_TRUE(menu->IsGameing()) << "from the menu view it starts a game";
    // The number goes up by one with each new game, so an unchanged value shows that a restart was
    // ignored.
    const int game = board->gameNumber;

    // Set by hand, so the effect lasts exactly as long as the test needs.
    board->isEffecting = true;
    menu->OnClickRepaly();
    EXPECT_EQ(board->gameNumber, game);
    auto* pause = Engine::SceneObject::Create("Pause")->AddComponent<Rulo::UIPauseGamePanel>();
    MakePopups();
    pause->OnClickRestart();
    EXPECT_EQ(board->gameNumber, game) << "the pause popup's restart takes the same test";

    board->isEffecting = false;
    pause->OnClickRestart();
    EXPECT_EQ(board->gameNumber, game + 1);
    menu->ShowMenu();
    // The same flag that blocked both restarts during play has no say once the menu is showing.
    board->isEffecting = true;
    menu->OnClickRepaly();
    EXPECT_EQ(board->gameNumber, game + 2);
    EXPECT_TRUE(menu->IsGameing());
}

TEST_F(UIMainMenu, ALostGameForgetsItsSaveAndTheNextPlayStartsAfresh) {
    Menu* menu = MakeMenu();
    menu->OnClickPlay();
    ASSERT_TRUE(menu->HasSavedGame()) << "the closing step keeps the board text current";
    // Above the best so far, so losing has to report a new record.
    Ctrl::CurScore(30);
    std::vector<int> bests;
    const Engine::EventToken token = Ctrl::onHighestScoreChange.Add([&bests](int s) { bests.push_back(s); });
    FillAndSpawn();
    Run(0.5);
    // The callback refers to a local vector, so it is taken off the static event before the test
    // ends.
    Ctrl::onHighestScoreChange.Remove(token);
    EXPECT_EQ(bests, std::vector<int>{30}) << "the best-score displays hear of the new best";
    EXPECT_FALSE(menu->IsGameing());
    EXPECT_TRUE(menu->goMenu->activeSelf());
    EXPECT_FALSE(menu->goRestart->activeSelf());
    EXPECT_FALSE(menu->HasSavedGame());
    EXPECT_TRUE(App::NeedSave);
    EXPECT_TRUE(board->lastWasBest);
    // The result is kept on the board apart from the running score, which the next game sets back
    // to 0.
    EXPECT_EQ(board->lastScore, 30);

    menu->OnClickPlay();
    Run(0.8);
    EXPECT_EQ(Pieces(level), 3) << "the flip emptied the board, then the fresh game placed its numbers";
    EXPECT_EQ(Ctrl::CurScore(), 0);
}

// The menu graph holds its continuation back; a replay meanwhile keeps its own saved game.
TEST_F(UIMainMenu, ALateEndOfGameContinuationLeavesTheNextGameAlone) {
    Menu* menu = MakeMenu();
    Engine::SceneObject* object = Engine::SceneObject::Create("MenuGraph");
    auto* host = object->AddComponent<QvTool::Fsm::QvFsm>();
    QvTool::Fsm::Fsm& fsm = host->GetFsm();
    fsm.Clear();
    fsm.startState = &fsm.AddState("Idle");
    QvTool::Fsm::FsmState& failed = fsm.AddState("OnFailed");
    // As a sequence, the state finishes the 2 s wait before its callback action runs, and that is
    // what delays the menu's end-of-game continuation.
    failed.isSequence = true;
    failed.AddAction<QvTool::Fsm::Actions::Wait>().time = QvTool::Fsm::FsmFloat(2.0f);
    failed.AddAction<QvTool::Fsm::Actions::DynamicCallback>();
    menu->fsmCtrl = host;
    Frames(1);

    menu->OnClickPlay();
    FillAndSpawn();
    Run(0.3);
    ASSERT_FALSE(menu->IsGameing());
    // Starts the next game 0.3 s after the loss, while the old continuation is still waiting.
    menu->DoRestart();
    Run(1.0);
    ASSERT_TRUE(menu->HasSavedGame());
    // Taken about 1.3 s after the loss, before the continuation is due.
    const std::vector<int> queue = Ctrl::Data().LevelTargetInfo();
    // Brings the time to about 2.8 s, past the 2 s wait. A continuation that still cleared the
    // save would now remove the new game's board and queue.
    Run(1.5);
    EXPECT_TRUE(menu->HasSavedGame());
    EXPECT_EQ(Ctrl::Data().LevelTargetInfo(), queue);
    EXPECT_TRUE(App::NeedSave);
}

}  // namespace
