#pragma once
// RectMask2D: clips the maskable graphics below it to its rect.
//
// The clip area is its rect shrunk by `padding` (left, bottom, right, top, in its own units); nested
// masks intersect. Clipping is by device-pixel rectangle: a rotated mask clips to the bounds of its
// corners on screen. Points outside the area are refused to raycasts of every graphic below it.
// Main thread only.

#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Reflector.h"
#include "Engine/UI/ICanvasRaycastFilter.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class Camera;

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
    ENGINE_TYPE(RectMask2D, "Engine.RectMask2D", UIBehaviour)
public:
    Vector4 padding;

    /// Its clip area in its own local space.
    Rect clipRect() const;

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    /// Field "padding".
    static void Reflect(Reflector<RectMask2D>& r);

};

}  // namespace Engine
