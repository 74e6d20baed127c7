#pragma once
// TapHideWindow: a click component that closes the current popup window, or all of them.
//
// `Current` goes through the close button's path (UIPopupWindowCtrl::OnClickHideCurrent), so it
// obeys the outside close mode and the fade lock; `All` is UIPopupWindowCtrl::HideAll(). A
// left-button pointer click, a submit and ExternalCallClick() call OnClick() whether the component
// is enabled or not. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Events/EventHandlers.h"

namespace QvTool {

enum class HideType { Current = 0, All = 1 };

class TapHideWindow : public Engine::Behaviour, public Engine::IPointerClickHandler, public Engine::ISubmitHandler {
    ENGINE_TYPE(TapHideWindow, "QvTool.TapHideWindow", Engine::Behaviour)
public:
    HideType hideType = HideType::Current;

    virtual void OnClick();
    void ExternalCallClick() { OnClick(); }
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;

    static void Reflect(Engine::Reflector<TapHideWindow>& r);
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::HideType, Current, All)
