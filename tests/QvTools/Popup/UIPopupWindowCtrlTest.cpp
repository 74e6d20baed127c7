/*
 * Drives the popup manager through its static calls and click handlers, and checks the window
 * stack, the sibling order under the window parent and the events raised on the way. The fixture
 * turns manager events into text lines in log, so a test can compare which events came and in what
 * order; clearing log before a step isolates that step. Template builds the inactive objects that
 * OpenDialogByTemplate clones. Stack and Drawn then read the result from two sides: the manager's
 * own list, and the active children of the parent. Logged messages are read from infos and errors.
 */
#include "QvTools/Popup/UIPopupWindowCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "QvTools/Popup/UIPopupWindowPanel.h"
#include "QvTools/Popup/PopupTest.h"

using Engine::SceneObject;
using QvTool::DisplayType;
using Ctrl = QvTool::UIPopupWindowCtrl;
using QvTool::UIPopupWindowPanel;

namespace {

class UIPopupWindowCtrl : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        MakeStack(true);
        // This frame runs before the listeners are added, so log holds nothing that the manager
        // raised while starting.
        Frames(1);
        // The line carries the stack size at the moment of the event: "enable:0" means it came
        // before the first window was on the stack.
        ctrl->onPopupWindowEnable.AddListener([this] { log.push_back("enable:" + std::to_string(Count())); });
        ctrl->onPopupWindowDisable.AddListener([this] { log.push_back("disable:" + std::to_string(Count())); });
        ctrl->onCurWindowChange.Add([this](UIPopupWindowPanel* pre, UIPopupWindowPanel* cur) {
            log.push_back("change:" + Name(pre) + ">" + Name(cur));
        });
    }

    /// An inactive template with a window of the given type and config.
    SceneObject* Template(const std::string& name, DisplayType type = DisplayType::None, bool closeButton = true,
                          bool bgClick = false, bool showBg = true) {
        SceneObject* tmpl = SceneObject::Create(name);
        // Switched off before the panel is added, so the panel has its settings before it is first
        // active.
        tmpl->SetActive(false);
        auto* panel = tmpl->AddComponent<UIPopupWindowPanel>();
        panel->displayType = type;
        panel->actCloseButton = closeButton;
        panel->enbCommonBgButton = bgClick;
        panel->showBg = showBg;
        return tmpl;
    }

    // A null panel becomes "-", so the first opening reads "change:->A(Clone)" (from "-" to
    // "A(Clone)") and the last close reads "change:A(Clone)>-".
    static std::string Name(UIPopupWindowPanel* panel) { return panel ? panel->sceneObject()->name : "-"; }
    int Count() const { return static_cast<int>(ctrl->openWindows().size()); }

    /// The names of the windows on the stack, bottom first.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& window : ctrl->openWindows()) names.push_back(window->sceneObject()->name);
        return names;
    }
    /// The names of the parent's active children, in sibling order.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> names;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            SceneObject* child = root->transform()->GetChild(i)->sceneObject();
            // Inactive children are skipped, so a hidden background or close button shows as a
            // missing name.
            if (child->activeSelf()) names.push_back(child->name);
        }
        return names;
    }
    float BgAlpha() const { return bg->GetComponent<Engine::Image>()->color().a; }

    std::vector<std::string> log;
};

using Names = std::vector<std::string>;

TEST_F(UIPopupWindowCtrl, StartMovesCloseButtonUnderTheWindowParentSwitchedOff) {
    EXPECT_EQ(close->transform()->parent(), root->transform());
    EXPECT_FALSE(close->activeSelf());
}

TEST_F(UIPopupWindowCtrl, StackKeepsBackgroundUnderTopAndCloseButtonAbove) {
    SceneObject* a = Template("A");
    // B differs from the defaults in all three flags: no close button, background click allowed,
    // background not shown. The asserts after C closes rely on these values.
    SceneObject* b = Template("B", DisplayType::None, false, true, false);
    SceneObject* c = Template("C");

    Ctrl::OpenDialogByTemplate(a);
    Ctrl::OpenDialogByTemplate(b);
    UIPopupWindowPanel* cWindow = Ctrl::OpenDialogByTemplate(c);
    ASSERT_NE(cWindow, nullptr);
    EXPECT_EQ(cWindow->sceneObject()->transform()->parent(), root->transform());
    EXPECT_EQ(Stack(), (Names{"A(Clone)", "B(Clone)", "C(Clone)"}));
    EXPECT_EQ(Drawn(), (Names{"A(Clone)", "B(Clone)", "Bg", "C(Clone)", "Close"}));
    // Only the opening onto an empty stack raises enable; the later ones raise a change from the
    // old top to the new one.
    EXPECT_EQ(log, (Names{"enable:0", "change:->A(Clone)", "change:A(Clone)>B(Clone)", "change:B(Clone)>C(Clone)"}));
    EXPECT_FLOAT_EQ(BgAlpha(), kBgAlpha);

    // Closing the top puts the background under B and applies B's config.
    log.clear();
    Ctrl::HideCurrent();
    // "Close" is missing because B is configured without a close button. "Bg" is still listed
    // although B has showBg off: the object stays active and only its alpha drops to 0.01.
    EXPECT_EQ(Drawn(), (Names{"A(Clone)", "Bg", "B(Clone)"}));
    EXPECT_EQ(log, (Names{"change:C(Clone)>B(Clone)"}));
    EXPECT_FALSE(close->activeSelf());
    EXPECT_TRUE(Ctrl::CanClickBgToClose());
    EXPECT_FLOAT_EQ(BgAlpha(), 0.01f);

    // A lower window comes to the top with one change and no replay of its show.
    UIPopupWindowPanel* aWindow = ctrl->openWindows().front().Get();
    int shows = 0;
    aWindow->eventOnShow.AddListener([&shows] { ++shows; });
    log.clear();
    // Opening a template whose clone is still on the stack moves that clone up instead of adding
    // another: A, B becomes B, A.
    Ctrl::OpenDialogByTemplate(a);
    EXPECT_EQ(Stack(), (Names{"B(Clone)", "A(Clone)"}));
    EXPECT_EQ(Drawn(), (Names{"B(Clone)", "Bg", "A(Clone)", "Close"}));
    EXPECT_EQ(log, (Names{"change:B(Clone)>A(Clone)"}));
    EXPECT_EQ(shows, 0);

    // Closing a window below the top takes it out quietly; the background stays.
    log.clear();
    // The front is now B, since A was moved above it.
    Ctrl::HideWindow(ctrl->openWindows().front()->sceneObject());
    EXPECT_EQ(Stack(), (Names{"A(Clone)"}));
    EXPECT_EQ(Drawn(), (Names{"Bg", "A(Clone)", "Close"}));
    EXPECT_TRUE(log.empty());

    // The last close hides background and close button before the disable event.
    Ctrl::HideCurrent();
    // The count is already 0 when disable fires, and the change to no window follows it.
    EXPECT_EQ(log, (Names{"disable:0", "change:A(Clone)>-"}));
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FALSE(Ctrl::HasWindow());
}

TEST_F(UIPopupWindowCtrl, ReopeningCurrentWindowOnlyReappliesItsConfig) {
    SceneObject* a = Template("A", DisplayType::None, true, false);
    UIPopupWindowPanel* window = Ctrl::OpenDialogByTemplate(a);
    // A is configured with the close button on and background click off. This call passes the
    // opposite values, so the asserts below hold only if reopening applies the config again.
    Ctrl::SetCurrentWindowsState(false, true);
    log.clear();

    // The same pointer comes back, with no event and no second stack entry.
    EXPECT_EQ(Ctrl::OpenDialogByTemplate(a), window);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(close->activeSelf());
    EXPECT_FALSE(Ctrl::CanClickBgToClose());
}

TEST_F(UIPopupWindowCtrl, HideRequestsLogWhatTheyCannotDo) {
    Ctrl::HideCurrent();
    EXPECT_EQ(infos, (Names{"---Error: 没有打开的窗口"}));

    // A window of type Other does not finish its hide by itself; it stays in the closing state
    // until HideDone is called.
    UIPopupWindowPanel* window = Ctrl::OpenDialogByTemplate(Template("Own", DisplayType::Other));
    SceneObject* object = window->sceneObject();
    Ctrl::HideCurrent();
    // The second request meets a hide in progress, so it only logs a message and leaves the first
    // one running.
    Ctrl::HideCurrent();
    EXPECT_EQ(infos.back(), "--- Pop: 正在处理关闭");
    EXPECT_TRUE(Ctrl::IsCloseingWindow(object));
    // A closing window keeps its place on the stack until its hide is done.
    EXPECT_TRUE(Ctrl::IsCurrentWindow(object));

    window->HideDone();
    EXPECT_FALSE(Ctrl::IsCloseingWindow(object));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(Ctrl::HasWindow());

    // A stray completion does not close the window once it is open again.
    Ctrl::OpenDialogByWindow(object);
    window->HideDone();
    EXPECT_TRUE(Ctrl::IsCurrentWindow(object));

    // An object without a panel is still switched off, and the lack of a panel is logged as
    // information, not as an error.
    SceneObject* plain = SceneObject::Create("Plain");
    Ctrl::HideWindow(plain);
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_EQ(infos.back(), "---Error: 未找到UIPopupWindowPanel组件");
    EXPECT_TRUE(errors.empty());
}

// The templates carry no animator and no quick tween, so the Animation and QvTween types have
// nothing to play. They must close within the HideCurrent call, as None does, or they would wait
// for an end that never comes.
TEST_F(UIPopupWindowCtrl, WindowThatCannotStartItsHideFinishesAtOnce) {
    for (DisplayType type : {DisplayType::None, DisplayType::Animation, DisplayType::QvTween}) {
        SCOPED_TRACE(static_cast<int>(type));
        UIPopupWindowPanel* window = Ctrl::OpenDialogByTemplate(Template("W", type));
        int hideEvents = 0;
        window->LoginCallHideEvent([&] {
            ++hideEvents;
            // Checked inside the callback: the window has already left the stack when its hide
            // event fires, so a handler sees the state after the close.
            EXPECT_FALSE(Ctrl::HasWindow());
        });
        Ctrl::HideCurrent();
        EXPECT_FALSE(Ctrl::HasWindow());
        EXPECT_FALSE(Ctrl::IsCloseingWindow(window->sceneObject()));
        EXPECT_EQ(hideEvents, 1);
    }
}

TEST_F(UIPopupWindowCtrl, ClicksObeyOutsideModeFadeLockAndOneShotAction) {
    SceneObject* a = Template("A", DisplayType::None, true, true);
    Ctrl::OpenDialogByTemplate(a);

    int outside = 0;
    // With outside mode on and no action given, the close button does nothing, but the background
    // click still closes, as A allows it.
    Ctrl::SetExternalCtrlClose(true, nullptr);
    ctrl->OnClickClose();
    EXPECT_TRUE(Ctrl::HasWindow());
    ctrl->OnClickBackGround();
    EXPECT_FALSE(Ctrl::HasWindow());
    // With an action given, the close click runs that action and leaves the window open.
    Ctrl::SetExternalCtrlClose(true, [&outside] { ++outside; });
    Ctrl::OpenDialogByTemplate(a);
    Ctrl::OnClickHideCurrent();
    EXPECT_EQ(outside, 1);
    EXPECT_TRUE(Ctrl::HasWindow());
    Ctrl::SetExternalCtrlClose(false, nullptr);

    // The lock set along with the fade stops both click handlers, but not a direct HideCurrent
    // from code.
    Ctrl::FadeBackGroundAndClose(1.0f, true);
    ASSERT_TRUE(ctrl->isFading());
    ctrl->OnClickClose();
    ctrl->OnClickBackGround();
    EXPECT_TRUE(Ctrl::HasWindow());
    Ctrl::HideCurrent();
    EXPECT_FALSE(Ctrl::HasWindow());

    // Re-opening applies the window's config, which ends the fade and its lock.
    Ctrl::OpenDialogByTemplate(a);
    EXPECT_FALSE(ctrl->isFading());
    EXPECT_FLOAT_EQ(BgAlpha(), kBgAlpha);

    int oneShot = 0;
    // The action runs after the close, with the stack already empty, and is used up by it: two
    // closes by click leave the counter at 1.
    Ctrl::LoginButtonCloseEvent([&] {
        ++oneShot;
        EXPECT_FALSE(Ctrl::HasWindow());
    });
    ctrl->OnClickClose();
    Ctrl::OpenDialogByTemplate(a);
    ctrl->OnClickClose();
    EXPECT_EQ(oneShot, 1);
}

TEST_F(UIPopupWindowCtrl, FadeReleasesTheLockWhenItEnds) {
    Ctrl::OpenDialogByTemplate(Template("A"));
    Ctrl::FadeBackGroundAndClose(0.5f, false);
    EXPECT_FLOAT_EQ(BgAlpha(), kBgAlpha);
    // 40 frames at 1/60 s are about 0.67 s, which is past the 0.5 s fade.
    Frames(40);
    EXPECT_FALSE(ctrl->isFading());
    // The background settles at 0.01, not at 0, while the close button's image goes fully
    // transparent.
    EXPECT_NEAR(BgAlpha(), 0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(close->GetComponent<Engine::Image>()->color().a, 0.0f);
}

TEST_F(UIPopupWindowCtrl, HideAllClosesTemplateWindowsOnly) {
    SceneObject* a = Template("A");
    SceneObject* b = Template("B");
    SceneObject* scene = Template("Scene");
    // This window is placed under the parent itself and opened as an object, so no clone of it is
    // made.
    scene->transform()->SetParent(root->transform());
    Ctrl::OpenDialogByTemplate(a);
    Ctrl::OpenDialogByWindow(scene);
    Ctrl::OpenDialogByTemplate(b);
    // A listener that opens a template while the hides run does not disturb the walk.
    SceneObject* late = Template("Late");
    bool opened = false;
    ctrl->onCurWindowChange.Add([&](UIPopupWindowPanel*, UIPopupWindowPanel*) {
        if (!opened) {
            // The flag is set before the call because opening Late raises a change of its own,
            // which would enter this listener again.
            opened = true;
            Ctrl::OpenDialogByTemplate(late);
        }
    });

    Ctrl::HideAll();
    // The clones of A and B are closed. Scene stays as it is not a clone, and Late stays because
    // it joined after the hides had begun.
    EXPECT_EQ(Stack(), (Names{"Scene", "Late(Clone)"}));
}

TEST_F(UIPopupWindowCtrl, DestroyedWindowsLeaveTheStackAndAreMadeAnew) {
    SceneObject* a = Template("A");
    UIPopupWindowPanel* first = Ctrl::OpenDialogByTemplate(a);
    Ctrl::OpenDialogByTemplate(Template("B"));
    // Destroys B's clone without a close; the manager must drop the dead entry and report A's
    // clone as current.
    Engine::DestroyImmediate(ctrl->openWindows().back()->sceneObject());
    EXPECT_EQ(Ctrl::CurrentWindow(), first);

    Engine::DestroyImmediate(first->sceneObject());
    EXPECT_FALSE(Ctrl::HasWindow());
    // The clone made earlier for this template is gone, so the opening has to make a new one.
    UIPopupWindowPanel* again = Ctrl::OpenDialogByTemplate(a);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Stack(), (Names{"A(Clone)"}));
}

TEST_F(UIPopupWindowCtrl, BackListPanelReopensTheRecordedOrder) {
    SceneObject* a = Template("A");
    SceneObject* b = Template("B");
    Ctrl::OpenDialogByTemplate(b);
    Ctrl::OpenDialogByTemplate(a);
    // The order must be recorded while the windows are still open. It is B below A, the reverse of
    // the templates' creation, so a reopening in creation order would fail.
    Ctrl::RecordCurrentPanels();
    Ctrl::HideAll();
    ASSERT_FALSE(Ctrl::HasWindow());

    Ctrl::BackListPanel();
    EXPECT_EQ(Stack(), (Names{"B(Clone)", "A(Clone)"}));
    EXPECT_EQ(Drawn(), (Names{"B(Clone)", "Bg", "A(Clone)", "Close"}));
}

TEST_F(UIPopupWindowCtrl, StaticOperationsReportMissingManager) {
    // The manager goes away with the window parent.
    Engine::DestroyImmediate(root);
    SceneObject* tmpl = SceneObject::Create("T");
    EXPECT_EQ(Ctrl::OpenDialogByTemplate(tmpl), nullptr);
    EXPECT_EQ(Ctrl::OpenDialogByWindow(tmpl), nullptr);
    Ctrl::HideCurrent();
    EXPECT_FALSE(Ctrl::HasWindow());
    EXPECT_FALSE(Ctrl::CanClickBgToClose());
    // One error for each of the five calls above: two openings, HideCurrent, HasWindow and
    // CanClickBgToClose.
    ASSERT_EQ(errors.size(), 5u);
    for (const std::string& line : errors) EXPECT_EQ(line, "QvTool.UIPopupWindowCtrl - instance is null");

    errors.clear();
    // These calls do nothing without a manager and, unlike the five above, log no error.
    Ctrl::SetState(true, true, true);
    Ctrl::SetBackGround(true);
    Ctrl::LogoutWindowPanel(1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
