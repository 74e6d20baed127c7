/*
 * Maps the performed phase to a static call on the popup controller, so the handler needs no
 * reference to a window.
 */
#include "QvTools/Common/Input/KeyAction/OnClickDoClosePopPanel.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"

namespace QvTool {

void OnClickDoClosePopPanel::OnPerformed(const Context&) { UIPopupWindowCtrl::HideCurrent(); }

void OnClickDoClosePopPanel::Reflect(Engine::Reflector<OnClickDoClosePopPanel>& r) { (void)r; }

}  // namespace QvTool
