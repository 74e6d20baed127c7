#pragma once
// CanvasUpdateRegistry: the canvas update that runs before each frame is drawn.
//
// PerformUpdate: Canvas::willRenderCanvases, the screen-space canvases placed, then
// LayoutRebuilder::RebuildPending(), then every graphic registered for rebuild (in the order
// registered; graphics dirtied during the pass are rebuilt in the same pass). Registering a graphic
// twice keeps one entry; dead graphics are skipped. A PerformUpdate from inside itself does
// nothing. Main thread only.

#include <cstdint>

namespace Engine {

class Graphic;

struct CanvasUpdateRegistry {
    static void RegisterGraphicForRebuild(Graphic* graphic);
    static void UnRegisterGraphicForRebuild(Graphic* graphic);
    static bool IsRebuildingGraphics();
    static void PerformUpdate();

    /// Adds the canvas update (PerformUpdate) and the canvas draw pass (Canvas::BuildAllDrawCommands)
    /// to the RenderPipeline. A second call replaces them (never doubles them), so call it again
    /// after RenderPipeline::Reset. RegisterUITypes() calls it once.
    static void Install();
    /// Forgets the queue and the passes (tests).
    static void Reset();
};

}  // namespace Engine
