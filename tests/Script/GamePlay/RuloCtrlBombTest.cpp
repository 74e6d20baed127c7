/*
 * Plays bomb drops and revives in virtual time and compares the board as rows of text. Begin
 * starts an endless game and hooks two counters, lost games and save requests; DropBomb and Run
 * then act and let 10 ms frames pass. The bomb tests look shortly before and after an expected
 * blast, so they fix its time as well as its reach. The revive tests call CheckFlow on a full
 * board and answer the fake popup through the continuations it kept.
 */
#include <functional>
#include <string>
#include <vector>

#include "RuloCtrlTest.h"
#include "Engine/Core/TypeRegistry.h"
#include "Script/GamePlay/IRevivePanel.h"

namespace {

// (2,2) touches (1,2), (1,3), (2,1), (2,3), (3,2), (3,3); (1,4) touches (1,3), (2,3) and the rule bomb
// (2,4), which touches (1,4), (2,3) and (3,4).
const RuloCtrlTest::Rows kBoard{
    "2 3 . 4",
    "5 . 6*2 7!",
    ". 2 . .",
};

/// A revive popup that keeps its continuations for the test to run.
class FakeRevivePanel : public Engine::Behaviour, public Rulo::IRevivePanel {
    ENGINE_TYPE(FakeRevivePanel, "RuloTest.FakeRevivePanel", Engine::Behaviour)
public:
    int shown = 0;
    // Stored and not run, so a test can look at the lost but undecided game before it answers with
    // one of the two.
    std::function<void()> revive;
    std::function<void()> close;
    void Init(std::function<void()> onRevive, std::function<void()> onClose) override {
        ++shown;
        revive = std::move(onRevive);
        close = std::move(onClose);
    }
};

class RuloCtrlBomb : public RuloCtrlTest {
protected:
    // The save listener goes on after BeginEndless and the sounds are emptied last, so a test
    // counts what its own actions cause and not what the start of the game did.
    Ctrl* Begin(const Rows& rows) {
        ctrl = MakeBoard();
        ctrl->IsGameing = true;
        level = MakeLevel(rows);
        ctrl->BeginEndless(level, [this] { ++failures; });
        saves = Ctrl::onNeedSave.Add([this] { ++needSaves; });
        TakeSounds();
        return ctrl;
    }
    void TearDown() override {
        // onNeedSave is static and outlives the fixture; a listener left on it would write through
        // a dangling `this` in a later test.
        Ctrl::onNeedSave.Remove(saves);
        RuloCtrlTest::TearDown();
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame before the cast truncates: 0.18 s is 18 frames of
        // 10 ms.
        for (int i = 0; i < static_cast<int>(seconds * 100.0 + 0.5); ++i) Frames(1, 0.01);
    }
    void DropBomb(Cell cell) {
        ctrl->SetUseBomb(true);
        Click(ctrl, cell);
    }
    int Pieces() const { return RuloCtrlTest::Pieces(level); }

    Ctrl* ctrl = nullptr;
    Level* level = nullptr;
    int failures = 0;
    int needSaves = 0;
    Engine::EventToken saves = 0;
};

// The blast falls between 0.18 s and 0.22 s. It removes the 3, the 5 and the 2 around (2,2), while
// the ice piece 6*2 only drops to 6*1. The bomb leaves the stock with the blast, not with the
// click.
TEST_F(RuloCtrlBomb, ABombOnAFreeCellHitsItsNumberedNeighboursAfterTheDelay) {
    Begin(kBoard);
    DropBomb({2, 2});
    EXPECT_FALSE(ctrl->IsUseBomb);
    EXPECT_TRUE(ctrl->isEffecting);
    EXPECT_EQ(TakeSounds()["explode"], 1);
    Run(0.18);
    EXPECT_EQ(Picture(ctrl), kBoard);
    EXPECT_EQ(Ctrl::Data().BombCount(), 1);
    Run(0.04);
    EXPECT_EQ(Picture(ctrl), (Rows{"2 . . 4", ". . 6*1 7!", ". . . ."}));
    // TakeSounds also empties the record, so this 1 is a second sound after the one counted at the
    // drop.
    EXPECT_EQ(TakeSounds()["explode"], 1) << "the blast";
    EXPECT_EQ(Ctrl::Data().BombCount(), 0);
    EXPECT_EQ(needSaves, 1);
    EXPECT_FALSE(ctrl->isEffecting);
    Run(1.0);
    EXPECT_EQ(Pieces(), 4) << "pieces of 2 and more are left: no spawn turn";
}

// Here the bomb lands on a piece, the 4, which goes too. The first blast takes 6*2 to 6*1 and sets
// off the rule bomb at (2,4); that one's blast, between 0.22 s and 0.42 s, takes the same 6 to no
// ice. The stock and the save count move once for both.
TEST_F(RuloCtrlBomb, AChainThroughARuleBombBlastsLaterAndTheStockDropsOnce) {
    Begin(kBoard);
    DropBomb({1, 4});
    Run(0.22);
    EXPECT_EQ(Picture(ctrl), (Rows{"2 3 . .", "5 . 6*1 .", ". 2 . ."}));
    EXPECT_EQ(Ctrl::Data().BombCount(), 0);
    Run(0.2);
    EXPECT_EQ(Picture(ctrl), (Rows{"2 3 . .", "5 . 6 .", ". 2 . ."}));
    EXPECT_EQ(Ctrl::Data().BombCount(), 0);
    EXPECT_EQ(needSaves, 1);
}

// A second bomb dropped while the first one's chain still has a blast pending: that blast does not
// take the second bomb's continuation.
TEST_F(RuloCtrlBomb, TheContinuationBelongsToTheBlastOfTheDroppedCell) {
    Begin(kBoard);
    Ctrl::Data().BombCount(2);
    DropBomb({1, 4});
    Run(0.25);
    // Input is open again although the chain blast is still to come; without that the second drop
    // could not overlap it.
    ASSERT_TRUE(ctrl->CanInput());
    DropBomb({3, 2});
    Run(0.17);
    // (3,2) does not touch (2,3), so the lost ice can come from the chain blast alone. The stock
    // staying at 1 then shows that the second bomb, dropped at 0.25 s, is still waiting for its
    // own blast.
    EXPECT_EQ(level->GetElementSafe(2, 3)->State(), Rulo::RuloState::None) << "the chain blast went off";
    EXPECT_EQ(Ctrl::Data().BombCount(), 1);
    EXPECT_TRUE(ctrl->isEffecting);
    Run(0.05);
    EXPECT_EQ(Ctrl::Data().BombCount(), 0);
    EXPECT_FALSE(ctrl->isEffecting);
}

// The bomb on (1,3) removes the 2 there and the 1 at (2,2), which leaves a single 1. With the two
// queued numbers that makes the three pieces expected at the end.
TEST_F(RuloCtrlBomb, ABombThatLeavesOnlyOnesIsFollowedByASpawnTurn) {
    Begin({"1 . 2", ". 1 ."});
    ctrl->nextNumbers = {3, 4};
    DropBomb({1, 3});
    Run(0.22);
    EXPECT_EQ(Picture(ctrl), (Rows{"1 . .", ". . ."}));
    EXPECT_TRUE(ctrl->isEffecting) << "the spawn turn runs";
    Run(0.6);
    EXPECT_EQ(Pieces(), 3);
    EXPECT_EQ(Ctrl::curStep(), 1);
}

TEST_F(RuloCtrlBomb, AClickNeedsInputAndARealCell) {
    Begin({"2 # .", ". . ."});
    ctrl->SetUseBomb(true);
    Click(ctrl, {1, 2});
    EXPECT_TRUE(ctrl->IsUseBomb) << "a hole takes no bomb";
    ctrl->isEffecting = true;
    Click(ctrl, {1, 1});
    EXPECT_TRUE(ctrl->IsUseBomb) << "no click while the board is busy";
    ctrl->isEffecting = false;
    // Calls the controller directly, so its own refusal of a hole is tested apart from the pointer
    // path that Click takes.
    ctrl->OnClickItem(At(ctrl, {1, 2}));
    EXPECT_TRUE(ctrl->IsUseBomb);
    Click(ctrl, {1, 1});
    EXPECT_FALSE(ctrl->IsUseBomb);
    EXPECT_EQ(At(ctrl, {1, 2})->goParent->activeSelf(), false) << "a hole's view shows nothing to hit";
}

// With no free cell the loss comes inside CheckFlow, and the popup holds back the failure
// callback. After the revive the five plain pieces go one by one, then a bomb falls, then a spawn
// turn adds three numbers to the ice piece: four in all.
TEST_F(RuloCtrlBomb, AReviveClearsThePlainPiecesBombsTheBusiestCellAndPlaysOn) {
    Engine::TypeRegistry::Register<FakeRevivePanel>();
    Begin({"2 3 4*2", "5 6 7"});
    auto* panel = Engine::SceneObject::Create("Revive")->AddComponent<FakeRevivePanel>();
    ctrl->revivePanel = panel;
    EXPECT_FALSE(ctrl->CanRevive()) << "no rewarded video";
    Ctrl::canShowReward = [] { return true; };
    ctrl->nextNumbers = {1, 1, 1};
    ctrl->CheckFlow();
    EXPECT_TRUE(ctrl->isFailed);
    ASSERT_EQ(panel->shown, 1);
    EXPECT_EQ(failures, 0);

    panel->revive();
    EXPECT_EQ(Ctrl::CurReviveCount(), 1);
    Run(0.45);
    EXPECT_EQ(Pieces(), 2) << "one piece per 0.1 s from 0.1 s on: four of the five plain pieces are gone";
    Run(0.1);
    EXPECT_EQ(Picture(ctrl), (Rows{". . 4*2", ". . ."}));
    Run(0.3);
    // With 4*2 alone at (1,3), the cells (1,2), (2,2) and (2,3) touch one piece each, so the tie
    // goes to the first of them.
    EXPECT_EQ(Picture(ctrl), (Rows{". . 4*1", ". . ."})) << "the bomb fell on (1,2), the first of the busiest";
    EXPECT_FALSE(ctrl->isFailed);
    EXPECT_TRUE(ctrl->isEffecting);
    Run(1.8);
    EXPECT_EQ(Pieces(), 4);
    EXPECT_FALSE(ctrl->isEffecting);
    // canShowReward still answers true here, so the refusal comes from the revive already used.
    EXPECT_FALSE(ctrl->CanRevive()) << "one revive per game";

    ctrl->RestartCurLevel(false);
    EXPECT_TRUE(ctrl->CanRevive()) << "a fresh game allows one again";
}

// The end of the game is put off until the popup is closed: only then does the callback run, and
// 12 becomes the best score.
TEST_F(RuloCtrlBomb, ClosingTheRevivePopupEndsTheGame) {
    Engine::TypeRegistry::Register<FakeRevivePanel>();
    Begin({"2 3", "5 6"});
    auto* panel = Engine::SceneObject::Create("Revive")->AddComponent<FakeRevivePanel>();
    ctrl->revivePanel = panel;
    Ctrl::canShowReward = [] { return true; };
    Ctrl::CurScore(12);
    ctrl->nextNumbers = {1};
    ctrl->CheckFlow();
    ASSERT_EQ(panel->shown, 1);
    EXPECT_EQ(failures, 0);
    panel->close();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Ctrl::HighestScore(), 12);
    EXPECT_EQ(Ctrl::Data().GetLevelInfo("TestBoard"), Rulo::RuloBoardText::Save(*level))
        << "the lost board stays current in the record";
}

// The graph's "OnFailed" lets the tokens that found no cell fall, then the game ends.
TEST_F(RuloCtrlBomb, TheTokensWithoutACellFallBeforeTheGameEnds) {
    // Begin is not used here because the graph host has to be in place before the game starts.
    ctrl = MakeBoard();
    AddHost(ctrl, {"OnFailed"});
    ctrl->IsGameing = true;
    level = MakeLevel({"2 3", "5 6"});
    ctrl->BeginEndless(level, [this] { ++failures; });
    ctrl->nextNumbers = {1, 1};
    ctrl->CheckFlow();
    ASSERT_TRUE(ctrl->isFailed);
    // A copy of the list, so the tokens can still be checked after the game has ended.
    const std::vector<Rulo::RuloTarget*> falling = ctrl->GetFailedTargets();
    ASSERT_EQ(falling.size(), 2u);
    Run(0.7);
    EXPECT_EQ(failures, 0) << "the last token is still falling";
    Run(0.2);
    EXPECT_EQ(failures, 1);
    for (Rulo::RuloTarget* token : falling) EXPECT_FLOAT_EQ(token->tAniParent->localPosition().y, -1500.0f);
}

}  // namespace
