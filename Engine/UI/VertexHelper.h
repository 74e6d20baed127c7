#pragma once
// VertexHelper: the vertex and index lists a graphic's mesh is built in.
//
// OnPopulateMesh adds vertices and triangles; mesh modifiers then read and rewrite them. Quads
// added with AddUIVertexQuad (corners in order 0..3) become the triangles (0, 1, 2) and (2, 3, 0),
// so a quad given top-left, top-right, bottom-right, bottom-left reads back as the triangle stream
// TL, TR, BR, BR, BL, TL. Vertex indices out of range are ignored by SetUIVertex and give
// UIVertex::simpleVert from PopulateUIVertex. Main thread only.

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/UIVertex.h"

namespace Engine {

/// A built mesh: vertices and triangle indices (three per triangle).
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

class VertexHelper {
public:
    VertexHelper() = default;
    /// Starts from the vertices and triangles of a mesh.
    explicit VertexHelper(const UIMesh& mesh);

    /// Removes every vertex and triangle.
    void Clear();
    int currentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_indices.size()); }

    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0);
    void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0);
    void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0, const Vector4& uv1,
                 const Vector3& normal, const Vector4& tangent);
    void AddVert(const UIVertex& vertex);
    /// Indices of vertices added before or after; FillMesh drops triangles naming missing vertices.
    void AddTriangle(int a, int b, int c);
    /// Four vertices and the triangles (0, 1, 2), (2, 3, 0) over them.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    /// Appends vertices with their own triangles (indices relative to `vertices`).
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
    /// Appends a triangle list: every three vertices one triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    /// The triangles expanded to a list of three vertices each, replacing `stream`'s contents.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    /// Copies the vertices and the triangles whose indices are all valid into `mesh`.
    void FillMesh(UIMesh& mesh) const;

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace Engine
