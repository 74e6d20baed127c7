/*
 * Builds a mesh by appending to a vertex list and an index list. Indices are stored unchecked, and
 * range checks happen on reading, in PopulateUIVertex and FillMesh. Methods that append several
 * vertices with triangles take the vertex count first and offset their indices by it.
 */
#include "Engine/UI/VertexHelper.h"

namespace Engine {

VertexHelper::VertexHelper(const UIMesh& mesh) : m_vertices(mesh.vertices), m_indices(mesh.indices) {}

void VertexHelper::Clear() {
    m_vertices.clear();
    m_indices.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    vertex = i >= 0 && i < currentVertCount() ? m_vertices[static_cast<std::size_t>(i)] : UIVertex::simpleVert;
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i >= 0 && i < currentVertCount()) m_vertices[static_cast<std::size_t>(i)] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
    AddVert(position, color, Vector4(uv0.x, uv0.y, 0.0f, 0.0f));
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0) {
    // Starting from simpleVert gives the normal, tangent and remaining uvs their defaults.
    UIVertex v = UIVertex::simpleVert;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    m_vertices.push_back(v);
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0, const Vector4& uv1,
                           const Vector3& normal, const Vector4& tangent) {
    UIVertex v = UIVertex::simpleVert;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    v.uv1 = uv1;
    v.normal = normal;
    v.tangent = tangent;
    m_vertices.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) { m_vertices.push_back(vertex); }

void VertexHelper::AddTriangle(int a, int b, int c) { m_indices.insert(m_indices.end(), {a, b, c}); }

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Must be read before the vertices go in. With 4 vertices present, the new triangles are (4,
    // 5, 6) and (6, 7, 4).
    const int start = currentVertCount();
    for (const UIVertex& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    const int start = currentVertCount();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (int index : indices) m_indices.push_back(start + index);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    const int start = currentVertCount();
    // Integer division drops one or two leftover vertices: 8 / 3 * 3 gives 6.
    const int whole = static_cast<int>(stream.size()) / 3 * 3;
    m_vertices.insert(m_vertices.end(), stream.begin(), stream.begin() + whole);
    for (int i = 0; i < whole; ++i) m_indices.push_back(start + i);
}

// Gives one vertex per index, so shared corners are repeated and a quad's 4 vertices become 6. A
// bad index yields simpleVert here, keeping the groups of three aligned, whereas FillMesh drops
// the triangle.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_indices.size());
    for (int index : m_indices) {
        UIVertex v;
        PopulateUIVertex(v, index);
        stream.push_back(v);
    }
}

void VertexHelper::FillMesh(UIMesh& mesh) const {
    mesh.vertices = m_vertices;
    mesh.indices.clear();
    mesh.indices.reserve(m_indices.size());
    const int count = currentVertCount();
    auto valid = [count](int i) { return i >= 0 && i < count; };
    // Writing t + 2 on the left avoids unsigned wrap-around on an empty list and skips an
    // incomplete last triangle: 7 indices give two. Vertices no triangle uses are still copied, so
    // indices need no renumbering.
    for (std::size_t t = 0; t + 2 < m_indices.size(); t += 3) {
        const int a = m_indices[t], b = m_indices[t + 1], c = m_indices[t + 2];
        if (valid(a) && valid(b) && valid(c)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
}

}  // namespace Engine
