#pragma once
// Rendering less often than the loop runs: only every renderFrameInterval-th frame is drawn.

namespace Engine {

struct OnDemandRendering {
    /// 1 draws every frame; values below 1 are read as 1.
    static inline int renderFrameInterval = 1;

    static bool willCurrentFrameRender();
};

}  // namespace Engine
