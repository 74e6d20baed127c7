/*
 * Turns a sprite and its display settings into a mesh, layout sizes and a per-pixel hit test. The
 * setters compare first, then mark dirty what the new value affects; the mesh rebuild enters
 * through OnPopulateMesh, which picks an ImageMesh builder by type. Drawing, layout and hit
 * testing read the sprite through activeSprite and its scale through pixelsPerUnit.
 * IsRaycastLocationValid runs the mesh mapping backwards, from screen point to texel, so a change
 * to how a type is drawn has to be repeated there.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/ImageMesh.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

namespace {

/// Maps a coordinate of a sliced image (offset from its rect's min edge) onto sprite pixels (offset
/// from the sprite rect's min edge): the borders keep their size, the middle stretches.
float MapSliced(float local, float rectSize, float borderMin, float borderMax, float spriteSize, float spriteBorderMin,
                float spriteBorderMax) {
    // With a rect 200 wide, borders of 20 and a 64 pixel sprite with borders of 16, local 10 gives
    // 8, local 190 gives 64 - 10 / 20 * 16 = 56 and local 100 gives 16 + 80 / 160 * 32 = 32. The
    // zero tests avoid dividing by an empty border or middle.
    if (local < borderMin) return borderMin > 0.0f ? local / borderMin * spriteBorderMin : 0.0f;
    if (local > rectSize - borderMax)
        return spriteSize - (borderMax > 0.0f ? (rectSize - local) / borderMax * spriteBorderMax : 0.0f);
    const float middle = rectSize - borderMin - borderMax;
    const float spriteMiddle = spriteSize - spriteBorderMin - spriteBorderMax;
    return spriteBorderMin + (middle > 0.0f ? (local - borderMin) / middle * spriteMiddle : 0.0f);
}

}  // namespace

void Image::Reflect(Reflector<Image>& r) {
    r.Field("sprite", &Image::m_sprite)
        .Field("imageType", &Image::m_type)
        .Field("preserveAspect", &Image::m_preserveAspect)
        .Field("fillCenter", &Image::m_fillCenter)
        .Field("fillMethod", &Image::m_fillMethod)
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillClockwise", &Image::m_fillClockwise)
        .Field("fillOrigin", &Image::m_fillOrigin)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

void Image::SetSprite(Sprite* value) {
    if (m_sprite.Get() == value) return;
    m_sprite = value;
    SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* value) {
    if (m_overrideSprite.Get() == value) return;
    m_overrideSprite = value;
    SetAllDirty();
}

Sprite* Image::activeSprite() const {
    Sprite* over = m_overrideSprite.Get();
    return over ? over : m_sprite.Get();
}

void Image::SetType(Type value) {
    if (m_type == value) return;
    m_type = value;
    SetVerticesDirty();
    // preferredWidth and preferredHeight switch between the full sprite and its borders with the
    // type, so the layout goes stale as well as the mesh.
    SetLayoutDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (m_preserveAspect == value) return;
    m_preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (m_fillCenter == value) return;
    m_fillCenter = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (m_fillMethod == value) return;
    m_fillMethod = value;
    // The same number can name another edge or corner under another method (1 is Right, Top or
    // TopLeft), so the old origin is dropped. Set the method first and the origin after it.
    m_fillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Clamping before the comparison means 1.5 on an already full image counts as no change and
    // causes no rebuild.
    value = std::clamp(value, 0.0f, 1.0f);
    if (m_fillAmount == value) return;
    m_fillAmount = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (m_fillClockwise == value) return;
    m_fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    if (m_fillOrigin == value) return;
    m_fillOrigin = value;
    SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
    const Sprite* s = activeSprite();
    const Canvas* c = canvas();
    // 100 stands in when there is no canvas or its reference is not positive, which also keeps the
    // division valid. A sprite of 200 pixels per unit on a reference of 100 gives 2, so 64 sprite
    // pixels span 32 canvas units.
    const float reference = c && c->referencePixelsPerUnit > 0.0f ? c->referencePixelsPerUnit : 100.0f;
    return s ? s->pixelsPerUnit() / reference : 1.0f;
}

bool Image::hasBorder() const {
    const Sprite* s = activeSprite();
    if (!s) return false;
    const Vector4 b = s->border();
    return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // sizeDelta is measured against the anchor rectangle, so the anchors are brought together
    // first; only then does it equal the rect's size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(s->rect().width / ppu, s->rect().height / ppu));
    SetAllDirty();
}

Texture2D* Image::mainTexture() const {
    if (const Sprite* s = activeSprite())
        if (Texture2D* t = s->texture()) return t;
    return MaskableGraphic::mainTexture();
}

float Image::minWidth() const { return 0.0f; }

float Image::minHeight() const { return 0.0f; }

float Image::preferredWidth() const {
    const Sprite* s = activeSprite();
    if (!s) return 0.0f;
    if (m_type == Type::Sliced || m_type == Type::Tiled) return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = activeSprite();
    if (!s) return 0.0f;
    if (m_type == Type::Sliced || m_type == Type::Tiled) return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

Rect Image::drawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* s = activeSprite();
    if (!m_preserveAspect || !s || s->rect().width <= 0.0f || s->rect().height <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    const Vector2 pivot = rectTransform()->pivot();
    const float spriteRatio = s->rect().width / s->rect().height;
    // A sprite relatively wider than the rect is limited by width and loses height; otherwise the
    // reverse. A square sprite in a 200 x 100 rect keeps height 100, gets width 100, and with
    // pivot.x 0.5 moves right by 50.
    if (spriteRatio > r.width / r.height) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const Sprite* s = activeSprite();
    const Color32 c(color());
    const Vector4 outer = s ? s->outerUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    const float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier;
    switch (m_type) {
        case Type::Sliced:
            // A break leads to the plain quad after the switch. A borderless sprite or a scale
            // that is not positive ends there, and then preserveAspect applies through
            // drawingRect.
            if (hasBorder() && ppu > 0.0f) {
                ImageMesh::Sliced(vh, GetPixelAdjustedRect(), outer, s->innerUV(), s->border() / ppu, m_fillCenter, c);
                return;
            }
            break;
        case Type::Tiled:
            if (s && ppu > 0.0f) {
                ImageMesh::Tiled(vh, GetPixelAdjustedRect(), outer, Vector2(s->rect().width, s->rect().height) / ppu, c);
                return;
            }
            break;
        case Type::Filled:
            ImageMesh::Filled(vh, drawingRect(), outer, m_fillMethod, m_fillAmount, m_fillOrigin, m_fillClockwise, c);
            return;
        case Type::Simple: break;
    }
    ImageMesh::Quad(vh, drawingRect(), outer, c);
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    const Sprite* s = activeSprite();
    const Texture2D* texture = s ? s->texture() : nullptr;
    const RectTransform* rt = rectTransform();
    if (!texture || !rt || texture->width() <= 0 || texture->height() <= 0) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;

    const Rect spriteRect = s->rect();
    const bool sliced = m_type == Type::Sliced && hasBorder();
    const bool tiled = m_type == Type::Tiled;
    // This has to be the rect OnPopulateMesh drew into, or the offset would point at another
    // texel.
    const Rect r = sliced || tiled ? GetPixelAdjustedRect() : drawingRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    const float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier;
    Vector2 offset(local.x - r.x, local.y - r.y);
    Vector2 pixel;
    if (sliced && ppu > 0.0f) {
        Vector4 border = s->border() / ppu;
        // Mirrors the shrink in ImageMesh::Sliced, where opposite borders wider than the rect are
        // scaled until they just meet.
        const float kx = border.x + border.z > r.width ? r.width / (border.x + border.z) : 1.0f;
        const float ky = border.y + border.w > r.height ? r.height / (border.y + border.w) : 1.0f;
        pixel.x = MapSliced(offset.x, r.width, border.x * kx, border.z * kx, spriteRect.width, s->border().x, s->border().z);
        pixel.y = MapSliced(offset.y, r.height, border.y * ky, border.w * ky, spriteRect.height, s->border().y, s->border().w);
    } else if (tiled && ppu > 0.0f) {
        // Repeats the sprite: an offset of 70 units at scale 2 is 140 pixels, which in a 64 pixel
        // wide sprite falls on pixel 12 of the third tile.
        pixel.x = std::fmod(offset.x * ppu, spriteRect.width);
        pixel.y = std::fmod(offset.y * ppu, spriteRect.height);
    } else {
        pixel.x = offset.x / r.width * spriteRect.width;
        pixel.y = offset.y / r.height * spriteRect.height;
    }
    // The sprite may cover only part of its texture, so its corner is added before dividing by the
    // texture size: pixel 32 of a sprite at x 128 in a 512 wide texture gives u = 0.3125.
    const float u = (spriteRect.x + pixel.x) / static_cast<float>(texture->width());
    const float v = (spriteRect.y + pixel.y) / static_cast<float>(texture->height());
    return texture->GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold;
}

}  // namespace Engine
