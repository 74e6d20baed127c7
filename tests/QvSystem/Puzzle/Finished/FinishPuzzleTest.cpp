/*
 * Drives the effect shown when a puzzle is finished, from Show through its state machine to the
 * closing of the window beneath it. The effect appears after two frames, ShowDone then fires the
 * callback and allows clicks, and the panel closes by key, by click or after a delay. Tests
 * advance frames by hand and read the outcome from the window stack, the callback count and the
 * captured log texts.
 */
#include "QvSystem/Puzzle/Finished/FinishPuzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Scene/Resources.h"
#include "QvSystem/Puzzle/Input/PuzzleInput.h"
#include "QvSystem/Puzzle/TapOpenPanelTest.h"
#include "QvTools/Fsm/Core/Graph/FsmGraph.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

using Effect = QvPuzzle::FinishPuzzle;
using Ctrl = QvTool::UIPopupWindowCtrl;
using Names = std::vector<std::string>;

namespace {

// Each test starts with a window stack holding one open panel, which is the window the effect is
// shown for and later closes.
class FinishPuzzle : public TapOpenPanelTest {
protected:
    void SetUp() override {
        TapOpenPanelTest::SetUp();
        MakeStack();
        Frames(1);
        panel = Open("Panel");
    }

    /// Opens a window made from a new template `name`; returns its object.
    static Engine::SceneObject* Open(const std::string& name) {
        auto* tmpl = WindowTemplate<QvTool::UIPopupWindowPanel>(name);
        return Ctrl::OpenDialogByTemplate(tmpl->sceneObject())->sceneObject();
    }

    /// The authored effect: its graph plays "Begin" for 0.25 s of real time, then calls ShowDone.
    static Effect* Authored() { return Engine::Resources::Load<Effect>("Puzzle/FinishEffect"); }

    /// An inactive effect template with an "Effect" child as `parent` and, for a non-empty graph
    /// path, a machine on that graph.
    static Effect* Made(const std::string& graphPath) {
        Engine::SceneObject* root = Engine::SceneObject::Create("MadeEffect");
        // The template stays inactive; what runs is the instance that Show makes from it.
        root->SetActive(false);
        auto* effect = root->AddComponent<Effect>();
        if (!graphPath.empty()) {
            auto* fsm = root->AddComponent<QvTool::Fsm::QvFsm>();
            fsm->graph = Engine::Resources::Load<QvTool::Fsm::FsmGraph>(graphPath);
            effect->fsm = fsm;
        }
        Engine::SceneObject* child = Engine::SceneObject::Create("Effect");
        child->transform()->SetParent(root->transform());
        child->SetActive(false);
        effect->parent = child;
        return effect;
    }

    // The callback only counts, so a test that shows the effect several times sets done back to 0
    // in between.
    Effect* Show(Effect* tmpl, float delay) {
        return Effect::Show(tmpl, panel, [this] { ++done; }, delay);
    }

    /// Presses and releases `key`, one frame each.
    static void Press(Engine::KeyCode key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }

    // Assumes 60 frames a second. The extra frame makes sure the time has fully passed: 0.5 s
    // gives 31 frames.
    static int FramesFor(double seconds) { return static_cast<int>(seconds * 60) + 1; }

    Engine::SceneObject* panel = nullptr;
    // Number of times the finish callback has run.
    int done = 0;
};

TEST_F(FinishPuzzle, GraphShowsTheEffectAfterTwoFramesAndClosesItAfterTheDelay) {
    Effect* fx = Show(Authored(), 1.0f);
    ASSERT_NE(fx, nullptr);
    ASSERT_TRUE(fx->parent);
    EXPECT_EQ(fx->transform()->parent(), panel->transform()->parent());
    // Show hands the panel to the graph through this variable, so the graph can act on the right
    // window.
    auto* target = fx->fsm->GetVariable<QvTool::Fsm::FsmSceneObject>(Effect::VarEffectTarget);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->value.Value().Get(), panel);

    Frames(1);
    EXPECT_FALSE(fx->parent->activeSelf());
    Frames(1);
    EXPECT_TRUE(fx->parent->activeSelf());
    EXPECT_EQ(done, 0);

    // Half a second outlasts the 0.25 s show but not the 1 s delay, so the callback has run while
    // the panel is still open.
    Frames(FramesFor(0.5));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(fx->canClick);
    EXPECT_EQ(Stack(), Names{"Panel(Clone)"});

    Frames(FramesFor(1.3));
    EXPECT_TRUE(Stack().empty());
    // Closing also puts the effect back to its starting condition, hidden and refusing clicks,
    // because the same instance is shown again next time.
    EXPECT_FALSE(fx->parent->activeSelf());
    EXPECT_FALSE(fx->canClick);
    EXPECT_EQ(fx->fsm->GetFsm().ActiveState()->name, Effect::StateResetAll);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Finished panel - 自动关闭面板"), infos.end());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FinishPuzzle, KeyClosesOnlyAfterShowDoneAndWithoutDelayOnlyAKeyCloses) {
    // Creates the input service; until it exists, key presses do not reach the effect.
    QvPuzzle::PuzzleInput::instance();
    for (Engine::KeyCode key : {Engine::KeyCode::Escape, Engine::KeyCode::Return}) {
        SCOPED_TRACE(static_cast<int>(key));
        done = 0;
        Effect* fx = Show(Authored(), 0.0f);
        // Three frames are enough for the effect to appear but far short of 0.25 s, so this key
        // press comes before ShowDone and must be ignored.
        Frames(3);
        Press(key);
        EXPECT_EQ(Stack(), Names{"Panel(Clone)"});
        Frames(FramesFor(0.5));
        ASSERT_EQ(done, 1);

        // A delay of 0 means no automatic close, so the panel outlasts five seconds and goes only
        // with the key.
        Frames(FramesFor(5.0));
        EXPECT_EQ(Stack(), Names{"Panel(Clone)"});
        Press(key);
        EXPECT_TRUE(Stack().empty());
        EXPECT_FALSE(fx->parent->activeSelf());
        // The key closed the panel, so the next round needs a new one.
        panel = Open("Panel");
    }
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Finished panel - 玩家关闭面板"), infos.end());
}

TEST_F(FinishPuzzle, KeyCloseAndAutomaticCloseTogetherHideOneWindow) {
    QvPuzzle::PuzzleInput::instance();
    Ctrl::HideCurrent();
    Frames(1);
    // This window would be the one lost if the panel's closing were carried out twice.
    Open("Below");
    panel = Open("Panel");
    Effect* fx = Show(Authored(), 1.0f);
    Frames(2 + FramesFor(0.5));
    ASSERT_EQ(done, 1);

    Press(Engine::KeyCode::Escape);
    // A second request right after the key, and the wait that follows also runs past the 1 s
    // automatic close. Together they may remove only the one panel.
    fx->ClosePanel();
    Frames(FramesFor(1.3));
    EXPECT_EQ(Stack(), Names{"Below(Clone)"});
}

TEST_F(FinishPuzzle, OneInstancePerTemplateRebuiltWhenDestroyed) {
    Effect* tmpl = Authored();
    Effect* first = Show(tmpl, 0.0f);
    Engine::SceneObject* other = Open("Other");
    // The same template gives back the living instance, now aimed at the other window; a null
    // callback is accepted.
    EXPECT_EQ(Effect::Show(tmpl, other, nullptr, 0.0f), first);
    EXPECT_EQ(first->fsm->GetVariable<QvTool::Fsm::FsmSceneObject>(Effect::VarEffectTarget)->value.Value().Get(),
              other);
    // Drawn on top of the window opened since.
    EXPECT_GT(first->transform()->GetSiblingIndex(), other->transform()->GetSiblingIndex());

    Engine::Ref<Effect> firstRef(first);
    // Destroys the instance behind the effect's back; the next Show has to notice the dead
    // reference and build a new one.
    Engine::DestroyImmediate(first->sceneObject());
    Effect* second = Show(tmpl, 0.0f);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(second->isActiveAndEnabled());
    Frames(2 + FramesFor(0.5));
    // Only the second callback counts: no frame ran between the first Show and the destruction.
    EXPECT_EQ(done, 1);
}

TEST_F(FinishPuzzle, MissingGraphPartsAreLoggedAndTheFlowGoesOnWithoutTheShow) {
    struct Case {
        const char* graph;
        const char* logged;
    };
    // One case each for no machine at all, no Begin state and the two missing variables. Every one
    // logs its own message and still reaches the callback after two frames, without the 0.25 s
    // show, so a broken graph cannot block the game.
    for (const Case c : {Case{"", "没有状态机"}, Case{"Fsm/FinishPuzzleNoBegin", "缺少状态 Begin"},
                         Case{"Fsm/FinishPuzzleNoTarget", "缺少变量 effectTarget"},
                         Case{"Fsm/FinishPuzzleNoDelay", "缺少变量 delayCloseTime"}}) {
        SCOPED_TRACE(c.graph);
        done = 0;
        // Drops the messages of the previous case so that a match belongs to this graph.
        errors.clear();
        Effect* fx = Show(Made(c.graph), 0.5f);
        Frames(2);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(fx->parent->activeSelf());
        // The automatic close still comes, on real time.
        Frames(FramesFor(0.6));
        EXPECT_TRUE(Stack().empty());
        EXPECT_FALSE(fx->parent->activeSelf());
        panel = Open("Panel");
    }
}

TEST_F(FinishPuzzle, PollingBeforeTheInputServiceExistsDoesNothing) {
    // Without a graph, ShowDone comes after two frames, so clicks are allowed and only the absent
    // input service holds the key back.
    Effect* fx = Show(Made(""), 0.0f);
    Frames(2);
    ASSERT_TRUE(fx->canClick);
    Press(Engine::KeyCode::Escape);
    EXPECT_EQ(Stack(), Names{"Panel(Clone)"});
    // Polling must not create the service as a side effect.
    EXPECT_EQ(QvPuzzle::PuzzleInput::Controls(), nullptr);
    // A direct click does not go through the input service and closes the panel.
    fx->OnClickContinue();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(FinishPuzzle, ShowWithoutTemplateLogs) {
    EXPECT_EQ(Effect::Show(nullptr, panel, nullptr, 1.0f), nullptr);
    EXPECT_TRUE(Logged("Finished panel - 没有完成面板模板"));
}

}  // namespace
