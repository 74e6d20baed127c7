/*
 * Forwards to another object: clicks go out to clickHandler, and presses on it bring the selection
 * back here. Without a clickHandler both directions do nothing.
 */
#include "QvTools/Common/Input/Selected/OnSelectedHandler.h"

#include "Engine/Core/Reflector.h"
#include "Engine/UI/Selectable.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

namespace QvTool {

void OnSelectedHandler::OnCreate() {
    // The selectable is looked up once, at creation; if there is none, the null result is ignored
    // and no redirect is added.
    if (clickHandler) AddSelectTargetCom(clickHandler->GetComponent<Engine::Selectable>());
}

void OnSelectedHandler::OnClick() {
    if (clickHandler) QvExtension::OnPointerClickHandle(clickHandler.Get());
}

void OnSelectedHandler::Reflect(Engine::Reflector<OnSelectedHandler>& r) { r.Field("clickHandler", &OnSelectedHandler::clickHandler); }

}  // namespace QvTool
