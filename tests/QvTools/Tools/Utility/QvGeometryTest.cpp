/*
 * Checks the area of a triangle in space and the random picking of points inside one, using the
 * area function to judge the points.
 */
#include "QvTools/Tools/Utility/QvGeometry.h"

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"

using namespace QvTool;

TEST(QvGeometry, CalcTriangleAreaIsNeverNegative) {
    EXPECT_FLOAT_EQ(QvGeometry::CalcTriangleArea({0, 0, 0}, {4, 0, 0}, {0, 3, 0}), 6.0f);
    // The same triangle with the opposite winding, which must not turn the area negative.
    EXPECT_FLOAT_EQ(QvGeometry::CalcTriangleArea({0, 0, 0}, {0, 3, 0}, {4, 0, 0}), 6.0f);
    EXPECT_FLOAT_EQ(QvGeometry::CalcTriangleArea({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), 0.0f);
}

TEST(QvGeometry, PickRandomPointInTriangleStaysInside) {
    // A fixed seed gives the same 500 points in every run.
    Engine::Random::InitState(7);
    const Engine::Vector3 a(0, 0, 0), b(4, 0, 0), c(0, 3, 0);
    for (int i = 0; i < 500; ++i) {
        const Engine::Vector3 p = QvGeometry::PickRandomPointInTriangle(a, b, c);
        // Inside when the three sub-triangles add up to the whole.
        const float parts = QvGeometry::CalcTriangleArea(p, a, b) + QvGeometry::CalcTriangleArea(p, b, c) +
                            QvGeometry::CalcTriangleArea(p, c, a);
        // A point outside would make the three parts exceed 6. The tolerance absorbs rounding in
        // their sum.
        EXPECT_NEAR(parts, 6.0f, 1e-3f) << p.x << "," << p.y;
        EXPECT_FLOAT_EQ(p.z, 0.0f);
    }
}
