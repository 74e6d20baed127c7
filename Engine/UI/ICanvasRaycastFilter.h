#pragma once
// ICanvasRaycastFilter: a component that narrows where a graphic below it (or on its own object)
// can be hit.
//
// Graphic::Raycast asks every active, enabled filter on the graphic's object and its ancestors;
// one false refuses the hit. `screenPoint` is in screen pixels (origin bottom-left);
// `eventCamera` is nullptr for a screen-space-overlay canvas. Main thread only.

#include "Engine/Core/Math.h"

namespace Engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace Engine
