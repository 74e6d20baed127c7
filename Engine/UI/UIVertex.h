#pragma once
// UIVertex: one vertex of an interface graphic's mesh, as the vertex helper and mesh modifiers see it.
//
// Positions are in the graphic's local space (relative to its pivot, canvas units). uv0 carries the
// texture coordinates (x, y; v up, 0..1 over the texture); uv1..uv3 are free for effects. The
// colour is a 32-bit colour; the float colours of graphics convert through Color32(Color).

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    /// A vertex at the origin, white, normal (0, 0, -1), tangent (1, 0, 0, -1), zero uvs.
    static const UIVertex simpleVert;
};

}  // namespace Engine
