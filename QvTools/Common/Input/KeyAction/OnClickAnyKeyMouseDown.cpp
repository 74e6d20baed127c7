/*
 * Polls the input manager on each Update and raises a single event for the frame, even when a
 * mouse button and a key go down together.
 */
#include "QvTools/Common/Input/KeyAction/OnClickAnyKeyMouseDown.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Common/Input/MouseKeyboard/InputManager.h"

namespace QvTool {

void OnClickAnyKeyMouseDown::Update() {
    if (InputManager::HasMouseDown() || InputManager::anyKeyDown()) onEventDown.Invoke();
}

void OnClickAnyKeyMouseDown::Reflect(Engine::Reflector<OnClickAnyKeyMouseDown>& r) {
    r.Field("onEventDown", &OnClickAnyKeyMouseDown::onEventDown);
}

}  // namespace QvTool
