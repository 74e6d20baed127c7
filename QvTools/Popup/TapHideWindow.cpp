/*
 * Sends input to one of two static calls on UIPopupWindowCtrl, chosen by `hideType`. Each handler
 * ends in the virtual OnClick(), so an override changes them all.
 */
#include "QvTools/Popup/TapHideWindow.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Events/PointerEventData.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"

namespace QvTool {

void TapHideWindow::Reflect(Engine::Reflector<TapHideWindow>& r) {
    r.Field("hideType", &TapHideWindow::hideType).Method("ExternalCallClick", &TapHideWindow::ExternalCallClick);
}

void TapHideWindow::OnClick() {
    if (hideType == HideType::All) {
        UIPopupWindowCtrl::HideAll();
    } else {
        UIPopupWindowCtrl::OnClickHideCurrent();
    }
}

void TapHideWindow::OnPointerClick(Engine::PointerEventData& eventData) {
    // Right and middle clicks are ignored; a submit carries no button and needs no such test.
    if (eventData.button == Engine::PointerEventData::InputButton::Left) OnClick();
}

void TapHideWindow::OnSubmit(Engine::BaseEventData&) { OnClick(); }

}  // namespace QvTool
