/*
 * Opens the referenced window through UIPopupWindowCtrl's static calls, applies the click's own
 * settings and keeps the result for CurPanel().
 */
#include "QvTools/Popup/TapOpenWindow.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"

namespace QvTool {

void TapOpenWindow::Reflect(Engine::Reflector<TapOpenWindow>& r) {
    r.Field("openType", &TapOpenWindow::openType)
        .Field("windowRefer", &TapOpenWindow::windowRefer)
        .Field("activeCloseButton", &TapOpenWindow::activeCloseButton)
        .Field("activeBgClick", &TapOpenWindow::activeBgClick)
        .Field("closePervBeforeOpen", &TapOpenWindow::closePervBeforeOpen)
        .Method("ExternalCallClick", &TapOpenWindow::ExternalCallClick);
}

void TapOpenWindow::OnClick() {
    if (!windowRefer) return;
    // Only starts the hide: a window that fades out may still be closing while the next one opens
    // above it.
    if (closePervBeforeOpen) UIPopupWindowCtrl::HideCurrent();
    Engine::SceneObject* opened = nullptr;
    if (openType == OpenType::Template) {
        UIPopupWindowPanel* window = UIPopupWindowCtrl::OpenDialogByTemplate(windowRefer.Get());
        opened = window ? window->sceneObject() : nullptr;
    } else {
        opened = UIPopupWindowCtrl::OpenDialogByWindow(windowRefer.Get());
    }
    // These follow the opening because that loads the window's own config; set earlier, the choice
    // made here could be overwritten.
    UIPopupWindowCtrl::SetCloseButton(activeCloseButton);
    UIPopupWindowCtrl::SetCanClickBgToClose(activeBgClick);
    m_curPanel = opened;
}

void TapOpenWindow::ExternalCallClick() {
    if (enabled()) OnClick();
}

void TapOpenWindow::OnPointerClick(Engine::PointerEventData&) {
    if (enabled()) OnClick();
}

}  // namespace QvTool
