/*
 * Checks how a board gets onto the screen: from a saved text or the design, into stacked rows,
 * through the flip wave, and again on a restart. The first two tests load with InitLevelCore and
 * read the result back as text or as layout values. The others run 10 ms frames to see when the
 * flip turns a cell, when it reports its end and when the new game begins. The last one plays a
 * complete game without graphs and expects a single loss and no logged error.
 */
#include <string>
#include <vector>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "RuloCtrlTest.h"

namespace {

class RuloCtrlLoad : public RuloCtrlTest {
protected:
    void Run(double seconds) {
        // The half makes the cast round and not truncate, which matters for sums such as the
        // flip's end time, where the product may fall just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 100.0 + 0.5); ++i) Frames(1, 0.01);
    }
    static std::string Active(QvTool::Fsm::QvFsm* host) {
        // A host may have no active state; the check turns that into a failed comparison and not a
        // null dereference.
        const QvTool::Fsm::FsmState* state = host->GetFsm().ActiveState();
        return state ? state->name : "";
    }
    /// Row templates for both row pools, under stacking parents, and a centre offset.
    static void AddRows(Ctrl* ctrl) {
        // Each object hangs under the controller and has a RectTransform, the transform type that
        // the layout groups and the offset work on.
        auto make = [ctrl](const std::string& name) {
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            object->AddComponent<Engine::RectTransform>();
            object->transform()->SetParent(ctrl->transform(), false);
            return object;
        };
        ctrl->tCenterOffset = make("Offset")->transform();
        Engine::SceneObject* tiles = make("Tiles");
        Engine::SceneObject* items = make("Items");
        ctrl->layoutGroupTileParent = tiles->AddComponent<Engine::VerticalLayoutGroup>();
        ctrl->layoutGroupItemParent = items->AddComponent<Engine::VerticalLayoutGroup>();
        // Tile rows and item rows have separate templates and parents, so the layout test can
        // check that both sets are indented alike.
        ctrl->poolTileLayoutGroup.item01 = make("TileRow")->AddComponent<Engine::HorizontalLayoutGroup>();
        ctrl->poolItemLayoutGroup.item01 = make("ItemRow")->AddComponent<Engine::HorizontalLayoutGroup>();
    }
};

// An entry reads id>>number|state|hits, where the id is row * 100 + column: 202>>4|1|3 gives 4*3
// at (2,2), and 103>>0|2|1 gives a free cell with a rule bomb. The text replaces the design's
// values, so the designed 2 at (1,1) shows as 5.
TEST_F(RuloCtrlLoad, BehindTheMenuASavedBoardShowsItsValuesAndAnEmptyOrBadTextTheDesign) {
    Ctrl* ctrl = MakeBoard();
    QvTool::Fsm::QvFsm* host = AddHost(ctrl, {"OnInitNoData", "OnInitHasData"});
    Level* level = MakeLevel({"2 . .", ". 3 ."});
    ctrl->InitLevelCore(level, std::string("101>>5|0|1@102>>0|0|0@103>>0|2|1@201>>0|0|0@202>>4|1|3@203>>0|0|0"));
    Frames(3);
    EXPECT_EQ(Picture(ctrl), (Rows{"5 . .!", ". 4*3 ."}));
    EXPECT_EQ(Active(host), "OnInitHasData");
    EXPECT_TRUE(At(ctrl, {2, 2})->stateInfo->goIce->activeSelf());

    // The same controller and level are loaded again, so the ice view of (2,2) has to be switched
    // off and the designed numbers have to come back.
    ctrl->InitLevelCore(level, std::string());
    Frames(3);
    EXPECT_EQ(Picture(ctrl), (Rows{"2 . .", ". 3 ."}));
    EXPECT_EQ(Active(host), "OnInitNoData");
    EXPECT_FALSE(At(ctrl, {2, 2})->stateInfo->sceneObject()->activeSelf());

    // This text names one cell and has 9 as its state. Nothing of it may be applied: a 5 at (1,1)
    // would mean that it was taken in part.
    ctrl->InitLevelCore(level, std::string("101>>5|9|1"));
    EXPECT_EQ(Picture(ctrl), (Rows{"2 . .", ". 3 ."}));
    EXPECT_EQ(errors.size(), 1u) << "the bad text is logged once";
}

// The large board comes first and the small one second, so the second half also checks that the
// pools give back the rows and views no longer needed: 8 rows become 7, and 49 views and 49 tiles
// stay active.
TEST_F(RuloCtrlLoad, TheBoardIsLaidOutRowByRowAroundItsCentre) {
    Ctrl* ctrl = MakeBoard();
    AddRows(ctrl);
    Level* big = MakeLevel(Rows(8, ". . . . . . . ."));
    big->mapOffsetX = 0.5f;
    ctrl->InitLevelCore(big, false);
    EXPECT_EQ(ctrl->centerElement, big->GetElementSafe(4, 4));
    // An offset of 0.5 is expected as 56 units, half of the 112 that indent the even rows.
    EXPECT_FLOAT_EQ(ctrl->tCenterOffset->localPosition().x, 56.0f);
    for (int r = 0; r < 8; ++r) {
        Engine::HorizontalLayoutGroup* itemRow = ctrl->poolItemLayoutGroup.GetItemSafe(r);
        Engine::HorizontalLayoutGroup* tileRow = ctrl->poolTileLayoutGroup.GetItemSafe(r);
        // r counts from 0 and board rows from 1, so r = 1, the second row, is the first to be
        // indented.
        const int indent = (r + 1) % 2 == 0 ? 112 : 0;
        EXPECT_EQ(itemRow->padding().left, indent) << r;
        EXPECT_EQ(tileRow->padding().left, indent) << r;
        EXPECT_EQ(itemRow->transform()->childCount(), 8);
        EXPECT_EQ(itemRow->transform()->parent(), ctrl->layoutGroupItemParent->transform());
    }
    // GetItem takes row and column from 1, while pool and sibling indices start at 0: (3,5) sits
    // in row object 2 as child 4.
    EXPECT_EQ(ctrl->GetItem(3, 5)->transform()->parent(), ctrl->poolItemLayoutGroup.GetItemSafe(2)->transform());
    EXPECT_EQ(ctrl->GetItem(3, 5)->transform()->GetSiblingIndex(), 4);

    Level* small = MakeLevel(Rows(7, "# . . . . . ."));
    ctrl->InitLevelCore(small, false);
    EXPECT_EQ(ctrl->centerElement, small->GetElementSafe(4, 4));
    EXPECT_EQ(ctrl->poolItemLayoutGroup.GetActiveList().size(), 7u);
    EXPECT_EQ(ctrl->itemPool.GetActiveList().size(), 49u);
    EXPECT_EQ(ctrl->poolTile.GetActiveList().size(), 49u);
    EXPECT_FALSE(ctrl->GetItem(2, 1)->goParent->activeSelf()) << "a hole's view is hidden";
    // Tiles are pooled row by row: (2,1) on a board 7 wide has index 1 * 7 + 0 = 7.
    EXPECT_FALSE(ctrl->poolTile.GetItemSafe(7)->goParent->activeSelf()) << "and its tile";
}

// A view takes 0.2 s to turn and changes its number halfway; each ring starts 0.1 s after the one
// inside it. The wave thus ends at 0.1 * rings + 0.2 s, and the test looks 0.02 s before and after
// that. With two rings, say, it would look at 0.38 s and 0.42 s.
TEST_F(RuloCtrlLoad, TheFlipWaveEmptiesAnEndlessBoardRingByRingAndKeepsALevel) {
    const Rows full(5, "2 2 2 2 2");
    for (const bool endless : {true, false}) {
        SCOPED_TRACE(endless ? "endless" : "level");
        Ctrl* ctrl = MakeBoard();
        Level* level = MakeLevel(full, endless);
        ctrl->InitLevelCore(level, false);
        // Counts the rings around the centre, which is not included, until the first empty one, so
        // the end time follows from the board.
        int rings = 0;
        while (!level->GetCircleElements(ctrl->centerElement, rings + 1).empty()) ++rings;
        bool done = false;
        ctrl->FlipAll([&done] { done = true; }, false);
        EXPECT_TRUE(ctrl->isEffecting);
        Run(0.11);
        EXPECT_EQ(ctrl->centerElement->Number(), endless ? 0 : 2) << "the centre turned at its midpoint";
        EXPECT_NE(level->GetElementSafe(1, 1)->Number(), 0) << "the outer ring has not turned yet";
        Run(0.1 * rings + 0.2 - 0.11 - 0.02);
        EXPECT_FALSE(done);
        Run(0.04);
        EXPECT_TRUE(done);
        EXPECT_EQ(Picture(ctrl), endless ? Rows(5, ". . . . .") : full);
        EXPECT_NEAR(ctrl->GetItem(1, 1)->transform()->localEulerAngles().y, 0.0f, 1e-3f) << "every view turned back";
        // Clears the scene for the next pass, which builds its own controller.
        Engine::SceneManager::DestroyAllScenes();
    }
}

// Three start numbers on four cells leave room for one more, so the single queued 1 fills the
// board and loses at the closing step. The flag passed to RestartCurLevel asks for the flip, yet
// it has an effect only after a loss. The old pieces are gone as soon as the restart is called;
// the new ones come when the flip is over.
TEST_F(RuloCtrlLoad, ARestartAfterALossFlipsFirstAndAnyOtherBeginsAtOnce) {
    Ctrl* ctrl = MakeBoard();
    ctrl->IsGameing = true;
    Level* level = MakeLevel({". .", ". ."});
    level->genernalNumsOnStart = true;
    auto pieces = [level] {
        int count = 0;
        for (const Rulo::RuloElement* cell : level->realElements) count += cell->Number() > 0;
        return count;
    };
    ctrl->BeginEndless(level, nullptr);
    ctrl->RestartCurLevel(true);
    EXPECT_EQ(pieces(), 3) << "not lost: the game begins at once";
    EXPECT_FALSE(ctrl->isEffecting);

    ctrl->nextNumbers = {1};
    ctrl->CheckFlow();
    Run(0.35);
    ASSERT_TRUE(ctrl->isFailed);
    ctrl->RestartCurLevel(true);
    EXPECT_EQ(pieces(), 0);
    EXPECT_TRUE(ctrl->isEffecting) << "the flip runs first";
    EXPECT_FALSE(ctrl->isFailed);
    Run(0.6);
    EXPECT_EQ(pieces(), 3);
    EXPECT_FALSE(ctrl->isEffecting);
}

// No graph host anywhere: a whole game plays through moves, spawn turns and the end.
TEST_F(RuloCtrlLoad, AGameWithoutGraphsPlaysToItsEnd) {
    Ctrl* ctrl = MakeBoard();
    ctrl->IsGameing = true;
    Level* level = MakeLevel({". . .", ". . .", ". . ."});
    level->genernalNumsOnStart = true;
    int failures = 0;
    ctrl->BeginEndless(level, [&failures] { ++failures; });
    // Each turn moves the first movable piece that has a free neighbour by one step. The limit of
    // 40 turns keeps a game that does not end from hanging the test.
    for (int turn = 0; turn < 40 && failures == 0; ++turn) {
        ASSERT_TRUE(ctrl->CanInput()) << turn;
        bool moved = false;
        for (const Rulo::RuloElement* cell : level->realElements) {
            if (!cell->CanMove()) continue;
            for (const Rulo::RuloElement* next : level->GetAroundElements(cell)) {
                if (!next->IsEmpty()) continue;
                Move(ctrl, {{cell->row, cell->colume}, {next->row, next->colume}});
                moved = true;
                break;
            }
            if (moved) break;
        }
        if (!moved) {
            // With no move left the test forces the end: nine numbers cannot fit on nine cells
            // when a piece already stands there.
            ctrl->nextNumbers.assign(9, 1);
            ctrl->CheckFlow();
        }
        // One second outlasts a spawn turn of three numbers, which closes at 0.7 s, so input is
        // open again for the next turn's check.
        Run(1.0);
    }
    EXPECT_EQ(failures, 1);
    EXPECT_GE(Ctrl::curStep(), 1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
