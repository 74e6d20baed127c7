#pragma once
// RenderTexture: a texture a camera renders into (set it as the camera's targetTexture). After each
// render its pixels hold the camera's picture and its version is bumped, so it can be drawn or read
// like any Texture2D. Main thread only.

#include "Engine/Render/Texture2D.h"

namespace Engine {

class RenderTexture : public Texture2D {
    ENGINE_TYPE(RenderTexture, "Engine.RenderTexture", Texture2D)
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth = 24) : Texture2D(width, height), depth(depth) {}

    /// A render texture owned by RenderAssets.
    static RenderTexture* Create(int width, int height, int depth = 24);

    int depth = 24;
};

}  // namespace Engine
