/*
 * Sends pointer events and animation requests to the views of a small board and checks what they
 * record or show. Each test starts with Begin, which builds the board and starts an endless level
 * on it, and then finds views by row and column counted from 1. Parts the fixture's board lacks,
 * such as texts and an overlay graph, are attached by the test before the step that uses them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Engine/UI/Text.h"
#include "RuloCtrlTest.h"
#include "Script/GamePlay/RuloDebug.h"

namespace {

class RuloViews : public RuloCtrlTest {
protected:
    // Leaves the board in ctrl, which is null until then. The fixture owns the level, so it
    // outlives the board's use of it.
    Ctrl* Begin(const Rows& rows) {
        ctrl = MakeBoard();
        ctrl->IsGameing = true;
        ctrl->BeginEndless(MakeLevel(rows), nullptr);
        return ctrl;
    }
    static Engine::Text* AddText(Engine::Component* owner, const std::string& name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetParent(owner->transform(), false);
        return object->AddComponent<Engine::Text>();
    }
    Ctrl* ctrl = nullptr;
};

TEST_F(RuloViews, AnAnimationIsRecordedNotReplayedUnlessAskedAndPauseOnceSwallowsOneRequest) {
    Begin({"2 ."});
    Item* view = At(ctrl, {1, 1});
    EXPECT_EQ(view->prePlayName, "bear");
    view->PlayAnim("holdStart");
    EXPECT_EQ(view->prePlayName, "holdStart");
    view->pauseOnce = true;
    view->PlayNoRecord("jump");
    EXPECT_TRUE(view->pauseOnce) << "a play without record leaves the pause";
    view->PlayAnim("die");
    EXPECT_EQ(view->prePlayName, "holdStart") << "swallowed";
    EXPECT_FALSE(view->pauseOnce);
    view->PlayAnim("die");
    EXPECT_EQ(view->prePlayName, "die");
    // PlayAnimIs plays only if the last recorded name is in the list, and PlayAnimIsNot only if it
    // is not. The record is "die", so both requests are dropped.
    view->PlayAnimIs("otherRelease", {"otherWait"});
    EXPECT_EQ(view->prePlayName, "die");
    view->PlayAnimIsNot("otherWait", {"die", "default"});
    EXPECT_EQ(view->prePlayName, "die");

    ctrl->DiableNextitemsAnims();
    EXPECT_TRUE(view->pauseOnce);
    EXPECT_TRUE(At(ctrl, {1, 2})->pauseOnce);
    ctrl->RestartCurLevel(false);
    EXPECT_FALSE(view->pauseOnce) << "the reload's refresh took it";
    EXPECT_EQ(view->prePlayName, "die") << "and played nothing";

    // Switching the view off and on clears the record, so a name from before does not count as the
    // current one.
    view->sceneObject()->SetActive(false);
    view->sceneObject()->SetActive(true);
    EXPECT_EQ(view->prePlayName, "");
}

// Every further cell of the drag lowers the number by one: 4 on the start, 3 on the second cell, 2
// on the third. The drag ends on the start's view, not on the head's.
TEST_F(RuloViews, TheTipShowsTheHeadsDragNumberOrTheStartsOwnNumber) {
    Begin({"4 . .", ". . ."});
    ctrl->tipScript->txtNumber = AddText(ctrl->tipScript.Get(), "Number");
    Engine::PointerEventData e = Pointer(-1, true);
    At(ctrl, {1, 1})->OnPointerDown(e);
    EXPECT_EQ(ctrl->tipScript->txtNumber->text(), "4");
    At(ctrl, {1, 2})->OnPointerEnter(e);
    EXPECT_EQ(ctrl->tipScript->txtNumber->text(), "3");
    At(ctrl, {1, 3})->OnPointerEnter(e);
    EXPECT_EQ(ctrl->tipScript->txtNumber->text(), "2");
    EXPECT_TRUE(ctrl->tipScript->curStateIsShow);
    At(ctrl, {1, 1})->OnEndDrag(e);
    EXPECT_FALSE(ctrl->tipScript->curStateIsShow);
}

TEST_F(RuloViews, TheOverlayPlaysItsExitStateBeforeTheNewStateShows) {
    Begin({"3*1 . 4"});
    Item* view = At(ctrl, {1, 1});
    Rulo::RuloStateItem* overlay = view->stateInfo.Get();
    EXPECT_TRUE(overlay->goIce->activeSelf());
    // The overlay gets its own graph, whose exit state ends in a callback. That callback tells the
    // overlay it may hide the ice.
    Engine::SceneObject* graph = Engine::SceneObject::Create("OverlayGraph");
    auto* host = graph->AddComponent<QvTool::Fsm::QvFsm>();
    QvTool::Fsm::Fsm& fsm = host->GetFsm();
    fsm.Clear();
    fsm.startState = &fsm.AddState("Idle");
    QvTool::Fsm::FsmState& exit = fsm.AddState("OnIceExit");
    exit.isSequence = true;
    exit.AddAction<QvTool::Fsm::Actions::DynamicCallback>();
    overlay->fsmCtrl = host;
    Frames(1);

    // The 4 dragged over two cells puts a 3 on the head, next to the iced 3. The merge clears the
    // ice in the level at once, while the overlay's object stays visible until the graph calls
    // back some frames later.
    Move(ctrl, {{1, 3}, {1, 2}});
    EXPECT_EQ(view->curElement->State(), Rulo::RuloState::None) << "the ice went with the merge";
    EXPECT_TRUE(overlay->goIce->activeSelf()) << "while the exit state plays";
    Frames(3);
    EXPECT_FALSE(overlay->goIce->activeSelf());
    EXPECT_EQ(overlay->curState, Rulo::RuloState::None);
}

TEST_F(RuloViews, TheDebugPanelListsScalesAndAnimationsAndSkipsMissingChildren) {
    Begin({"2 #"});
    auto* debug = Engine::SceneObject::Create("Debug")->AddComponent<Rulo::RuloDebug>();
    debug->txtLogs = AddText(debug, "Logs");
    debug->OnClickLogScale();
    const std::string scales = debug->txtLogs->text();
    EXPECT_NE(scales.find("(1.0, 1.0, 1.0)(1.0, 1.0, 1.0)-\n"), std::string::npos) << scales;
    // The board has one piece and one hole, so a single line break means that only the piece was
    // listed.
    EXPECT_EQ(std::count(scales.begin(), scales.end(), '\n'), 1) << "the hole writes nothing";
    debug->OnClickLogCurAnim();
    EXPECT_NE(debug->txtLogs->text().find("bear\n"), std::string::npos);
    debug->OnClickClear();
    EXPECT_EQ(debug->txtLogs->text(), "");
}

}  // namespace
