/*
 * Checks a toast controller that queues the texts given to the static ShowTip and shows them as
 * frames run. In multiple mode three views take turns, with a minimum interval between texts; in
 * single mode one view takes the next text each frame. Without a controller the text goes to the
 * log. The tests step the clock by hand, which fixes the frame in which each text must appear.
 */
#include "QvTools/Popup/UIPopupTipCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Text.h"
#include "QvTools/Popup/PopupTest.h"

using Engine::SceneObject;

namespace {

class UIPopupTipCtrl : public PopupTest {
protected:
    void TearDown() override {
        // Undoes the folder an animated MakeCtrl sets, so that it does not carry over into later
        // tests.
        Engine::Resources::SetAssetsFolder("");
        PopupTest::TearDown();
    }

    /// A controller over one "Tip" view; inactive until its fields are set, as loaded from a file.
    /// With `animated` the view has an animator (normal time) on the toast controller of tests/Popup.
    QvTool::UIPopupTipCtrl* MakeCtrl(bool multiple, bool animated = false) {
        SceneObject* object = SceneObject::Create("Tips");
        object->SetActive(false);
        SceneObject* view = SceneObject::Create("Tip");
        view->transform()->SetParent(object->transform());
        auto* item = view->AddComponent<QvTool::UIPopupTipItem>();
        item->txtTip = view->AddComponent<Engine::Text>();
        if (animated) {
            Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/Popup");
            view->AddComponent<Engine::CanvasGroup>();
            item->anim = view->AddComponent<Engine::Animator>();
            item->anim->SetRuntimeAnimatorController(Engine::Resources::Load<Engine::AnimatorController>("Anim/Toast"));
        }
        auto* ctrl = object->AddComponent<QvTool::UIPopupTipCtrl>();
        ctrl->item = item;
        ctrl->allowMutiple = multiple;
        ctrl->dontDestroy = false;
        object->SetActive(true);
        return ctrl;
    }
    // Texts are listed by view position, not by the time they were shown; a view not used yet
    // gives an empty text.
    static std::vector<std::string> Shown(const QvTool::UIPopupTipCtrl* ctrl) {
        std::vector<std::string> texts;
        for (const auto& view : ctrl->items) texts.push_back(view->txtTip->text());
        return texts;
    }
};

using Texts = std::vector<std::string>;

TEST_F(UIPopupTipCtrl, MultipleModeShowsOneTextPerIntervalOnViewsInTurn) {
    QvTool::UIPopupTipCtrl* ctrl = MakeCtrl(true);
    for (const char* tip : {"a", "b", "c", "d"}) QvTool::UIPopupTipCtrl::ShowTip(tip);
    // The clock starts at 0: the first text waits until more than 0.5 s have passed.
    Frames(1, 0.3);
    // Only one view was supplied, so the controller has added two clones behind it by now.
    ASSERT_EQ(ctrl->items.size(), 3u);
    EXPECT_EQ(Shown(ctrl), (Texts{"", "", ""}));
    // The clock now reads 0.6, past 0.5, so "a" appears. At 0.9 only 0.3 has passed since then and
    // nothing changes; at 1.2 it is 0.6 again and "b" follows.
    Frames(1, 0.3);
    EXPECT_EQ(Shown(ctrl), (Texts{"a", "", ""}));
    Frames(1, 0.3);
    EXPECT_EQ(Shown(ctrl), (Texts{"a", "", ""}));
    Frames(1, 0.3);
    EXPECT_EQ(Shown(ctrl), (Texts{"a", "b", ""}));
    // These frames end at 1.5, 1.8, 2.1 and 2.4: "c" comes at 1.8 and "d" at 2.4. With three views
    // in use, "d" wraps round to the first and replaces "a".
    Frames(4, 0.3);
    EXPECT_EQ(Shown(ctrl), (Texts{"d", "b", "c"}));
}

TEST_F(UIPopupTipCtrl, SingleModeReplacesTheTextEachFrame) {
    QvTool::UIPopupTipCtrl* ctrl = MakeCtrl(false);
    for (const char* tip : {"a", "b", "c"}) QvTool::UIPopupTipCtrl::ShowTip(tip);
    std::vector<std::string> shown;
    // One frame more than there are texts: with the queue empty, the last text stays.
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        shown.push_back(ctrl->item->txtTip->text());
    }
    EXPECT_EQ(shown, (Texts{"a", "b", "c", "c"}));
}

TEST_F(UIPopupTipCtrl, WithoutInstanceTheTextGoesToTheLog) {
    QvTool::UIPopupTipCtrl::ShowTip("hello");
    EXPECT_EQ(infos, (Texts{"UIPopupTipCtrl- Debug To -hello"}));
    EXPECT_EQ(QvTool::UIPopupTipCtrl::TipInterval(), 0.0f);
}

// What the animation tests read from a view: whether it is in the tip state and how far that state
// has run, with 0 as its start.
struct ViewState {
    bool playsTip;
    float normalizedTime;
};

ViewState StateOf(const QvTool::UIPopupTipItem* view) {
    const Engine::AnimatorStateInfo info = view->anim->GetCurrentAnimatorStateInfo(0);
    return {info.IsName("PopupTip"), info.normalizedTime};
}

TEST_F(UIPopupTipCtrl, ClonedViewsWaitStoppedAndPlayTheTipOnRealTime) {
    QvTool::UIPopupTipCtrl* ctrl = MakeCtrl(true, true);
    // The clones exist only after the controller has run a frame.
    Frames(1);
    ASSERT_EQ(ctrl->items.size(), 3u);
    ASSERT_NE(ctrl->items[1]->anim->runtimeAnimatorController(), nullptr);
    // The template keeps its own clock and goes on playing; the clones are held where they are.
    EXPECT_EQ(ctrl->items[0]->anim->updateMode, Engine::AnimatorUpdateMode::Normal);
    const float templateTime = StateOf(ctrl->items[0].Get()).normalizedTime;
    const float cloneTime = StateOf(ctrl->items[1].Get()).normalizedTime;
    // The same frames move the template on and leave both clones at cloneTime, although their
    // unscaled clock is running.
    Frames(6);
    EXPECT_GT(StateOf(ctrl->items[0].Get()).normalizedTime, templateTime);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(ctrl->items[i]->anim->updateMode, Engine::AnimatorUpdateMode::UnscaledTime);
        EXPECT_FLOAT_EQ(StateOf(ctrl->items[i].Get()).normalizedTime, cloneTime);
    }

    // With the game paused the toasts still come, on the real clock; only the clones animate.
    Engine::Time::timeScale = 0;
    QvTool::UIPopupTipCtrl::ShowTip("a");
    QvTool::UIPopupTipCtrl::ShowTip("b");
    // The frames must cover the wait for "a" and the interval before "b", plus some time for the
    // second view to animate. "a" lands on the template, whose scaled clock stands still at 0, and
    // "b" on the first clone, which moves on.
    Frames(70);
    const ViewState first = StateOf(ctrl->items[0].Get());
    const ViewState second = StateOf(ctrl->items[1].Get());
    EXPECT_TRUE(first.playsTip);
    EXPECT_FLOAT_EQ(first.normalizedTime, 0.0f);
    ASSERT_TRUE(second.playsTip);
    EXPECT_GT(second.normalizedTime, 0.0f);

    // Showing on a view again starts its state over.
    Frames(10);
    // Called on the view itself, so neither the queue nor the interval delays it, and the restart
    // can be read before another frame runs.
    ctrl->items[1]->ShowTip("c");
    EXPECT_FLOAT_EQ(StateOf(ctrl->items[1].Get()).normalizedTime, 0.0f);
    // Stopping holds the state at its start, so five more frames on the real clock leave it at 0.
    ctrl->items[1]->StopTip();
    Frames(5);
    EXPECT_FLOAT_EQ(StateOf(ctrl->items[1].Get()).normalizedTime, 0.0f);
}

}  // namespace
