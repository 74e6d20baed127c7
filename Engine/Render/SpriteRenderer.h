#pragma once
// SpriteRenderer: draws a sprite as a quad in the world.
//
// The quad is the sprite's rect in world units (pixels / pixelsPerUnit) placed so the pivot sits at
// the object's position, then transformed by the object's world matrix. flipX/flipY mirror it about
// the pivot. The vertex colour is color * material colour; the uvs are scaled and moved by the
// material's main texture scale and offset. With no sprite it draws nothing. Main thread only.

#include "Engine/Core/Color.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
    ENGINE_TYPE(SpriteRenderer, "Engine.SpriteRenderer", Renderer)
public:
    Ref<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    /// The four world corners of the quad as drawn (flips applied): bottom-left, top-left, top-right,
    /// bottom-right; all at the object's position when there is no sprite.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    Bounds bounds() const override;
    void BuildDrawCommands(DrawList& list, const Camera& camera) const override;

    /// Fields "sprite", "color", "flipX", "flipY".
    static void Reflect(Reflector<SpriteRenderer>& r);
};

}  // namespace Engine
