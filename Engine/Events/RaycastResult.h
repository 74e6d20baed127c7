#pragma once
// RaycastResult: one object under a screen point, as a raycaster found it.

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class BaseRaycaster;
class SceneObject;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;       ///< from the event camera along the ray; 0 on overlay canvases
    int index = 0;            ///< order within its raycaster's results
    int depth = 0;            ///< a graphic's draw depth within its canvas (higher is drawn later)
    int sortingLayer = 0;     ///< the sorting layer's order value (higher is drawn later)
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    /// True when it names a live object.
    bool isValid() const;
    void Clear() { *this = RaycastResult(); }
};

}  // namespace Engine
