#pragma once
// ImageMesh: the mesh shapes of the Image types, as functions of a rect and sprite uvs.
//
// Rects are in the graphic's local space; uvs are (uMin, vMin, uMax, vMax), v up; borders are
// (left, bottom, right, top) in the rect's units. Quads are added bottom-left, top-left, top-right,
// bottom-right with the triangles (0, 1, 2), (2, 3, 0); every shape keeps that clockwise winding.
// Pure apart from appending to `vh`.

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/VertexHelper.h"

namespace Engine {

struct ImageMesh {
    static void Quad(VertexHelper& vh, const Rect& rect, const Vector4& uv, const Color32& color);
    /// Nine quads (eight without the centre); borders wider than the rect shrink in proportion.
    static void Sliced(VertexHelper& vh, const Rect& rect, const Vector4& outerUV, const Vector4& innerUV, Vector4 border,
                       bool fillCenter, const Color32& color);
    /// Tiles of `tileSize` from the rect's bottom-left corner; the last row and column cut with their uvs.
    static void Tiled(VertexHelper& vh, const Rect& rect, const Vector4& uv, Vector2 tileSize, const Color32& color);
    /// The part `amount` (0..1) of a quad, cut as the fill method and origin say.
    static void Filled(VertexHelper& vh, const Rect& rect, const Vector4& uv, Image::FillMethod method, float amount,
                       int origin, bool clockwise, const Color32& color);
};

}  // namespace Engine
