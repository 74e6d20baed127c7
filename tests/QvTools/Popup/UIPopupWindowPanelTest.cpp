#include "QvTools/Popup/UIPopupWindowPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Popup/PopupTest.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"

using Engine::SceneObject;
using Ctrl = QvTool::UIPopupWindowCtrl;
using QvTool::DisplayType;

namespace {

class UIPopupWindowPanel : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        root = SceneObject::Create("Popups");
        root->AddComponent<Ctrl>();
        auto layer = Engine::AnimatorControllerLayer{"Base Layer", {}, 0};
        for (const auto& [name, length] : {std::pair{"Idle", 1.0f}, {"Show", 0.2f}, {"Hide", 0.5f}, {"Pop", 0.25f}}) {
            auto clip = std::make_unique<Engine::AnimationClip>();
            clip->name = name;
            clip->length = length;
            Engine::AnimatorState state;
            state.name = name;
            state.nameHash = Engine::Animator::StringToHash(name);
            state.fullPathHash = Engine::Animator::StringToHash(std::string("Base Layer.") + name);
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

    static bool Playing(QvTool::UIPopupWindowPanel* window, const char* state) {
        return window->animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    SceneObject* root = nullptr;
    Engine::AnimatorController controller;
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
    Frames(1);
    EXPECT_TRUE(Playing(second, "Hide"));
    EXPECT_TRUE(Ctrl::IsCloseingWindow(second->sceneObject()));
    EXPECT_TRUE(Ctrl::IsCurrentWindow(second->sceneObject()));
    Frames(30);
    EXPECT_FALSE(second->sceneObject()->activeSelf());
    EXPECT_TRUE(Ctrl::IsCurrentWindow(first->sceneObject()));

    // Its end event is the first window's own: the second's closing did not take it away.
    Ctrl::HideCurrent();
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
    Frames(15);
    EXPECT_FALSE(Ctrl::HasWindow());
    EXPECT_TRUE(window->hideAnimNameOnce.empty());

    Ctrl::OpenDialogByWindow(window->sceneObject());
    Frames(1);
    Ctrl::HideCurrent();
    Frames(1);
    EXPECT_TRUE(Playing(window, "Hide"));
    Frames(30);
    EXPECT_FALSE(Ctrl::HasWindow());
}

TEST_F(UIPopupWindowPanel, HideStateWithoutItsClipFinishesAtOnce) {
    QvTool::UIPopupWindowPanel* window = Window("W", "Missing");
    Ctrl::OpenDialogByWindow(window->sceneObject());
    Frames(1);
    Ctrl::HideCurrent();
    EXPECT_FALSE(Ctrl::HasWindow());
}

}  // namespace
