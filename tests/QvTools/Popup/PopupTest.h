#pragma once
// Fixture of the popup tests: the toolkit fixture plus the info and error lines logged during the
// test, and the popup manager's outside close mode back to off.

#include <string>
#include <vector>

#include "Engine/LogLines.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/QvToolsTest.h"

class PopupTest : public QvToolsTest, protected LogLines {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        QvTool::UIPopupWindowCtrl::SetExternalCtrlClose(false, nullptr);
        Listen();
    }
    void TearDown() override {
        StopListening();
        QvTool::UIPopupWindowCtrl::SetExternalCtrlClose(false, nullptr);
        QvToolsTest::TearDown();
        Engine::Canvas::Reset();
    }

    static constexpr float kBgAlpha = 0.6f;

    /// A manager with its shared background (black at kBgAlpha) and close button, made inactive so that
    /// Init, run when it wakes, sees the editor-set fields; the close button sits under the manager, or
    /// with `closeElsewhere` under an object of its own. Wakes it at the end.
    void MakeStack(bool closeElsewhere) {
        root = Engine::SceneObject::Create("Popups");
        root->SetActive(false);
        ctrl = root->AddComponent<QvTool::UIPopupWindowCtrl>();
        bg = Engine::SceneObject::Create("Bg");
        bg->transform()->SetParent(root->transform());
        bg->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, kBgAlpha));
        bg->SetActive(false);
        close = Engine::SceneObject::Create("Close");
        close->transform()->SetParent(closeElsewhere ? Engine::SceneObject::Create("Buttons")->transform()
                                                     : root->transform());
        close->AddComponent<Engine::Image>();
        ctrl->background = bg;
        ctrl->btnClose = close;
        root->SetActive(true);
    }

    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* bg = nullptr;
    Engine::SceneObject* close = nullptr;
    QvTool::UIPopupWindowCtrl* ctrl = nullptr;

private:
};
