/*
 * Builds the image's mesh from four coloured corners and two triangles. SetGradientColor stores
 * new colours and marks the vertices dirty; OnPopulateMesh reads the fields when the mesh is
 * rebuilt, and the blend between corners comes from vertex colour interpolation.
 */
#include "Script/ColorConfig/GradientImage.h"

#include "Engine/UI/VertexHelper.h"

namespace Rulo {

void GradientImage::SetGradientColor(const Engine::Color& start, const Engine::Color& end) {
    colorStart = start;
    colorEnd = end;
    // The colours are baked into the vertices, so without this call the old mesh would keep
    // showing the old ones.
    SetVerticesDirty();
}

void GradientImage::OnPopulateMesh(Engine::VertexHelper& vh) {
    // Clearing comes before the early return, so an image that may not draw ends up with an empty
    // mesh instead of earlier vertices.
    vh.Clear();
    if (type() != Type::Simple || !isActiveAndEnabled()) return;
    const Engine::Rect r = GetPixelAdjustedRect();
    const Engine::Color32 start(colorStart);
    const Engine::Color32 end(colorEnd);
    const Engine::Vector3 bottomLeft(r.xMin(), r.yMin(), 0.0f);
    const Engine::Vector3 bottomRight(r.xMax(), r.yMin(), 0.0f);
    const Engine::Vector3 topRight(r.xMax(), r.yMax(), 0.0f);
    const Engine::Vector3 topLeft(r.xMin(), r.yMax(), 0.0f);
    if (gradientDirection == GradientDirection::Horizontal) {
        vh.AddVert(bottomLeft, start, Engine::Vector2(0.0f, 0.0f));
        vh.AddVert(bottomRight, end, Engine::Vector2(1.0f, 0.0f));
        vh.AddVert(topRight, end, Engine::Vector2(1.0f, 1.0f));
        vh.AddVert(topLeft, start, Engine::Vector2(0.0f, 1.0f));
    } else {
        // Corners run clockwise here and counter-clockwise in the horizontal branch; both follow
        // the outline, so the indices below serve either order.
        vh.AddVert(bottomLeft, end, Engine::Vector2(0.0f, 0.0f));
        vh.AddVert(topLeft, start, Engine::Vector2(0.0f, 1.0f));
        vh.AddVert(topRight, start, Engine::Vector2(1.0f, 1.0f));
        vh.AddVert(bottomRight, end, Engine::Vector2(1.0f, 0.0f));
    }
    // Vertex 0 is bottom left and vertex 2 top right in both branches, and the triangles share
    // that diagonal.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void GradientImage::Reflect(Engine::Reflector<GradientImage>& r) {
    r.Field("gradientDirection", &GradientImage::gradientDirection)
        .Field("colorStart", &GradientImage::colorStart)
        .Field("colorEnd", &GradientImage::colorEnd);
}

}  // namespace Rulo
