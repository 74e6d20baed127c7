/*
 * Creates a render texture and leaves it with RenderAssets, so callers must not delete it.
 */
#include "Engine/Render/RenderTexture.h"

#include <memory>

#include "Engine/Render/RenderAssets.h"

namespace Engine {

RenderTexture* RenderTexture::Create(int width, int height, int depth) {
    return RenderAssets::Adopt(std::make_unique<RenderTexture>(width, height, depth));
}

}  // namespace Engine
