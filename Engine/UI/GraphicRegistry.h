#pragma once
// GraphicRegistry: the graphics a canvas draws, for raycasters and the canvas itself.
//
// A graphic belongs to its nearest active, enabled canvas (Graphic::canvas()); a nested canvas
// has its own graphics. Main thread only.

#include <vector>

namespace Engine {

class Canvas;
class Graphic;

struct GraphicRegistry {
    /// The active, enabled graphics whose canvas is `canvas`, in draw (hierarchy) order. Their
    /// depth() is set to their draw index within the canvas that sorts them (so graphics of a
    /// nested canvas compare with their root's). Empty for nullptr or an inactive canvas.
    static std::vector<Graphic*> GetGraphicsForCanvas(const Canvas* canvas);
    /// The same, raycast targets only.
    static std::vector<Graphic*> GetRaycastableGraphicsForCanvas(const Canvas* canvas);

private:
    static std::vector<Graphic*> Collect(const Canvas* canvas, bool raycastOnly);
};

}  // namespace Engine
