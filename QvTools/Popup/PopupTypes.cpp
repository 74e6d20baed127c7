/*
 * Registers the popup components (windows, the click components that open and close them, and
 * toasts) with the engine's type registry in one call. A popup component added later needs its own
 * line in this function to be registered with the rest.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Popup/TapHideWindow.h"
#include "QvTools/Popup/TapOpenWindow.h"
#include "QvTools/Popup/UIPopupTipCtrl.h"
#include "QvTools/Popup/UIPopupTipItem.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Popup/UIPopupWindowPanel.h"

namespace QvTool {

void RegisterPopupTypes() {
    Engine::TypeRegistry::Register<UIPopupWindowPanel>();
    Engine::TypeRegistry::Register<UIPopupWindowCtrl>();
    Engine::TypeRegistry::Register<TapOpenWindow>();
    Engine::TypeRegistry::Register<TapHideWindow>();
    Engine::TypeRegistry::Register<UIPopupTipItem>();
    Engine::TypeRegistry::Register<UIPopupTipCtrl>();
}

}  // namespace QvTool
