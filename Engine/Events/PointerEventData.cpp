/*
 * Keeps the press history of a pointer and finds event cameras through the raycasters stored in
 * its hits.
 */
#include "Engine/Events/PointerEventData.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/BaseRaycaster.h"

namespace Engine {

SceneObject* PointerEventData::pointerPress() const { return m_pointerPress.Get(); }

void PointerEventData::SetPointerPress(SceneObject* target) {
    // A repeated call must not touch lastPress: clearing twice would otherwise replace the
    // remembered object with nullptr.
    if (m_pointerPress == target) return;
    lastPress = m_pointerPress;
    m_pointerPress = target;
}

Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* module = pointerCurrentRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* module = pointerPressRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

}  // namespace Engine
