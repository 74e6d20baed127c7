/*
 * Polls whether the cursor lies in a rectangle and turns a change of the answer into a single
 * enter or exit event.
 */
#include "QvTools/Common/Input/Cursor/OnCursorEnterExitUI.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransformUtility.h"
#include "QvTools/Common/Input/Cursor/CursorManager.h"

namespace QvTool {

void OnCursorEnterExitUI::Awake() {
    // On a transform that is not a RectTransform the target stays empty and Update does nothing.
    if (!rtTarget) rtTarget = dynamic_cast<Engine::RectTransform*>(transform());
}

void OnCursorEnterExitUI::Update() {
    // A skipped test keeps the last answer, so deactivating the rectangle's object fires no exit
    // by itself.
    if (Engine::Time::frameCount % 10 != 0 || !rtTarget || !rtTarget->sceneObject()->activeSelf()) return;
    if (!CursorManager::HasInstance()) return;
    const Engine::Vector2 cursor = CursorManager::instance()->GetCursorPos();
    SetCurIsEnter(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rtTarget, cursor, nullptr));
}

void OnCursorEnterExitUI::SetCurIsEnter(bool value) {
    if (value == mPointIsEnter) return;
    // Stored before the event, so a handler that asks CurIsEnter sees the new value.
    mPointIsEnter = value;
    if (value) onEnter.Invoke();
    else onExit.Invoke();
}

void OnCursorEnterExitUI::Reflect(Engine::Reflector<OnCursorEnterExitUI>& r) {
    r.Field("rtTarget", &OnCursorEnterExitUI::rtTarget).Field("onEnter", &OnCursorEnterExitUI::onEnter).Field("onExit", &OnCursorEnterExitUI::onExit);
}

}  // namespace QvTool
