#pragma once
// CanvasWalker: the walk over a canvas tree that drawing and the graphic registry share.
//
// Walk visits the active, enabled graphics below a sorting canvas (a root canvas or a nested one
// with overrideSorting) in hierarchy order: an object's graphics before its children, children in
// sibling order. Inactive objects are skipped with their subtrees, and so are nested canvases that
// sort on their own. With each graphic comes the state its ancestors give it: its nearest canvas,
// the CanvasGroup alpha, the RectMask2D components above its object and its object's world matrix
// (the same as Transform::localToWorldMatrix, found on the way down instead of up from every
// graphic). Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class Canvas;
class Graphic;
class RectMask2D;
class Transform;

struct CanvasWalkState {
    const Canvas* canvas = nullptr;
    float groupAlpha = 1.0f;
    /// Masks on the ancestors of the graphic's object, outermost first.
    const std::vector<const RectMask2D*>* masks = nullptr;
    /// Changes whenever `masks` changes, so a visitor can cache what it derives from them.
    std::uint32_t maskVersion = 0;
    /// The localToWorldMatrix of the graphic's object.
    const Matrix4x4* world = nullptr;
};

struct CanvasWalker {
    using Visit = std::function<void(Graphic&, const CanvasWalkState&)>;

    /// Visits the graphics `sortingCanvas` draws; nothing when it is not active and enabled.
    static void Walk(const Canvas& sortingCanvas, const Visit& visit);
    /// The canvas whose draw includes `canvas`'s graphics: the nearest one at or above it that is a
    /// root or sorts on its own. nullptr for nullptr.
    static const Canvas* SortingCanvas(const Canvas* canvas);
    /// The active, enabled canvas on `t`'s object, or nullptr.
    static Canvas* ActiveCanvasOn(const Transform& t);
};

}  // namespace Engine
