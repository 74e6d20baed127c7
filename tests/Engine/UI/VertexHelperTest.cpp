/*
 * Exercises the mesh builder from both ends: corners and triangles go in, and a flat triangle list
 * or a finished mesh comes out. A quad is stored as four shared vertices plus six indices, while a
 * stream carries one full vertex per index, so a trip through a stream changes the vertex count.
 * The last test covers indices with no vertex behind them, in writes, reads and triangles.
 */
#include "Engine/UI/VertexHelper.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Starts from simpleVert so that the other fields hold its values and only the position tells the
// vertices apart.
UIVertex At(float x, float y) {
    UIVertex v = UIVertex::simpleVert;
    v.position = Vector3(x, y, 0.0f);
    return v;
}

}  // namespace

TEST(VertexHelper, QuadReadsBackAsSixVertexTriangleStream) {
    VertexHelper vh;
    // Top-left, top-right, bottom-right, bottom-left, as text glyphs are given.
    const UIVertex quad[4] = {At(0, 1), At(1, 1), At(1, 0), At(0, 0)};
    vh.AddUIVertexQuad(quad);
    EXPECT_EQ(vh.currentVertCount(), 4);
    EXPECT_EQ(vh.currentIndexCount(), 6);

    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6u);
    const int expected[6] = {0, 1, 2, 2, 3, 0};  // TL, TR, BR, BR, BL, TL
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stream[i].position, quad[expected[i]].position) << i;
}

TEST(VertexHelper, TriangleStreamRoundTripsThroughClear) {
    VertexHelper vh;
    const UIVertex quad[4] = {At(0, 1), At(1, 1), At(1, 0), At(0, 0)};
    vh.AddUIVertexQuad(quad);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // The mark proves later that vertex 0 was filled from the stream and not left over from the
    // quad.
    stream[0].color = Color32(1, 2, 3, 4);
    vh.Clear();
    EXPECT_EQ(vh.currentVertCount(), 0);
    vh.AddUIVertexTriangleStream(stream);
    // Six, not four: the stream adds a vertex per entry and does not merge the two corners the
    // triangles share.
    EXPECT_EQ(vh.currentVertCount(), 6);
    EXPECT_EQ(vh.currentIndexCount(), 6);
    UIVertex first;
    vh.PopulateUIVertex(first, 0);
    EXPECT_EQ(first.color, Color32(1, 2, 3, 4));
}

TEST(VertexHelper, OutOfRangeAccessIsHarmless) {
    VertexHelper vh;
    vh.AddVert(Vector3(1, 2, 3), Color32(9, 9, 9, 9), Vector2(0.5f, 0.5f));
    // Only vertex 0 exists, so 5 and -1 miss on either side; reading vertex 0 below shows that
    // neither write landed on it.
    vh.SetUIVertex(At(7, 7), 5);
    vh.SetUIVertex(At(7, 7), -1);
    UIVertex v;
    vh.PopulateUIVertex(v, 3);
    EXPECT_EQ(v.position, UIVertex::simpleVert.position);
    vh.PopulateUIVertex(v, 0);
    EXPECT_EQ(v.position, Vector3(1, 2, 3));
    EXPECT_EQ(v.uv0, Vector4(0.5f, 0.5f, 0.0f, 0.0f));

    // A triangle naming a missing vertex is left out of the mesh.
    vh.AddVert(At(1, 0));
    vh.AddVert(At(0, 1));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(0, 1, 9);
    UIMesh mesh;
    vh.FillMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2}));
}
