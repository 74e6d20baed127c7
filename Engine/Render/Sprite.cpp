/*
 * Checks and stores a rectangle of a texture, then derives local bounds and uvs from it on
 * request. Create runs Init and hands the sprite to RenderAssets, while a loader calls Init on a
 * sprite it owns itself. The uvs divide by the texture's current size, so resizing the texture
 * changes them although the stored rect stays as it was.
 */
#include "Engine/Render/Sprite.h"

#include <algorithm>
#include <memory>

#include "Engine/Core/Debug.h"
#include "Engine/Render/RenderAssets.h"

namespace Engine {

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit, const Vector4& border) {
    auto sprite = std::make_unique<Sprite>();
    if (!sprite->Init(texture, rect, pivot, pixelsPerUnit, border)) return nullptr;
    if (texture) sprite->name = texture->name;
    return RenderAssets::Adopt(std::move(sprite));
}

bool Sprite::Init(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit, const Vector4& border) {
    if (!texture) {
        Debug::LogError("Sprite::Create: no texture");
        return false;
    }
    if (pixelsPerUnit <= 0.0f) {
        Debug::LogError("Sprite::Create: pixelsPerUnit must be above 0 for '" + texture->name + "'", texture);
        return false;
    }
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float x0 = std::clamp(rect.xMin(), 0.0f, w), y0 = std::clamp(rect.yMin(), 0.0f, h);
    // The far edges clamp from x0 and y0 rather than 0, so the size is never negative. On a
    // 64-pixel-wide texture, 50 to 80 becomes 50 to 64, and 80 to 90 becomes an empty rect at 64.
    const float x1 = std::clamp(rect.xMax(), x0, w), y1 = std::clamp(rect.yMax(), y0, h);
    m_texture = texture;
    m_rect = Rect::MinMaxRect(x0, y0, x1, y1);
    m_pivot = pivot;
    m_pixelsPerUnit = pixelsPerUnit;
    m_border = border;
    return true;
}

Bounds Sprite::bounds() const {
    const Vector2 size = m_rect.size() / m_pixelsPerUnit;
    // The offset from the pivot to the rect's middle: a 200x100 rect at 100 pixels per unit with
    // pivot (0, 0) is centred at (1, 0.5).
    const Vector2 centre = Vector2::Scale(Vector2(0.5f, 0.5f) - m_pivot, size);
    return Bounds(Vector3(centre), Vector3(size.x, size.y, 0.0f));
}

Vector4 Sprite::outerUV() const {
    const Texture2D* t = texture();
    // Covers a texture that is gone or empty, where the divisions below would fail.
    if (!t || t->width() == 0 || t->height() == 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return {m_rect.xMin() / w, m_rect.yMin() / h, m_rect.xMax() / w, m_rect.yMax() / h};
}

Vector4 Sprite::innerUV() const {
    const Texture2D* t = texture();
    if (!t || t->width() == 0 || t->height() == 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return {(m_rect.xMin() + m_border.x) / w, (m_rect.yMin() + m_border.y) / h, (m_rect.xMax() - m_border.z) / w,
            (m_rect.yMax() - m_border.w) / h};
}

}  // namespace Engine
