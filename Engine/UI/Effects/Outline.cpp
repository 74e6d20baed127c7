/*
 * Surrounds a mesh with four tinted copies of itself, one towards each diagonal. It works on the
 * flat triangle stream, using Shadow's copying step and settings.
 */
#include "Engine/UI/Effects/Outline.h"

#include <algorithm>

#include "Engine/UI/VertexHelper.h"

namespace Engine {

void Outline::ModifyMesh(VertexHelper& vh) {
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // Fixed before the first copy, so each pass duplicates only the original: 6 vertices become
    // 30, not 96.
    const std::size_t count = stream.size();
    const Vector2 d = effectDistance();
    ApplyShadow(stream, count, d.x, d.y);
    ApplyShadow(stream, count, d.x, -d.y);
    ApplyShadow(stream, count, -d.x, d.y);
    ApplyShadow(stream, count, -d.x, -d.y);
    // The rims are drawn first, under the graphic.
    std::rotate(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(count), stream.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace Engine
