#pragma once
// RectTransformUtility: conversions between screen points and interface rectangles.
//
// Screen points are pixels from the bottom-left of the window, y up. `cam` is the camera that
// sees the rectangle's canvas; nullptr stands for a screen-space-overlay canvas, whose world
// units are screen pixels (a screen point (x, y) is the world point (x, y, 0) seen along +z).
// Functions returning bool give false and leave the output alone when the screen ray is
// parallel to the rectangle's plane. Main thread only.

#include "Engine/Core/Math.h"

namespace Engine {

class Camera;
class RectTransform;

struct RectTransformUtility {
    /// True when the screen point falls inside rt's rect (edges as Rect::Contains).
    static bool RectangleContainsScreenPoint(const RectTransform& rt, const Vector2& screenPoint, const Camera* cam);
    /// The point of rt's plane under the screen point, in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, const Vector2& screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    /// The same point in rt's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, const Vector2& screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    /// Where a world point shows on the screen.
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
};

}  // namespace Engine
