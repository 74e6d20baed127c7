#pragma once
// Sprite: a rectangle of a texture drawn as a quad, with a pivot, a pixels-per-unit scale and a
// border for nine-slicing.
//
// rect() is in texture pixels with y up from the bottom; pivot() is normalised over the rect ((0.5,
// 0.5) the centre); border() is (left, bottom, right, top) in pixels. The uv helpers give engine uvs
// (v up) as (uMin, vMin, uMax, vMax). Main thread only.

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Asset.h"

namespace Engine {

class Sprite : public Asset {
    ENGINE_TYPE(Sprite, "Engine.Sprite", Asset)
public:
    Sprite() = default;

    /// A sprite over `rect` of `texture`, owned by RenderAssets. The rect is clipped to the texture;
    /// a missing texture or a ppu <= 0 logs an error and gives nullptr.
    static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f, const Vector4& border = Vector4::zero());
    /// Fills this sprite (for loaders that own the sprite themselves); false as Create fails.
    bool Init(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit, const Vector4& border);

    Texture2D* texture() const { return m_texture.Get(); }
    Rect rect() const { return m_rect; }
    /// Alias of rect(): sprites here are never packed, so the rect in the texture is the rect.
    Rect textureRect() const { return m_rect; }
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    Vector4 border() const { return m_border; }
    /// Local bounds in world units: centred on the rect's middle relative to the pivot.
    Bounds bounds() const;

    /// Uvs of the whole rect.
    Vector4 outerUV() const;
    /// Uvs of the rect inside the border (the part of a sliced image that stretches).
    Vector4 innerUV() const;
    /// Padding around the opaque content in pixels (left, bottom, right, top); always zero here.
    Vector4 padding() const { return Vector4::zero(); }

    /// Makes the sprite own its texture (loaders: a file's texture lives as long as its sprite).
    void AdoptTexture(std::unique_ptr<Texture2D> texture) { m_ownedTexture = std::move(texture); }

private:
    std::unique_ptr<Texture2D> m_ownedTexture;
    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100.0f;
    Vector4 m_border;
};

}  // namespace Engine
