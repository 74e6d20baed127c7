/*
 * Lists a canvas's graphics by walking everything under the canvas that sorts it and numbering
 * depths on the way; both public calls go through Collect.
 */
#include "Engine/UI/GraphicRegistry.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasWalker.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

std::vector<Graphic*> GraphicRegistry::Collect(const Canvas* canvas, bool raycastOnly) {
    std::vector<Graphic*> out;
    if (!canvas || !canvas->isActiveAndEnabled()) return out;
    const Canvas* sorting = CanvasWalker::SortingCanvas(canvas);
    int depth = 0;
    CanvasWalker::Walk(*sorting, [&](Graphic& g, const CanvasWalkState& state) {
        // Numbered before filtering: if only the second of three graphics belongs to `canvas`, it
        // is returned with depth 1.
        g.m_depth = depth++;
        if (state.canvas == canvas && (!raycastOnly || g.raycastTarget)) out.push_back(&g);
    });
    return out;
}

std::vector<Graphic*> GraphicRegistry::GetGraphicsForCanvas(const Canvas* canvas) { return Collect(canvas, false); }

std::vector<Graphic*> GraphicRegistry::GetRaycastableGraphicsForCanvas(const Canvas* canvas) { return Collect(canvas, true); }

}  // namespace Engine
