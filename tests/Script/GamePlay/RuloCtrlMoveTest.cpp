/*
 * Drives drags through the pointer handlers of the cell views and checks what is left on the
 * board, the score and the sounds. A step leaves a 1 behind and lowers the number at the head by
 * one; on a valid release, touching groups of equal numbers merge and score their sum. One table
 * covers complete drags, and separate tests take the press, steps back, ice, a second pointer and
 * the graph that clears pieces over time. Begin keeps one controller and gives it a fresh board,
 * so cases do not build on each other.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "RuloCtrlTest.h"

namespace {

// Rows 2 and 4 are drawn half a cell right: (1,1) touches (1,2) and (2,1); (2,4) touches (1,4) and
// (3,4); (3,3) touches (3,2), (3,4), (2,2), (2,3), (4,2) and (4,3).
const RuloCtrlTest::Rows kBoard{
    "2 . . 3",
    "1 . # 5",
    "3*1 . . .",
    ". 3 3 1",
};

// One drag: the cells entered in order, starting with the pressed piece, then the cell of the
// release, which may differ from the path's end.
struct DragCase {
    const char* name;
    bool endless;
    std::vector<RuloCtrlTest::Cell> path;
    RuloCtrlTest::Cell release;
    RuloCtrlTest::Rows after;
    int score;
    // Only the sounds named here are checked; a count of 0 demands silence.
    std::map<std::string, int> sounds;
};

class RuloCtrlMove : public RuloCtrlTest {
protected:
    Ctrl* Begin(const Rows& rows, bool endless = true) {
        // Keeps a controller that a test has made beforehand, as the graph test does to add its
        // host first.
        if (!ctrl) ctrl = MakeBoard();
        ctrl->IsGameing = true;
        ctrl->BeginEndless(MakeLevel(rows, endless), nullptr);
        TakeSounds();
        return ctrl;
    }
    Ctrl* ctrl = nullptr;
};

TEST_F(RuloCtrlMove, DragsOverOneBoard) {
    // In the second case the 5 leaves 1s on (2,4) and (3,4) and arrives at (3,3) as 3. The 1s join
    // the 1 at (4,4) for 3 points, and the head joins the 3s at (4,2) and (4,3) for 9. The ice 3
    // at (3,1) touches none of these and stays.
    const std::vector<DragCase> cases{
        {"a 2 takes one step; the path and the touching 1 merge as 1s", true, {{1, 1}, {1, 2}}, {1, 2},
         {". . . 3", ". . # 5", "3*1 . . .", ". 3 3 1"}, 3, {{"bearEgg", 1}, {"eliminate01", 1}, {"eliminate02", 1}}},
        {"a 5 takes two steps: the 1s with the touching 1, the head's 3 with the touching 3s", true,
         {{2, 4}, {3, 4}, {3, 3}}, {3, 3}, {"2 . . 3", "1 . # .", "3*1 . . .", ". . . ."}, 3 + 9,
         {{"bearEgg", 2}}},
        {"an isolated 3 takes one step: the start becomes 1, the head 2, nothing scores", true, {{1, 4}, {1, 3}},
         {1, 3}, {"2 . 2 1", "1 . # 5", "3*1 . . .", ". 3 3 1"}, 0, {{"eliminate01", 0}, {"eliminate02", 0}}},
        {"level mode clears and scores nothing", false, {{1, 1}, {1, 2}}, {1, 2},
         {". . . 3", ". . # 5", "3*1 . . .", ". 3 3 1"}, 0, {}},
        {"a release over a piece keeps the path, and the drag's end cancels it", true, {{1, 1}, {1, 2}}, {2, 1},
         kBoard, 0, {{"eliminate01", 0}}},
        {"a release over another free cell cancels", true, {{2, 4}, {3, 4}}, {3, 3}, kBoard, 0, {}},
        {"a 2 cannot take a second step: the full path refuses", true, {{1, 1}, {1, 2}, {1, 3}}, {1, 3}, kBoard, 0,
         {{"disabled", 1}}},
        {"a piece refuses", true, {{1, 1}, {2, 1}}, {2, 1}, kBoard, 0, {{"disabled", 1}, {"bearEgg", 0}}},
        {"a cell that is not around the head refuses", true, {{1, 1}, {3, 2}}, {3, 2}, kBoard, 0, {{"disabled", 1}}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(kBoard, c.endless);
        Drag(ctrl, c.path, c.release);
        EXPECT_EQ(Picture(ctrl), c.after);
        EXPECT_EQ(Ctrl::CurScore(), c.score);
        EXPECT_FALSE(ctrl->IsMoveing());
        std::map<std::string, int> sounds = TakeSounds();
        // operator[] yields 0 for a sound that was not played, which is what lets the table ask
        // for 0.
        for (const auto& [name, count] : c.sounds) EXPECT_EQ(sounds[name], count) << name;
    }
}

TEST_F(RuloCtrlMove, OnlyAMovablePieceStartsADrag) {
    Begin(kBoard);
    // One cell for each refusal: a 1, a free cell, a hole and an ice piece.
    for (const Cell& cell : std::vector<Cell>{{2, 1}, {1, 2}, {2, 3}, {3, 1}}) {
        Engine::PointerEventData e = Pointer();
        At(ctrl, cell)->OnPointerDown(e);
        EXPECT_FALSE(ctrl->IsMoveing()) << cell.first << "," << cell.second;
    }
    Engine::PointerEventData e = Pointer();
    At(ctrl, {1, 1})->OnPointerDown(e);
    EXPECT_TRUE(ctrl->IsMoveing());
    EXPECT_EQ(At(ctrl, {1, 4})->prePlayName, "otherWait");
    EXPECT_EQ(At(ctrl, {1, 2})->prePlayName, "default") << "free cells keep still";
    At(ctrl, {1, 1})->OnPointerUp(e);
    EXPECT_FALSE(ctrl->IsMoveing()) << "a press released without a drag ends";
    EXPECT_EQ(At(ctrl, {1, 4})->prePlayName, "otherRelease");
}

// The numbers shown follow the path in both directions: 5 at the start, 4 after one step, 3 after
// two. Entering the cell before the head takes one step back, so the list shrinks from 3 to 2 to 1
// and a sound marks each step.
TEST_F(RuloCtrlMove, SteppingBackShowsTheStartsNumberAgain) {
    Begin(kBoard);
    Engine::PointerEventData e = Pointer(-1, true);
    Item* start = At(ctrl, {2, 4});
    start->OnPointerDown(e);
    At(ctrl, {3, 4})->OnPointerEnter(e);
    At(ctrl, {3, 3})->OnPointerEnter(e);
    EXPECT_EQ(At(ctrl, {3, 3})->markNumber, 3);
    EXPECT_EQ(At(ctrl, {3, 4})->markNumber, 1);
    EXPECT_EQ(ctrl->tipScript->curStateIsShow, true);
    // Drops the sounds of the way out, so the count below is that of the two steps back.
    TakeSounds();

    At(ctrl, {3, 4})->OnPointerEnter(e);
    EXPECT_EQ(ctrl->curMoveList.size(), 2u);
    EXPECT_EQ(At(ctrl, {3, 4})->markNumber, 4);
    At(ctrl, {2, 4})->OnPointerEnter(e);
    EXPECT_EQ(ctrl->curMoveList.size(), 1u);
    EXPECT_EQ(start->markNumber, 5);
    EXPECT_EQ(TakeSounds()["recollectEgg"], 2);
    // With the start alone in the path there is no move to make, and the end of the drag simply
    // closes it.
    start->OnEndDrag(e);
    EXPECT_FALSE(ctrl->IsMoveing());
}

// The 4 arrives at (1,2) as 3 and touches 3*2 and the 3 at (2,1). All three count, for 9 points
// and 3 merged pieces, but the ice piece stays as 3*1. The 1 left at (1,1) has no partner and
// stays too.
TEST_F(RuloCtrlMove, AnIcePieceInAGroupScoresButLosesOneHit) {
    Begin({"4 . 3*2", "3 . ."});
    Move(ctrl, {{1, 1}, {1, 2}});
    EXPECT_EQ(Picture(ctrl), (Rows{"1 . 3*1", ". . ."}));
    EXPECT_EQ(Ctrl::CurScore(), 9);
    EXPECT_EQ(Ctrl::Data().GetLevelMergeInfo(3), 3);
    EXPECT_EQ(TakeSounds()["unlock"], 1);
}

// Pointer 1 owns the drag from its press on. The press, enter, drop and end of pointer 2 must
// leave the path at its one cell; after that pointer 1 can still finish, with a 1 at (2,4) and a 4
// at (3,4).
TEST_F(RuloCtrlMove, ASecondPointerNeitherGrowsNorEndsTheDrag) {
    Begin(kBoard);
    Engine::PointerEventData first = Pointer(1, true);
    Engine::PointerEventData second = Pointer(2, true);
    At(ctrl, {2, 4})->OnPointerDown(first);
    At(ctrl, {1, 1})->OnPointerDown(second);
    At(ctrl, {3, 4})->OnPointerEnter(second);
    At(ctrl, {3, 4})->OnDrop(second);
    At(ctrl, {1, 1})->OnEndDrag(second);
    EXPECT_EQ(ctrl->curMoveList, (std::vector<Item*>{At(ctrl, {2, 4})}));
    At(ctrl, {3, 4})->OnPointerEnter(first);
    At(ctrl, {3, 4})->OnDrop(first);
    EXPECT_EQ(Picture(ctrl)[1], "1 . # 1");
    EXPECT_EQ(Picture(ctrl)[2], "3*1 . . 4");
}

// With a graph host whose "OnMerge" runs MergeItems, the groups clear one piece per distance, the 1s
// first; a host without the state clears at once, as with no host.
TEST_F(RuloCtrlMove, TheGraphClearsOnePiecePerDistanceAndAHostWithoutTheStateClearsAtOnce) {
    ctrl = MakeBoard();
    // The host is added before Begin, which then reuses this controller.
    AddHost(ctrl, {"OnBegin", "OnMerge"}, 0.05f);
    Begin(kBoard);
    Frames(5);
    Move(ctrl, {{2, 4}, {3, 4}, {3, 3}});
    EXPECT_EQ(Ctrl::CurScore(), 3) << "the 1s score at placing, the head's group when its turn comes";
    EXPECT_EQ(Picture(ctrl), kBoard) << "the cells keep their numbers until the action clears them";
    auto pieces = [this] {
        int count = 0;
        for (const std::string& row : Picture(ctrl))
            for (const std::string& token : RuloTest::Tokens(row)) count += token != "." && token != "#";
        return count;
    };
    Frames(10, 0.01);
    // The board starts with 8 pieces and ends with 4, so a count strictly between them after 0.1 s
    // shows that clearing is under way.
    EXPECT_GT(pieces(), 4) << "a piece per 0.05 s, not all at once";
    EXPECT_LT(pieces(), 8);
    Frames(30, 0.01);
    EXPECT_EQ(Picture(ctrl), (Rows{"2 . . 3", "1 . # .", "3*1 . . .", ". . . ."}));
    EXPECT_EQ(Ctrl::CurScore(), 12);

    Ctrl* bare = MakeBoard();
    // This host has no "OnMerge" state, so the cells must be clear right after the move, with no
    // frame run.
    AddHost(bare, {"OnBegin", "OnRestart"});
    bare->IsGameing = true;
    bare->BeginEndless(MakeLevel(kBoard), nullptr);
    Move(bare, {{1, 1}, {1, 2}});
    EXPECT_EQ(Picture(bare)[0], ". . . 3");
}

}  // namespace
