#pragma once
// PointerEventData: the state of one pointer (the mouse with one of its buttons, or one finger) as
// the input module tracks it from frame to frame, handed to every pointer handler.
//
// Pointer ids: the mouse is -1 (left button), -2 (right), -3 (middle); a touch is its finger id.
// Objects are held as Refs: one destroyed meanwhile reads as nullptr. Positions are screen pixels,
// origin bottom-left, y up. The data belongs to the module; handlers copy what they keep.

#include <vector>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"
#include "Engine/Events/BaseEventData.h"
#include "Engine/Events/RaycastResult.h"

namespace Engine {

class Camera;

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };

    using BaseEventData::BaseEventData;

    int pointerId = -1;
    Vector2 position;
    Vector2 delta;          ///< movement since the previous frame
    Vector2 pressPosition;  ///< where the current press began
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;     ///< presses on the same object in quick succession, this one included
    float clickTime = 0;    ///< unscaled time of the last press
    bool dragging = false;
    /// Cleared by an initialize-potential-drag handler to begin dragging at the first move.
    bool useDragThreshold = true;
    bool eligibleForClick = false;

    Ref<SceneObject> pointerEnter;     ///< the object the pointer is over (deepest hovered)
    Ref<SceneObject> rawPointerPress;  ///< the object under the pointer at the press
    Ref<SceneObject> pointerDrag;      ///< the drag handler found at the press
    Ref<SceneObject> pointerClick;     ///< the click handler found at the press
    /// The previous value of pointerPress, kept for click counting.
    Ref<SceneObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Every object that received an enter and no exit since: pointerEnter and its ancestors.
    std::vector<Ref<SceneObject>> hovered;

    /// The object that took the press (the down handler, else the click handler).
    SceneObject* pointerPress() const;
    /// Setting another object moves the current one to lastPress.
    void SetPointerPress(SceneObject* target);

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    /// The cameras of the raycasters behind the current and the press hits; nullptr for overlay
    /// canvases or no hit.
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

private:
    Ref<SceneObject> m_pointerPress;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::PointerEventData::InputButton, Left, Right, Middle)
