/*
 * Checks how popup windows that play an animator state or a tween show and hide, and when the
 * manager drops them from its stack. Window and TweenWindow build inactive windows under the
 * manager's parent, and tests open them with OpenDialogByWindow. Hiding starts the playback, the
 * window stays current and closing while it runs, and it is switched off at the end. The tests
 * step frames of 1/60 s, so the frame counts follow from the clip lengths and tween durations set
 * here.
 */
#include "QvTools/Popup/UIPopupWindowPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "QvTools/Popup/PopupTest.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Tween/Runtime/QvQuickTween.h"

using Engine::SceneObject;
using Ctrl = QvTool::UIPopupWindowCtrl;
using QvTool::DisplayType;

namespace {

// Builds one controller with four states, each with a clip of its own, for all animated windows of
// a test. Sharing it is deliberate in the first test: what one window does to a clip must not
// affect another.
class UIPopupWindowPanel : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        MakeStack(false);
        auto layer = Engine::AnimatorControllerLayer{"Base Layer", {}, 0};
        // In frames of 1/60 s, Show lasts 12, Hide 30 and Pop 15. The waits in the tests are built
        // on these numbers.
        for (const auto& [name, length] : {std::pair{"Idle", 1.0f}, {"Show", 0.2f}, {"Hide", 0.5f}, {"Pop", 0.25f}}) {
            auto clip = std::make_unique<Engine::AnimationClip>();
            clip->name = name;
            clip->length = length;
            Engine::AnimatorState state;
            state.name = name;
            state.nameHash = Engine::Animator::StringToHash(name);
            // The full path is the layer name, a dot and the state name, such as "Base
            // Layer.Show", so the prefix has to match the name given to the layer above.
            state.fullPathHash = Engine::Animator::StringToHash(std::string("Base Layer.") + name);
            // The state only refers to the clip; clips owns it. Moving the unique_ptr into the
            // vector below leaves the clip at the same address, so the reference stays good.
            state.clip = Engine::Ref<Engine::AnimationClip>(clip.get());
            layer.states.push_back(state);
            clips.push_back(std::move(clip));
        }
        controller.layers.push_back(layer);
    }

    /// An inactive `Animation` window under the manager, with its own animator on the shared controller.
    QvTool::UIPopupWindowPanel* Window(const std::string& name, const std::string& hideState = "Hide") {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetParent(root->transform());
        object->SetActive(false);
        object->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(&controller);
        auto* window = object->AddComponent<QvTool::UIPopupWindowPanel>();
        window->displayType = DisplayType::Animation;
        window->showAnimName = "Show";
        window->hideAnimName = hideState;
        return window;
    }

    /// An inactive `QvTween` window under the manager whose quick tween fades its canvas group
    /// from 0 to 1 over `duration` seconds.
    QvTool::UIPopupWindowPanel* TweenWindow(const std::string& name, float duration) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetParent(root->transform());
        object->SetActive(false);
        object->AddComponent<Engine::CanvasGroup>();
        auto* quick = object->AddComponent<QvTool::QvQuickTween>();
        // The tween works on the window's own transform, where the CanvasGroup added above sits.
        quick->tween.tweenTarget = object->transform();
        quick->tween.E_Refresh(QvTool::QvTweenType::CanvasGroupFade);
        quick->qvTweenParam.duration = duration;
        auto* window = object->AddComponent<QvTool::UIPopupWindowPanel>();
        window->displayType = DisplayType::QvTween;
        return window;
    }
    static float GroupAlpha(QvTool::UIPopupWindowPanel* window) {
        return window->GetComponent<Engine::CanvasGroup>()->alpha;
    }
    float BgAlpha() const { return bg->GetComponent<Engine::Image>()->color().a; }

    static bool Playing(QvTool::UIPopupWindowPanel* window, const char* state) {
        return window->animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    Engine::AnimatorController controller;
    // Owns the clips that the controller's states point to, so it must be kept as long as the
    // controller is in use.
    std::vector<std::unique_ptr<Engine::AnimationClip>> clips;
};

TEST_F(UIPopupWindowPanel, AnimatedWindowsSharingClipsEachCloseAtTheirHideClipEnd) {
    QvTool::UIPopupWindowPanel* first = Window("First");
    QvTool::UIPopupWindowPanel* second = Window("Second");
    Ctrl::OpenDialogByWindow(first->sceneObject());
    Ctrl::OpenDialogByWindow(second->sceneObject());
    Frames(1);
    EXPECT_TRUE(Playing(second, "Show"));

    Ctrl::HideCurrent();
    // One frame lets the animator take up the Hide state before it is checked.
    Frames(1);
    EXPECT_TRUE(Playing(second, "Hide"));
    EXPECT_TRUE(Ctrl::IsCloseingWindow(second->sceneObject()));
    EXPECT_TRUE(Ctrl::IsCurrentWindow(second->sceneObject()));
    // With the frame above this makes 31 frames, just past the 0.5 s Hide clip, which ends at 30.
    Frames(30);
    EXPECT_FALSE(second->sceneObject()->activeSelf());
    EXPECT_TRUE(Ctrl::IsCurrentWindow(first->sceneObject()));

    // Its end event is the first window's own: the second's closing did not take it away.
    Ctrl::HideCurrent();
    // The same 31 frames in one go, counted from the start of this hide.
    Frames(31);
    EXPECT_FALSE(Ctrl::HasWindow());
    EXPECT_TRUE(errors.empty());
}

TEST_F(UIPopupWindowPanel, OneShotHideStateServesTheNextHideOnly) {
    QvTool::UIPopupWindowPanel* window = Window("W");
    Ctrl::OpenDialogByWindow(window->sceneObject());
    Frames(1);
    window->SetAnimHideNameOnce("Pop");
    Ctrl::HideCurrent();
    Frames(1);
    EXPECT_TRUE(Playing(window, "Pop"));
    // 16 frames in all are enough for the 0.25 s Pop clip but not for Hide, which needs 30. The
    // window closing here shows that the end of Pop was used.
    Frames(15);
    EXPECT_FALSE(Ctrl::HasWindow());
    EXPECT_TRUE(window->hideAnimNameOnce.empty());

    Ctrl::OpenDialogByWindow(window->sceneObject());
    Frames(1);
    Ctrl::HideCurrent();
    Frames(1);
    // The one-shot name was used up by the first hide, so this one returns to hideAnimName.
    EXPECT_TRUE(Playing(window, "Hide"));
    Frames(30);
    EXPECT_FALSE(Ctrl::HasWindow());
}

TEST_F(UIPopupWindowPanel, HideStateWithoutItsClipFinishesAtOnce) {
    // The controller has no state called "Missing", so no clip can end the hide. No frame is
    // stepped after HideCurrent: the window must close within the call.
    QvTool::UIPopupWindowPanel* window = Window("W", "Missing");
    Ctrl::OpenDialogByWindow(window->sceneObject());
    Frames(1);
    Ctrl::HideCurrent();
    EXPECT_FALSE(Ctrl::HasWindow());
}

TEST_F(UIPopupWindowPanel, TweenWindowFadesBackgroundWithItsShowAndClosesWhenTheReverseEnds) {
    QvTool::UIPopupWindowPanel* below = Window("Below");
    below->displayType = DisplayType::None;
    QvTool::UIPopupWindowPanel* window = TweenWindow("Tween", 0.5f);
    Ctrl::OpenDialogByWindow(below->sceneObject());
    Ctrl::OpenDialogByWindow(window->sceneObject());

    // The window's own config, applied twice by the open, leaves its show's fade running.
    EXPECT_TRUE(ctrl->isFading());
    // The show's fade begins at 0.01, the value of a hidden background, although the window below
    // had it shown.
    EXPECT_NEAR(BgAlpha(), 0.01f, 1e-6f);
    // 15 frames are 0.25 s, half of the 0.5 s tween, so the group's alpha is near 0.5.
    Frames(15);
    EXPECT_GT(BgAlpha(), 0.1f);
    EXPECT_LT(BgAlpha(), 0.5f);
    EXPECT_NEAR(GroupAlpha(window), 0.5f, 0.05f);
    // 35 frames in total are about 0.58 s, past the end of the tween and of the fade.
    Frames(20);
    EXPECT_FALSE(ctrl->isFading());
    EXPECT_FLOAT_EQ(BgAlpha(), kBgAlpha);
    EXPECT_FLOAT_EQ(GroupAlpha(window), 1.0f);

    // The hide plays the tween back and fades the background out; the window closes at the end.
    Ctrl::HideCurrent();
    EXPECT_TRUE(ctrl->isFading());
    // Halfway through the reverse the window is still current and marked as closing.
    Frames(15);
    EXPECT_TRUE(Ctrl::IsCurrentWindow(window->sceneObject()));
    EXPECT_TRUE(Ctrl::IsCloseingWindow(window->sceneObject()));
    EXPECT_NEAR(GroupAlpha(window), 0.5f, 0.05f);
    EXPECT_LT(BgAlpha(), 0.5f);
    Frames(20);
    EXPECT_FALSE(window->sceneObject()->activeSelf());
    EXPECT_TRUE(Ctrl::IsCurrentWindow(below->sceneObject()));
    EXPECT_FLOAT_EQ(GroupAlpha(window), 0.0f);
    // The window below applies its config: the fade-out ends there, the lock with it.
    EXPECT_FALSE(ctrl->isFading());
    EXPECT_FLOAT_EQ(BgAlpha(), kBgAlpha);
    EXPECT_TRUE(errors.empty());
}

TEST_F(UIPopupWindowPanel, AnotherWindowsConfigStopsAShowFade) {
    QvTool::UIPopupWindowPanel* window = TweenWindow("Tween", 0.5f);
    QvTool::UIPopupWindowPanel* over = Window("Over");
    over->displayType = DisplayType::None;
    // A hidden background stands at alpha 0.01, which differs from the value the show's fade would
    // reach.
    over->showBg = false;
    Ctrl::OpenDialogByWindow(window->sceneObject());
    ASSERT_TRUE(ctrl->isFading());
    Ctrl::OpenDialogByWindow(over->sceneObject());
    EXPECT_FALSE(ctrl->isFading());
    // Longer than the 0.5 s fade: had it gone on, the alpha would have left 0.01 by now.
    Frames(40);
    EXPECT_FLOAT_EQ(BgAlpha(), 0.01f);
}

TEST_F(UIPopupWindowPanel, TweenWindowWhoseReverseEndsAtOnceOrCannotPlayCloses) {
    // A pass of no time; a player whose target is gone, so nothing plays and nothing would end.
    QvTool::UIPopupWindowPanel* instant = TweenWindow("Instant", 0.0f);
    QvTool::UIPopupWindowPanel* targetless = TweenWindow("Targetless", 0.5f);
    for (QvTool::UIPopupWindowPanel* window : {instant, targetless}) {
        SCOPED_TRACE(window->sceneObject()->name);
        Ctrl::OpenDialogByWindow(window->sceneObject());
        // About 0.67 s, so the 0.5 s show of the second window has ended before its target is
        // taken away.
        Frames(40);
        if (window == targetless) {
            SceneObject* gone = SceneObject::Create("Gone");
            // The target is swapped only after the show, so the failure to play concerns the
            // reverse alone.
            window->GetComponent<QvTool::QvQuickTween>()->tween.tweenTarget = gone->transform();
            Engine::DestroyImmediate(gone);
        }
        Ctrl::HideCurrent();
        Frames(1);
        // Both windows must be gone after a single frame, and the background fade must not outlive
        // them.
        EXPECT_FALSE(Ctrl::HasWindow());
        EXPECT_FALSE(ctrl->isFading());
    }
}

}  // namespace
