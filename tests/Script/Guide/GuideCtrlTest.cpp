// The tutorial on its real content: the tutorial root template with its board, graphs, hand, masks
// and the five levels, loaded from the Assets folder and played through the cell views' pointer
// handlers and the tutorial's bomb button.

#include <string>
#include <vector>

#include "../GamePlay/RuloCtrlTest.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Resources.h"
#include "Engine/UI/Button.h"
#include "Script/Guide/GuideCtrl.h"
#include "Script/Guide/GuideHand.h"

namespace {

using Rulo::GuideCtrl;
using Rulo::GuideStepType;

class GuideCtrlTest : public RuloCtrlTest {
protected:
    void SetUp() override {
        RuloCtrlTest::SetUp();
        Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/../Assets");
        saves = Ctrl::onNeedSave.Add([this] { ++needSaves; });
        GuideCtrl::onGuideDone = [this] { ++guideDone; };
    }
    void TearDown() override {
        Ctrl::onNeedSave.Remove(saves);
        GuideCtrl::onGuideDone = nullptr;
        RuloCtrlTest::TearDown();
    }

    /// The tutorial root woken with `step` saved, as the app root shows it.
    GuideCtrl* Start(int step) {
        Ctrl::Data().GuideStep(step);
        auto* source = Engine::Resources::Load<Engine::SceneObject>("Guide/GuideRoot");
        if (!source) return nullptr;
        root = Engine::Instantiate(*source);
        // The graphs name the root by its scene name.
        root->name = "GuideRoot";
        root->SetActive(true);
        guide = root->transform()->Find("Guide")->sceneObject()->GetComponent<GuideCtrl>();
        board = guide->ruloCtrl.Get();
        Frames(1);
        return guide;
    }
    /// Game time in frames of 1/30 s: fine enough for the tutorial's 0.1 s steps.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 30.0 + 0.5), 1.0 / 30.0); }
    int Step() const { return Ctrl::Data().GuideStep(); }
    Engine::SceneObject* Object(const std::string& path) const { return root->transform()->Find(path)->sceneObject(); }
    void PressBombButton() { Object("Canvas/BombButton")->GetComponent<Engine::Button>()->onClick.Invoke(); }
    Rulo::GuideHand* Hand() const { return guide->handCtrl.Get(); }
    /// The transforms the hand's graph was last given.
    std::vector<Engine::Ref<Engine::Transform>> HandPath() const {
        auto* list = Hand()->fsmCtrl->GetVariable<std::vector<Engine::Ref<Engine::Transform>>>("moveTargets");
        return list ? list->Value() : std::vector<Engine::Ref<Engine::Transform>>{};
    }
    Engine::Ref<Engine::Transform> ViewAt(Cell cell) { return Engine::Ref<Engine::Transform>(At(board, cell)->transform()); }
    /// The level's right move (a drag, or the bomb button then a tap) or a wrong one.
    void Play(int level, bool right) {
        static const std::vector<std::vector<Cell>> rightDrags{
            {{2, 3}, {1, 3}, {1, 2}, {2, 1}, {3, 2}, {3, 3}}, {{2, 3}, {3, 3}, {3, 2}, {2, 2}}, {{3, 3}, {2, 2}}};
        static const std::vector<std::vector<Cell>> wrongDrags{
            {{2, 3}, {2, 2}}, {{2, 3}, {3, 3}, {3, 2}}, {{3, 3}, {2, 3}}};
        if (level < 3) {
            Move(board, right ? rightDrags[level] : wrongDrags[level]);
            return;
        }
        PressBombButton();
        Run(0.1);  // bomb mode opens through the board's graph
        Click(board, right ? (level == 3 ? Cell{4, 3} : Cell{4, 4}) : (level == 3 ? Cell{3, 2} : Cell{5, 3}));
    }

    Engine::SceneObject* root = nullptr;
    GuideCtrl* guide = nullptr;
    Ctrl* board = nullptr;
    int needSaves = 0;
    int guideDone = 0;
    Engine::EventToken saves = 0;
};

TEST_F(GuideCtrlTest, TheSavedStepPicksTheLevelAndReadsClamped) {
    struct Case {
        int saved;
        int level;
        GuideStepType step;
    };
    for (const Case& c : {Case{2, 2, GuideStepType::Merge615}, Case{0, 0, GuideStepType::Merge6},
                          Case{-3, 0, GuideStepType::Merge6}, Case{9, 4, GuideStepType::Done}}) {
        SCOPED_TRACE(c.saved);
        ASSERT_NE(Start(c.saved), nullptr);
        EXPECT_EQ(board->CurLevelIndex(), c.level);
        EXPECT_EQ(GuideCtrl::CurStep(), c.step);
        EXPECT_EQ(GuideCtrl::IsFinish(), c.step == GuideStepType::Done);
        EXPECT_TRUE(board->IsGameing);
        Engine::Destroy(root);
        Frames(1);
    }
}

TEST_F(GuideCtrlTest, FiveRightMovesFinishTheTutorial) {
    ASSERT_NE(Start(0), nullptr);
    Ctrl::Data().BombCount(4);
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(board->CurLevelIndex(), level);
        Run(1.0);
        Play(level, true);
        Run(level < 3 ? 2.5 : 3.0);
        EXPECT_EQ(Step(), level + 1);
        EXPECT_EQ(needSaves, level + 1 + (level >= 3 ? level - 2 : 0)) << "each bomb also asks for a save";
        Run(1.0);
    }
    EXPECT_EQ(GuideCtrl::CurStep(), GuideStepType::Done);
    EXPECT_EQ(Ctrl::Data().BombCount(), 1) << "the tutorial's bombs are given back as the default";
    EXPECT_EQ(guideDone, 0) << "the celebration runs first";
    Run(2.5);
    EXPECT_EQ(guideDone, 1);
    // The full frame around the last lesson emerges.
    for (const Rulo::RuloElement* cell : board->curLevel->GetCircleElements(board->curLevel->GetElementSafe(4, 4), 3))
        EXPECT_TRUE(board->poolTile.GetItemSafe(board->GetIndex(cell->row, cell->colume))->goParent->activeSelf());
}

TEST_F(GuideCtrlTest, ALevelEndTakenTwiceAdvancesOnce) {
    for (int level : {0, 4}) {
        SCOPED_TRACE(level);
        ASSERT_NE(Start(level), nullptr);
        Run(1.0);
        board->OnGuideStepFinish();
        board->OnGuideStepFinish();
        EXPECT_EQ(Step(), level + 1);
        Engine::Destroy(root);
        Frames(1);
    }
    // A step stored past the end still opens the main game.
    Ctrl::Data().GuideStep(7);
    EXPECT_TRUE(GuideCtrl::IsFinish());
}

TEST_F(GuideCtrlTest, AWrongMoveRestartsTheLevel) {
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NE(Start(level), nullptr);
        const std::vector<std::string> design = Picture(board);
        Run(1.0);
        Play(level, false);
        Run(3.0);
        EXPECT_EQ(Step(), level);
        EXPECT_EQ(board->CurLevelIndex(), level);
        EXPECT_EQ(Picture(board), design) << "the level starts again";
        Engine::Destroy(root);
        Frames(1);
    }
}

TEST_F(GuideCtrlTest, TheHandWaitsForIdleTime) {
    ASSERT_NE(Start(0), nullptr);
    Run(1.65);  // the level began 0.8 s after its load
    EXPECT_FALSE(Hand()->isShowing) << "not in the level's first second";
    Run(0.3);
    ASSERT_TRUE(Hand()->isShowing);
    EXPECT_EQ(HandPath().size(), 6u);
    EXPECT_EQ(HandPath().front(), ViewAt({2, 3}));

    // A drag start hides it; while the drag runs it stays hidden.
    Engine::PointerEventData e = Pointer();
    At(board, {2, 3})->OnPointerDown(e);
    EXPECT_FALSE(Hand()->isShowing);
    Run(6.0);
    EXPECT_FALSE(Hand()->isShowing);
    e.dragging = true;
    At(board, {2, 3})->OnPointerUp(e);
    At(board, {2, 3})->OnEndDrag(e);
    Run(4.8);
    EXPECT_FALSE(Hand()->isShowing) << "5 idle seconds are not over";
    Run(0.4);
    EXPECT_TRUE(Hand()->isShowing);
}

TEST_F(GuideCtrlTest, BombLessonsPointAtTheButtonThenAtTheCell) {
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        ASSERT_NE(Start(level), nullptr);
        Run(2.0);
        EXPECT_TRUE(Object("Canvas/BombButton")->activeSelf());
        EXPECT_TRUE(Object("Canvas/Mask/Bomb")->activeSelf());
        EXPECT_FALSE(Object("Canvas/Mask/Map")->activeSelf());
        ASSERT_TRUE(Hand()->isShowing);
        EXPECT_EQ(HandPath(), (std::vector<Engine::Ref<Engine::Transform>>{guide->bombTarget}));

        PressBombButton();
        EXPECT_TRUE(board->IsUseBomb);
        EXPECT_TRUE(Hand()->isShowing) << "at once, without the idle wait";
        EXPECT_EQ(HandPath(), (std::vector<Engine::Ref<Engine::Transform>>{ViewAt(level == 3 ? Cell{4, 3} : Cell{4, 4})}));
        EXPECT_FALSE(Object("Canvas/Mask/Bomb")->activeSelf());
        EXPECT_TRUE(Object("Canvas/Mask/Map")->activeSelf());
        Engine::Destroy(root);
        Frames(1);
    }
}

TEST_F(GuideCtrlTest, ABlastIsFollowedByOneSpawnTurnASecondLater) {
    ASSERT_NE(Start(3), nullptr);
    Run(1.0);
    const int step = Ctrl::curStep();
    PressBombButton();
    Run(0.1);
    Click(board, {4, 3});
    Run(0.3);  // the bomb falls and blasts
    // A second blast notice for the same bomb (a chain) must not bring a second turn.
    guide->OnBombExplode();
    Run(0.6);
    EXPECT_EQ(Ctrl::curStep(), step) << "no turn before the second is over";
    Run(0.5);
    EXPECT_EQ(Ctrl::curStep(), step + 1);
    Run(1.2);
    EXPECT_EQ(Step(), 4) << "the iced 7 is the only piece left: the lesson is done";
    Run(3.0);
    EXPECT_EQ(Step(), 4) << "no stray turn reaches the next lesson";
    EXPECT_EQ(board->CurLevelIndex(), 4);
}

TEST_F(GuideCtrlTest, AnEmptyPathShowsNoHand) {
    ASSERT_NE(Start(0), nullptr);
    Run(2.0);
    ASSERT_TRUE(Hand()->isShowing);
    const auto path = HandPath();
    Hand()->Show({ViewAt({1, 2})});
    EXPECT_EQ(HandPath(), path) << "a show while showing changes nothing";

    // The bomb button outside a bomb lesson leaves the path empty.
    guide->OnClickBomb();
    EXPECT_TRUE(board->IsUseBomb);
    EXPECT_FALSE(Hand()->isShowing);
    Hand()->Show({});
    EXPECT_FALSE(Hand()->isShowing);
    EXPECT_EQ(HandPath(), path);
    Run(7.0);
    EXPECT_FALSE(Hand()->isShowing);
}

}  // namespace
