/*
 * Checks that Triangulator cuts simple polygons into clockwise triangles that together cover the
 * same area, and that degenerate outlines give none. ExpectCovers does the geometric check by
 * measuring the triangles with the class's own Area, so the signed-area test supports the others.
 * Indices are read in groups of three and refer to the input points.
 */
#include "QvTools/Tools/Utility/Triangulator.h"

#include <gtest/gtest.h>

#include <vector>

using QvTool::Triangulator;

namespace {

// Every triangle turns clockwise and their areas add up to the polygon's.
void ExpectCovers(const std::vector<Engine::Vector2>& polygon, const std::vector<int>& indices) {
    // Has to stop the helper on failure, because the loop reads two indices past i.
    ASSERT_EQ(indices.size() % 3, 0u);
    float total = 0.0f;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::vector<Engine::Vector2> triangle = {polygon[indices[i]], polygon[indices[i + 1]],
                                                       polygon[indices[i + 2]]};
        // A clockwise triangle has a negative area, so subtracting it adds its size to the total.
        const float area = Triangulator(triangle).Area();
        EXPECT_LT(area, 0.0f) << "triangle " << i / 3;
        total -= area;
    }
    EXPECT_NEAR(total, std::abs(Triangulator(polygon).Area()), 1e-4f);
}

}  // namespace

TEST(Triangulator, ClipsSimplePolygonsIntoNMinusTwoTriangles) {
    const struct {
        const char* name;
        std::vector<Engine::Vector2> points;
        std::size_t triangles;
    } cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2},
        {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
        {"triangle", {{0, 0}, {3, 0}, {0, 3}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> indices = Triangulator(c.points).Triangulate();
        // A polygon of n points gives n - 2 triangles: the L has 6 points, so 4 triangles and 12
        // indices.
        EXPECT_EQ(indices.size(), 3 * c.triangles);
        ExpectCovers(c.points, indices);
    }
}

TEST(Triangulator, DegeneratePolygonsGiveNoTriangles) {
    EXPECT_TRUE(Triangulator(std::vector<Engine::Vector2>{}).Triangulate().empty());
    EXPECT_TRUE(Triangulator(std::vector<Engine::Vector2>{{0, 0}, {1, 1}}).Triangulate().empty());
    // All four points lie on one line, so the enclosed area is zero although there are enough
    // points for a polygon.
    const std::vector<Engine::Vector2> line = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_TRUE(Triangulator(line).Triangulate().empty()) << "no ear to clip: it gives up";
}

TEST(Triangulator, AreaIsSignedByWinding) {
    // The same 2 by 1 rectangle is given both ways round: counter-clockwise gives 2, clockwise
    // gives -2.
    EXPECT_FLOAT_EQ(Triangulator(std::vector<Engine::Vector2>{{0, 0}, {2, 0}, {2, 1}, {0, 1}}).Area(), 2.0f);
    EXPECT_FLOAT_EQ(Triangulator(std::vector<Engine::Vector2>{{0, 0}, {0, 1}, {2, 1}, {2, 0}}).Area(), -2.0f);
    EXPECT_FLOAT_EQ(Triangulator(std::vector<Engine::Vector2>{}).Area(), 0.0f);
}

TEST(Triangulator, InsideTriangleCountsTheEdges) {
    const Engine::Vector2 a(0, 0), b(4, 0), c(0, 4);
    EXPECT_TRUE(Triangulator::InsideTriangle(a, b, c, {1, 1}));
    // The point (2, 0) lies on an edge and (0, 0) is a corner; both count as inside. The long side
    // is x + y = 4, and (3, 3) sums to 6, so it lies beyond.
    EXPECT_TRUE(Triangulator::InsideTriangle(a, b, c, {2, 0}));
    EXPECT_TRUE(Triangulator::InsideTriangle(a, b, c, {0, 0}));
    EXPECT_FALSE(Triangulator::InsideTriangle(a, b, c, {3, 3}));
}
