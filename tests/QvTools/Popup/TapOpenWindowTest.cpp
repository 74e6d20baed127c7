/*
 * Checks a component that opens a popup window from windowRefer, as a clone of a template or, with
 * OpenType::TargetWindow, as the referenced object itself. Each test compares the opener's
 * CurPanel with the manager's current window, since both must name the same object after opening.
 */
#include "QvTools/Popup/TapOpenWindow.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/PointerEventData.h"
#include "QvTools/Popup/PopupTest.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"

using Engine::SceneObject;
using Ctrl = QvTool::UIPopupWindowCtrl;

namespace {

class TapOpenWindow : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        SceneObject::Create("Popups")->AddComponent<Ctrl>();
        tmpl = SceneObject::Create("Dialog");
        tmpl->SetActive(false);
        tmpl->AddComponent<QvTool::UIPopupWindowPanel>();
        opener = SceneObject::Create("Open")->AddComponent<QvTool::TapOpenWindow>();
        opener->windowRefer = tmpl;
        // Read back through CanClickBgToClose once a window is open, which shows that the opener's
        // setting reaches the manager.
        opener->activeBgClick = false;
    }

    // Calls the handler straight away, so a disabled component ignores the click only if it checks
    // that itself.
    static void Click(Engine::IPointerClickHandler* target, Engine::PointerEventData::InputButton button) {
        Engine::PointerEventData data(nullptr);
        data.button = button;
        target->OnPointerClick(data);
    }

    SceneObject* tmpl = nullptr;
    QvTool::TapOpenWindow* opener = nullptr;
};

TEST_F(TapOpenWindow, AnyButtonOpensTheTemplateWindowWhileEnabled) {
    opener->SetEnabled(false);
    Click(opener, Engine::PointerEventData::InputButton::Left);
    EXPECT_FALSE(Ctrl::HasWindow());
    EXPECT_EQ(opener->CurPanel(), nullptr);

    opener->SetEnabled(true);
    Click(opener, Engine::PointerEventData::InputButton::Right);
    ASSERT_TRUE(Ctrl::HasWindow());
    EXPECT_EQ(opener->CurPanel(), Ctrl::CurrentWindow()->sceneObject());
    // The panel is a clone; the template is left as it was.
    EXPECT_NE(opener->CurPanel(), tmpl);
    EXPECT_FALSE(Ctrl::CanClickBgToClose());
}

TEST_F(TapOpenWindow, TargetWindowReplacesTheCurrentOneWhenAsked) {
    // Opens the first window through the default open type, so that the second opener has
    // something to replace.
    opener->ExternalCallClick();
    SceneObject* target = SceneObject::Create("Target");
    target->SetActive(false);
    target->AddComponent<QvTool::UIPopupWindowPanel>();
    auto* second = SceneObject::Create("Open2")->AddComponent<QvTool::TapOpenWindow>();
    second->openType = QvTool::OpenType::TargetWindow;
    second->windowRefer = target;
    second->closePervBeforeOpen = true;

    second->ExternalCallClick();
    EXPECT_EQ(second->CurPanel(), target);
    EXPECT_EQ(Ctrl::CurrentWindow(), target->GetComponent<QvTool::UIPopupWindowPanel>());
    // At this point the replaced window is switched off but its object still exists, and the first
    // opener goes on naming it.
    EXPECT_FALSE(opener->CurPanel()->activeSelf());
}

}  // namespace
