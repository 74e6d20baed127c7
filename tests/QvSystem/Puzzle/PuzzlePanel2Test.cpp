/*
 * Follows a puzzle panel through its set of levels: starting, loading by index, advancing,
 * finishing and showing the previous and next buttons. Starting a game hands over the levels, a
 * callback for the finished set and one for each solved level. Advancing either loads the next
 * level directly or first runs a level pass graph, which calls back to continue. The tests read
 * the progress from the current index, the lamps, the recorded calls and the logged lines.
 */
#include <functional>
#include <string>
#include <vector>

#include "PuzzlePanelTest.h"
#include "QvTools/Fsm/Actions/Callback/DynamicCallback.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace {

class PuzzlePanel2 : public PuzzlePanelTest {
protected:
    TestPanel* ActivePanel() {
        TestPanel* panel = MakePanel();
        panel->sceneObject()->SetActive(true);
        return panel;
    }
};

TEST_F(PuzzlePanel2, LevelIndexesAreClampedAndTheLampsBeforeTheLevelLit) {
    struct Case {
        const char* what;
        std::function<void(TestPanel*, const Levels&)> act;
        int level;
        std::vector<int> lamps;
    };
    // Every action starts a game first, because loading needs a level list. With three levels the
    // valid indexes are 0 to 2, so 8 becomes 2 with two lamps lit, and -3 becomes 0 with none.
    const Case cases[] = {
        {"LoadLevel(-3)", [](TestPanel* p, const Levels& l) { p->BeginGame(l, nullptr); p->LoadLevel(-3); }, 0, {0, 0, 0}},
        {"LoadLevel(count + 5)", [](TestPanel* p, const Levels& l) { p->BeginGame(l, nullptr); p->LoadLevel(8); }, 2, {1, 1, 0}},
        {"LoadLevel(1)", [](TestPanel* p, const Levels& l) { p->BeginGame(l, nullptr); p->LoadLevel(1); }, 1, {1, 0, 0}},
        {"BeginGame from 7", [](TestPanel* p, const Levels& l) { p->BeginGame(l, nullptr, 7, nullptr); }, 2, {1, 1, 0}},
        {"BeginGame from -2", [](TestPanel* p, const Levels& l) { p->BeginGame(l, nullptr, -2, nullptr); }, 0, {0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TestPanel* panel = ActivePanel();
        QvTool::SignalLightCtrl* lamps = MakeLamps(panel);
        const Levels levels = MakeLevels(3);
        test.act(panel, levels);
        // Compares the level object itself, so a right index with a wrong level would still fail.
        EXPECT_EQ(panel->curLevel.Get(), levels[test.level].Get());
        EXPECT_EQ(panel->CurLevelIndex(), test.level);
        EXPECT_EQ(Lamps(lamps), test.lamps);
    }
}

TEST_F(PuzzlePanel2, WithoutLevelsNothingIsLoaded) {
    struct Case {
        const char* what;
        std::function<void(TestPanel*)> act;
        Names errorLines;
    };
    // The last two messages fit a current index of -1 while no level is loaded: the next one is -1
    // + 1 = 0 and the previous one -1 - 1 = -2. Starting with an explicit index logs nothing at
    // all.
    const Case cases[] = {
        {"BeginGame", [](TestPanel* p) { p->BeginGame({}, nullptr); }, {"并没有加载任务关卡"}},
        {"BeginGame from 0", [](TestPanel* p) { p->BeginGame({}, nullptr, 0, nullptr); }, {}},
        {"LoadLevel(0)", [](TestPanel* p) { p->LoadLevel(0); }, {"Panel - LoadLevel(0): 并没有加载任务关卡"}},
        {"OnNextLevel", [](TestPanel* p) { p->OnNextLevel(); }, {"Panel - LoadLevel(0): 并没有加载任务关卡"}},
        {"OnPreLevel", [](TestPanel* p) { p->OnPreLevel(); }, {"Panel - LoadLevel(-2): 并没有加载任务关卡"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The error list is shared by all cases, so it has to be emptied before each one.
        errors.clear();
        TestPanel* panel = ActivePanel();
        test.act(panel);
        EXPECT_EQ(panel->levelLoads, 0);
        EXPECT_FALSE(panel->curLevel);
        EXPECT_EQ(errors, test.errorLines);
    }
}

TEST_F(PuzzlePanel2, ToNextLevelReportsTheNextIndexBeforeLoadingAndLightsTheSolvedLevel) {
    TestPanel* panel = ActivePanel();
    QvTool::SignalLightCtrl* lamps = MakeLamps(panel);
    const Levels levels = MakeLevels(3);
    std::vector<std::pair<int, int>> levelDone;  // (reported index, index being played at that moment)
    int finished = 0;
    panel->BeginGame(levels, [&] { ++finished; }, 1, [&](int next) { levelDone.emplace_back(next, panel->CurLevelIndex()); });

    panel->ToNextLevel();
    // The callback receives 2 while level 1 is still current. Code in it must use the passed
    // index, as the panel has not moved on yet.
    EXPECT_EQ(levelDone, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(panel->CurLevelIndex(), 2);
    EXPECT_EQ(Lamps(lamps), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(panel->calls, Names{"LevelPass"});
    EXPECT_EQ(finished, 0);

    // The last level finishes the set: no level pass, onLevelDone(count) after the finish.
    panel->ToNextLevel();
    // The reported index 3 equals the number of levels and is no valid index. The panel itself
    // stays on level 2, and all three lamps are lit.
    EXPECT_EQ(levelDone.back(), (std::pair<int, int>{3, 2}));
    EXPECT_EQ(panel->CurLevelIndex(), 2);
    EXPECT_EQ(Lamps(lamps), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(panel->calls, Names{"LevelPass"});
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(panel->doFinished);
}

// The level-pass graph: "Idle", and "Begin" reaching its callback action.
TEST_F(PuzzlePanel2, WithALevelPassGraphTheNextLevelLoadsWhenTheGraphCallsBack) {
    namespace qf = QvTool::Fsm;
    TestPanel* panel = ActivePanel();
    auto* host = Engine::SceneObject::Create("LevelPass")->AddComponent<qf::QvFsm>();
    qf::Fsm& fsm = host->GetFsm();
    fsm.Clear();
    // The graph waits in Idle until the panel moves it to Begin, where the action calls back to
    // the panel.
    fsm.startState = &fsm.AddState("Idle");
    fsm.AddState("Begin").AddAction<qf::Actions::DynamicCallback>();
    Names switches;
    fsm.StateChanged.Add([&switches](qf::FsmState& state) { switches.push_back(state.name); });
    panel->fsmLevelPass = host;
    const Levels levels = MakeLevels(2);
    std::vector<int> levelDone;
    panel->BeginGame(levels, nullptr, 0, [&levelDone](int next) { levelDone.push_back(next); });
    // One frame lets the graph settle in its start state. The list is cleared afterwards, so it
    // holds only the changes that ToNextLevel causes.
    Frames(1);
    switches.clear();

    panel->ToNextLevel();
    // The call only starts the level pass. The index stays at 0 and no level is reported until the
    // graph has called back during the following frames.
    EXPECT_EQ(panel->CurLevelIndex(), 0);
    EXPECT_EQ(panel->calls, Names{"LevelPass"});
    Frames(3);
    EXPECT_EQ(switches, Names{"Begin"});
    EXPECT_EQ(levelDone, std::vector<int>{1});
    EXPECT_EQ(panel->CurLevelIndex(), 1);

    panel->ToNextLevel();
    Frames(3);
    // The last level bypasses the graph: no second Begin appears, and the set finishes with the
    // reported index 2.
    EXPECT_EQ(switches, Names{"Begin"});
    EXPECT_EQ(levelDone, (std::vector<int>{1, 2}));
    EXPECT_TRUE(panel->doFinished);
}

TEST_F(PuzzlePanel2, ToNextLevelWithoutALevelDoesNothing) {
    TestPanel* panel = ActivePanel();
    // The levels are assigned without starting a game, so there is a list but no current level,
    // and advancing has nothing to start from.
    panel->levels = MakeLevels(2);
    panel->ToNextLevel();
    EXPECT_EQ(panel->levelLoads, 0);
    EXPECT_FALSE(panel->doFinished);
}

TEST_F(PuzzlePanel2, PreviousAndNextButtonsFollowTheLevel) {
    struct Case {
        int count;
        int index;
        bool pre;
        bool next;
    };
    // The recorded level is 0, so the first level shows no next button.
    const Case cases[] = {{1, 0, false, false}, {3, 0, false, false}, {3, 1, true, true}, {3, 2, true, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.index << " of " << test.count);
        TestPanel* panel = ActivePanel();
        Engine::SceneObject* pre = MakeButton(panel, "Pre");
        Engine::SceneObject* next = MakeButton(panel, "Next");
        // The buttons must be assigned before the game starts, since starting it decides which of
        // them are shown.
        panel->goPreLevel = pre;
        panel->goNextLevel = next;
        infos.clear();
        panel->BeginGame(MakeLevels(test.count), nullptr, test.index, nullptr);
        EXPECT_EQ(pre->activeSelf(), test.pre);
        EXPECT_EQ(next->activeSelf(), test.next);
        // The info list was cleared before the start, so its last line belongs to this case and
        // must carry its own index and level count.
        EXPECT_EQ(infos.back(), "设置下一关按钮状态 当前关： " + std::to_string(test.index) + " 历史关0 关卡总数： " +
                                    std::to_string(test.count));
    }
}

}  // namespace
