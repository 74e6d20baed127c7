/*
 * Adds a displaced, tinted copy of a graphic's triangles to its mesh. The setters only ask the
 * graphic to rebuild its vertices; the new values take effect when ModifyMesh next runs.
 */
#include "Engine/UI/Effects/Shadow.h"

#include <algorithm>
#include <cstdint>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/VertexHelper.h"

namespace Engine {

void Shadow::Reflect(Reflector<Shadow>& r) {
    r.Field("effectColor", &Shadow::m_effectColor)
        .Field("effectDistance", &Shadow::m_effectDistance)
        .Field("useGraphicAlpha", &Shadow::m_useGraphicAlpha);
}

void Shadow::SetEffectColor(const Color& value) {
    if (value == m_effectColor) return;
    m_effectColor = value;
    SetDirty();
}

void Shadow::SetEffectDistance(const Vector2& value) {
    if (value == m_effectDistance) return;
    m_effectDistance = value;
    SetDirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    if (value == m_useGraphicAlpha) return;
    m_useGraphicAlpha = value;
    SetDirty();
}

void Shadow::SetDirty() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // Marks where the original ends and the copy begins, which is the point the rotation below
    // turns on to bring the copy to the front.
    const std::size_t count = stream.size();
    ApplyShadow(stream, count, m_effectDistance.x, m_effectDistance.y);
    // The shadow is drawn first, under the graphic.
    std::rotate(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(count), stream.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, std::size_t count, float x, float y) const {
    const Color32 tint(m_effectColor);
    stream.reserve(stream.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        // Taken by value, so the original vertex stays as it is and texture coordinates carry over
        // to the copy.
        UIVertex v = stream[i];
        v.position += Vector3(x, y, 0.0f);
        Color32 c = tint;
        // Both alphas run from 0 to 255, so 128 over 128 gives 16384 / 255 = 64.
        if (m_useGraphicAlpha) c.a = static_cast<std::uint8_t>(c.a * v.color.a / 255);
        v.color = c;
        stream.push_back(v);
    }
}

}  // namespace Engine
