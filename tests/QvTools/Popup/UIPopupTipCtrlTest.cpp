#include "QvTools/Popup/UIPopupTipCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Text.h"
#include "QvTools/Popup/PopupTest.h"

using Engine::SceneObject;

namespace {

class UIPopupTipCtrl : public PopupTest {
protected:
    /// A controller over one "Tip" view; inactive until its fields are set, as loaded from a file.
    QvTool::UIPopupTipCtrl* MakeCtrl(bool multiple) {
        SceneObject* object = SceneObject::Create("Tips");
        object->SetActive(false);
        SceneObject* view = SceneObject::Create("Tip");
        view->transform()->SetParent(object->transform());
        auto* item = view->AddComponent<QvTool::UIPopupTipItem>();
        item->txtTip = view->AddComponent<Engine::Text>();
        auto* ctrl = object->AddComponent<QvTool::UIPopupTipCtrl>();
        ctrl->item = item;
        ctrl->allowMutiple = multiple;
        ctrl->dontDestroy = false;
        object->SetActive(true);
        return ctrl;
    }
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
    ASSERT_EQ(ctrl->items.size(), 3u);
    EXPECT_EQ(Shown(ctrl), (Texts{"", "", ""}));
    Frames(1, 0.3);
    EXPECT_EQ(Shown(ctrl), (Texts{"a", "", ""}));
    Frames(1, 0.3);
    EXPECT_EQ(Shown(ctrl), (Texts{"a", "", ""}));
    Frames(1, 0.3);
    EXPECT_EQ(Shown(ctrl), (Texts{"a", "b", ""}));
    Frames(4, 0.3);
    EXPECT_EQ(Shown(ctrl), (Texts{"d", "b", "c"}));
}

TEST_F(UIPopupTipCtrl, SingleModeReplacesTheTextEachFrame) {
    QvTool::UIPopupTipCtrl* ctrl = MakeCtrl(false);
    for (const char* tip : {"a", "b", "c"}) QvTool::UIPopupTipCtrl::ShowTip(tip);
    std::vector<std::string> shown;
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

}  // namespace
