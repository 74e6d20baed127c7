/*
 * Draws one quad over the graphic's rect, with `uvRect` choosing the part of the texture it shows.
 * The setters ignore an equal value and otherwise mark only what depends on the change: new uvs
 * need new vertices, while a new texture needs the material refreshed as well.
 */
#include "Engine/UI/RawImage.h"

#include "Engine/UI/RectTransform.h"

namespace Engine {

void RawImage::Reflect(Reflector<RawImage>& r) { r.Field("texture", &RawImage::m_texture).Field("uvRect", &RawImage::m_uvRect); }

void RawImage::SetTexture(Texture2D* value) {
    if (m_texture.Get() == value) return;
    m_texture = value;
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUVRect(const Rect& value) {
    if (m_uvRect == value) return;
    m_uvRect = value;
    SetVerticesDirty();
}

Texture2D* RawImage::mainTexture() const {
    Texture2D* own = m_texture.Get();
    return own ? own : MaskableGraphic::mainTexture();
}

void RawImage::SetNativeSize() {
    const Texture2D* t = m_texture.Get();
    RectTransform* rt = rectTransform();
    if (!t || !rt) return;
    // Bringing the anchors together makes the size equal sizeDelta, whatever the parent's size. A
    // 200 by 100 texture with a uvRect 0.5 wide and 1 high then gives 100 by 100.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(t->width() * m_uvRect.width, t->height() * m_uvRect.height));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Rect uv = m_uvRect;
    const Color32 c(color());
    // The corners run from bottom left through top left and top right to bottom right, and the two
    // triangles share the diagonal from 0 to 2.
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(uv.xMin(), uv.yMin()));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(uv.xMin(), uv.yMax()));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(uv.xMax(), uv.yMax()));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(uv.xMax(), uv.yMin()));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace Engine
