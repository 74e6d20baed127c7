/*
 * Checks a component that closes popup windows through the static window manager. Setup opens A
 * and then B, so each close shows as the current window going from B to A and then to none. The
 * click, submit and outside-call handlers are called directly, without an event system to deliver
 * them.
 */
#include "QvTools/Popup/TapHideWindow.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/PointerEventData.h"
#include "QvTools/Popup/PopupTest.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"

using Engine::PointerEventData;
using Engine::SceneObject;
using Ctrl = QvTool::UIPopupWindowCtrl;

namespace {

class TapHideWindow : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        SceneObject::Create("Popups")->AddComponent<Ctrl>();
        for (const char* name : {"A", "B"}) {
            SceneObject* tmpl = SceneObject::Create(name);
            tmpl->SetActive(false);
            tmpl->AddComponent<QvTool::UIPopupWindowPanel>();
            // The manager shows a clone and not the template, which is why the tests look for
            // names ending in (Clone).
            Ctrl::OpenDialogByTemplate(tmpl);
        }
        hider = SceneObject::Create("Hide")->AddComponent<QvTool::TapHideWindow>();
    }

    void Click(PointerEventData::InputButton button) {
        PointerEventData data(nullptr);
        data.button = button;
        hider->OnPointerClick(data);
    }

    QvTool::TapHideWindow* hider = nullptr;
};

TEST_F(TapHideWindow, LeftClickClosesTheCurrentWindowEvenWhenDisabled) {
    hider->SetEnabled(false);
    // The right and middle buttons must leave B on top; only the left one closes it.
    Click(PointerEventData::InputButton::Right);
    Click(PointerEventData::InputButton::Middle);
    EXPECT_EQ(Ctrl::CurrentWindow()->sceneObject()->name, "B(Clone)");
    Click(PointerEventData::InputButton::Left);
    EXPECT_EQ(Ctrl::CurrentWindow()->sceneObject()->name, "A(Clone)");
}

TEST_F(TapHideWindow, SubmitAndOutsideCallCloseEvenWhenDisabled) {
    hider->SetEnabled(false);
    Engine::BaseEventData data(nullptr);
    hider->OnSubmit(data);
    EXPECT_EQ(Ctrl::CurrentWindow()->sceneObject()->name, "A(Clone)");
    hider->ExternalCallClick();
    EXPECT_FALSE(Ctrl::HasWindow());
}

TEST_F(TapHideWindow, CurrentObeysOutsideCloseModeAllDoesNot) {
    int outside = 0;
    // In this mode closing the current window is left to the callback: it runs once and the
    // windows stay open. The callback refers to a local of this test, and the fixture's TearDown
    // drops it.
    Ctrl::SetExternalCtrlClose(true, [&outside] { ++outside; });
    hider->ExternalCallClick();
    EXPECT_EQ(outside, 1);
    EXPECT_TRUE(Ctrl::HasWindow());

    hider->hideType = QvTool::HideType::All;
    hider->ExternalCallClick();
    EXPECT_FALSE(Ctrl::HasWindow());
}

}  // namespace
