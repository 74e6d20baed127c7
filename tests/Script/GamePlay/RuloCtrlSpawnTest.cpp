/*
 * Follows the spawn turn that CheckFlow starts: tokens fly to their cells one after another, and a
 * closing step counts the turn, draws the next numbers and keeps the board text in the record. The
 * first tests time a turn that fits, one that fills the board and one that runs out of cells. The
 * others cover a fresh start, a game continued from the record, a malformed text, a restart during
 * a turn and a save during a turn. The record and score events are static, so values set before
 * the start reach the controller from there.
 */
#include <map>
#include <string>
#include <vector>

#include "RuloCtrlTest.h"

namespace {

class RuloCtrlSpawn : public RuloCtrlTest {
protected:
    /// A fresh endless game on `rows` with the queue `numbers` announced on `ids`.
    Ctrl* Begin(const Rows& rows, std::vector<int> numbers, std::vector<int> ids) {
        ctrl = MakeBoard();
        ctrl->IsGameing = true;
        level = MakeLevel(rows);
        ctrl->BeginEndless(level, [this] { ++failures; });
        // Set after BeginEndless, so the test's queue and announced cells replace whatever the
        // start of the game left there.
        ctrl->nextNumbers = std::move(numbers);
        Ctrl::CurNextGenernalInfos() = std::move(ids);
        TakeSounds();
        return ctrl;
    }
    /// Runs frames of 10 ms until `seconds` of virtual time have passed since the last call.
    void Run(double seconds) {
        // The half rounds to whole frames, so consecutive calls add up exactly: 0.05 s and 0.07 s
        // are 5 and 7 frames, 0.12 s together.
        for (int i = 0; i < static_cast<int>(seconds * 100.0 + 0.5); ++i) Frames(1, 0.01);
    }
    int Pieces() const { return RuloCtrlTest::Pieces(level); }

    Ctrl* ctrl = nullptr;
    Level* level = nullptr;
    int failures = 0;
};

TEST_F(RuloCtrlSpawn, TokensFlyApartLandOnTheirCellsAndTheClosingStepComesAt07) {
    // The number for 102 finds its cell free; the one for 201 finds a piece there and lands at random.
    Begin({"2 . .", "3 . ."}, {4, 5, 6}, {102, 201});
    // Three numbers land at about 0.1, 0.3 and 0.5 s, and the step closes at 0.7 s. The checks sit
    // between these times, at 0.05, 0.12, 0.32, 0.52, 0.68 and 0.71 s. Only two ids are announced
    // for three numbers, so the 6 has no cell of its own and takes a free one.
    ctrl->CheckFlow();
    EXPECT_TRUE(ctrl->isEffecting);
    Run(0.05);
    EXPECT_EQ(level->GetElementSafe(1, 2)->Number(), 0) << "the first token is still flying";
    Run(0.07);
    EXPECT_EQ(level->GetElementSafe(1, 2)->Number(), 4);
    EXPECT_EQ(Pieces(), 3);
    Run(0.2);
    EXPECT_EQ(Pieces(), 4);
    Run(0.2);
    EXPECT_EQ(Pieces(), 5);
    EXPECT_EQ(Ctrl::curStep(), 0);
    Run(0.16);
    EXPECT_TRUE(ctrl->isEffecting) << "0.68 s: the closing step is still to come";
    Run(0.03);
    EXPECT_FALSE(ctrl->isEffecting);
    EXPECT_EQ(Ctrl::curStep(), 1);
    std::map<std::string, int> sounds = TakeSounds();
    // Which of the four sounds a landing plays is left open; the sum has to be one for each token.
    EXPECT_EQ(sounds["hintLocate01"] + sounds["hintLocate02"] + sounds["hintLocate03"] + sounds["hintLocate04"], 3);

    // One free cell is left for three new numbers: only the first is announced.
    ASSERT_EQ(ctrl->nextNumbers.size(), 3u);
    ASSERT_EQ(Ctrl::CurNextGenernalInfos().size(), 1u);
    const Rulo::RuloElement* announced = level->GetElementSafe(Ctrl::CurNextGenernalInfos()[0]);
    ASSERT_NE(announced, nullptr);
    EXPECT_TRUE(announced->IsEmpty());
    EXPECT_EQ(Ctrl::Data().LevelTargetInfo(), ctrl->nextNumbers);
    // Gives the marks of the next turn time to appear before the tile and the third token are
    // looked at.
    Run(0.35);
    EXPECT_TRUE(ctrl->poolTile.GetItemSafe(ctrl->GetIndex(announced->row, announced->colume))->imgNextInfo->enabled());
    // The third number has no announced cell, yet its token still shows it.
    EXPECT_EQ(ctrl->poolTarget.GetItemSafe(2)->lastNum, ctrl->nextNumbers[2]);
    EXPECT_EQ(failures, 0);
    // The closing step keeps the board text current in the record, with no save asked for.
    EXPECT_EQ(Ctrl::Data().GetLevelInfo("TestBoard"), Rulo::RuloBoardText::Save(*level));
}

// Three numbers meet three free cells, so each one lands and the board is full by 0.6 s. The loss
// is noticed only in the closing step at 0.7 s, and that step is then not counted.
TEST_F(RuloCtrlSpawn, NumbersThatFillTheLastCellsLoseAtTheClosingStepWithoutCountingIt) {
    Begin({"2 . .", "3 . 5"}, {4, 5, 6}, {});
    ctrl->CheckFlow();
    Run(0.6);
    EXPECT_EQ(Pieces(), 6);
    EXPECT_EQ(failures, 0);
    Run(0.15);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(ctrl->isFailed);
    EXPECT_EQ(Ctrl::curStep(), 0);
    EXPECT_FALSE(ctrl->CanInput());
}

// The 4 and the 5 take the two free cells; the 6 finds none and loses the game at 0.4 s. The queue
// and the step count stay as they were, since the closing step that would change them does not
// come.
TEST_F(RuloCtrlSpawn, ANumberWithoutAFreeCellLosesAndTheTurnHasNoClosingStep) {
    Begin({"2 . .", "3 5 6"}, {4, 5, 6}, {});
    Ctrl::Data().HighestScore(7);
    Ctrl::CurScore(9);
    ctrl->CheckFlow();
    Run(0.38);
    EXPECT_EQ(failures, 0);
    Run(0.04);
    EXPECT_EQ(failures, 1) << "lost at 0.4 s";
    EXPECT_EQ(Ctrl::HighestScore(), 9) << "the higher score became the best";
    ASSERT_EQ(ctrl->GetFailedTargets().size(), 1u);
    // Tokens are pooled in queue order, so index 2 is the third number, the 6.
    EXPECT_EQ(ctrl->GetFailedTargets()[0], ctrl->poolTarget.GetItemSafe(2));
    Run(1.0);
    EXPECT_EQ(Ctrl::curStep(), 0);
    EXPECT_EQ(ctrl->nextNumbers, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(Pieces(), 6);
}

// The record holds leftovers of an earlier game. A fresh start reports a score of 0 and not 25,
// and resets the revive count, while the best score of 40 is kept. Each event must come exactly
// once.
TEST_F(RuloCtrlSpawn, AFreshGamePlacesItsFirstNumbersAtOnceAndRaisesBothScores) {
    std::vector<int> current, highest;
    const auto c = Ctrl::onCurScoreChange.Add([&current](int s) { current.push_back(s); });
    const auto h = Ctrl::onHighestScoreChange.Add([&highest](int s) { highest.push_back(s); });
    Ctrl::Data().HighestScore(40);
    Ctrl::Data().LevelScore(25);
    Ctrl::Data().CurReviveCount(1);
    ctrl = MakeBoard();
    ctrl->IsGameing = true;
    level = MakeLevel({". . . .", ". . . .", ". . . ."});
    level->genernalNumsOnStart = true;
    // The listeners and record values are in place before this call, which raises both events and
    // places the three numbers without any frame.
    ctrl->BeginEndless(level, nullptr);
    EXPECT_EQ(Pieces(), 3);
    EXPECT_EQ(Ctrl::curStep(), 1);
    EXPECT_EQ(Ctrl::CurReviveCount(), 0);
    EXPECT_EQ(ctrl->nextNumbers.size(), 3u);
    EXPECT_EQ(Ctrl::CurNextGenernalInfos().size(), 3u);
    EXPECT_FALSE(ctrl->isEffecting);
    EXPECT_EQ(current, std::vector<int>{0});
    EXPECT_EQ(highest, std::vector<int>{40});
    // Both events are static and the handlers write to local vectors, so they have to come off
    // before those go out of scope.
    Ctrl::onCurScoreChange.Remove(c);
    Ctrl::onHighestScoreChange.Remove(h);
}

// The board, score and queue come back within the call; the tokens and the mark on 103 appear one
// frame later. The queue must stay 7 and 8, as drawing anew would change what the player had been
// shown.
TEST_F(RuloCtrlSpawn, AContinuedGameShowsItsQueueAFrameLaterAndAFullOneLosesASecondLater) {
    level = MakeLevel({". . .", ". . ."});
    Ctrl::Data().LevelScore(30);
    Ctrl::Data().LevelTargetInfo({7, 8});
    Ctrl::Data().NextGenernalPoses({103});
    std::vector<int> current;
    const auto c = Ctrl::onCurScoreChange.Add([&current](int s) { current.push_back(s); });
    ctrl = MakeBoard();
    ctrl->IsGameing = true;
    ctrl->LoadEndless(level, "101>>5|0|1@102>>0|0|0@103>>0|0|0@201>>3|1|2@202>>0|0|0@203>>0|0|0",
                      [this] { ++failures; });
    EXPECT_EQ(Picture(ctrl), (Rows{"5 . .", "3*2 . ."}));
    EXPECT_EQ(current, std::vector<int>{30});
    EXPECT_EQ(ctrl->nextNumbers, (std::vector<int>{7, 8}));
    // The pool may not have made its second token yet, so a missing one counts as 0, which differs
    // from 8 as well.
    EXPECT_NE(ctrl->poolTarget.GetItemSafe(1) ? ctrl->poolTarget.GetItemSafe(1)->lastNum : 0, 8);
    Frames(1);
    EXPECT_EQ(ctrl->poolTarget.GetItemSafe(1)->lastNum, 8);
    EXPECT_TRUE(ctrl->poolTile.GetItemSafe(2)->imgNextInfo->enabled());
    EXPECT_EQ(Ctrl::CurNextGenernalInfos(), std::vector<int>{103}) << "no new numbers are drawn";
    Ctrl::onCurScoreChange.Remove(c);

    Ctrl* other = MakeBoard();
    other->IsGameing = true;
    // The text fills both cells of this board. The loss is expected between 0.98 s and 1.02 s
    // after loading.
    other->LoadEndless(MakeLevel({". ."}), "101>>5|0|1@102>>4|0|1", [this] { ++failures; });
    Run(0.98);
    EXPECT_EQ(failures, 0);
    Run(0.04);
    EXPECT_EQ(failures, 1);
}

TEST_F(RuloCtrlSpawn, AMalformedSavedBoardStartsAFreshGame) {
    level = MakeLevel({"2 . .", ". . ."});
    ctrl = MakeBoard();
    ctrl->IsGameing = true;
    ctrl->LoadEndless(level, "101>>5|0|1@102>>x|0|1", nullptr);
    EXPECT_FALSE(ctrl->isLoadGame);
    // The first entry of the text is well formed, but its 5 must not show: a text with one bad
    // entry is refused as a whole.
    EXPECT_EQ(Picture(ctrl), (Rows{"2 . .", ". . ."}));
    EXPECT_FALSE(errors.empty());
}

// A restart in the middle of the spawn turn: the old game's flights and closing step never act on
// the new board.
TEST_F(RuloCtrlSpawn, ARestartDuringTheTurnDropsTheOldGamesPendingCalls) {
    Begin({"2 . .", ". . ."}, {4, 5, 6}, {});
    ctrl->CheckFlow();
    // At 0.25 s the first token has landed, while two landings and the closing step are still due.
    // The full second run after the restart passes all their times, so a call that had survived
    // would show as an extra piece or a counted step.
    Run(0.25);
    ASSERT_EQ(Pieces(), 2);
    ctrl->RestartCurLevel(false);
    EXPECT_EQ(Picture(ctrl), (Rows{"2 . .", ". . ."}));
    EXPECT_FALSE(ctrl->isEffecting);
    Run(1.0);
    EXPECT_EQ(Picture(ctrl), (Rows{"2 . .", ". . ."}));
    EXPECT_EQ(Ctrl::curStep(), 0);
    EXPECT_FALSE(ctrl->isEffecting);
    EXPECT_EQ(failures, 0);
}

// A save during a turn takes the text of the last closing step, whose queue still matches it.
TEST_F(RuloCtrlSpawn, TheBoardTextDuringATurnIsTheLastClosingStepsSnapshot) {
    Begin({"2 . .", ". . ."}, {4, 5, 6}, {});
    ctrl->CheckFlow();
    Run(0.75);
    // Taken at 0.75 s, just after the closing step, as the text that later saves have to repeat.
    const std::string closing = Rulo::RuloBoardText::Save(*level);
    ASSERT_FALSE(ctrl->isEffecting);
    ctrl->CheckFlow();
    Run(0.25);
    ASSERT_TRUE(ctrl->isEffecting);
    // Makes sure that a token has landed in the second turn; with an unchanged board the next
    // check would prove nothing.
    ASSERT_NE(Rulo::RuloBoardText::Save(*level), closing);
    ctrl->StoreBoardText();
    EXPECT_EQ(Ctrl::Data().GetLevelInfo("TestBoard"), closing);
    // The second turn is over by now, so storing gives the current board again and no longer the
    // older snapshot.
    Run(0.6);
    ctrl->StoreBoardText();
    EXPECT_EQ(Ctrl::Data().GetLevelInfo("TestBoard"), Rulo::RuloBoardText::Save(*level));
}

}  // namespace
