/*
 * Registers the rendering types with TypeRegistry, Texture2D before RenderTexture and Renderer
 * before SpriteRenderer, which build on them. The sprite loaders are installed last, when the
 * types they may produce are already known to the registry.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteLoaders.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {

void RegisterRenderTypes() {
    TypeRegistry::Register<Texture2D>();
    TypeRegistry::Register<RenderTexture>();
    TypeRegistry::Register<Sprite>();
    TypeRegistry::Register<Material>();
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<Renderer>();
    TypeRegistry::Register<SpriteRenderer>();
    SpriteLoaders::Install();
}

}  // namespace Engine
