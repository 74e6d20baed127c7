/*
 * Checks rectangle helpers against worked numbers. The splits return one part and write the
 * remainder to an output rectangle, so that together they cover the source. Here the top is the
 * edge with the smaller y, and some helpers accept negative sizes.
 */
#include "QvTools/Tools/Extension/QvExtensionRect.h"

#include <gtest/gtest.h>

using namespace QvTool;

TEST(QvExtensionRect, SplitsCoverTheRectangle) {
    const Engine::Rect r(10, 20, 100, 40);
    Engine::Rect rest;
    // The right part starts at 10 + 100 - 30 = 80, which leaves a width of 70.
    EXPECT_EQ(QvExtension::H_WidthRight(r, 30, rest), Engine::Rect(80, 20, 30, 40));
    EXPECT_EQ(rest, Engine::Rect(10, 20, 70, 40));
    EXPECT_EQ(QvExtension::H_WidthLeft(r, 30, rest), Engine::Rect(10, 20, 30, 40));
    EXPECT_EQ(rest, Engine::Rect(40, 20, 70, 40));
    EXPECT_EQ(QvExtension::V_HeightTop(r, 15, rest), Engine::Rect(10, 20, 100, 15));
    EXPECT_EQ(rest, Engine::Rect(10, 35, 100, 25));
    Engine::Rect left, right;
    QvExtension::H_Division(r, 0.25f, left, right);
    EXPECT_EQ(left, Engine::Rect(10, 20, 25, 40));
    EXPECT_EQ(right, Engine::Rect(35, 20, 75, 40));
    const auto columns = QvExtension::H_Division(r, 4);
    ASSERT_EQ(columns.size(), 4u);
    // Each column is 100 / 4 = 25 wide, so the last starts at 10 + 3 * 25 = 85.
    EXPECT_EQ(columns[3], Engine::Rect(85, 20, 25, 40));
    // Zero columns give an empty list.
    EXPECT_TRUE(QvExtension::H_Division(r, 0).empty());
    EXPECT_EQ(QvExtension::H_CR(r, 1, 2), Engine::Rect(10 + 100 - 40 - 2 - 2, 20, 16, 16));
}

TEST(QvExtensionRect, GrowthAbsAndContainment) {
    const Engine::Rect r(0, 0, 10, 10);
    // The centre (5, 5) stays put: 5 - 4 / 2 = 3 and 5 - 6 / 2 = 2.
    EXPECT_EQ(QvExtension::SetSize(r, 4, 6), Engine::Rect(3, 2, 4, 6));
    EXPECT_EQ(QvExtension::AddSize(r, 2, 2), Engine::Rect(-1, -1, 12, 12));
    EXPECT_EQ(QvExtension::Outline(r, 1), Engine::Rect(-1, -1, 12, 12));
    // A negative width grows along its own direction: x runs from 0 to -10 before and from 1 to
    // -11 after.
    EXPECT_EQ(QvExtension::Outline(Engine::Rect(0, 0, -10, 10), 1), Engine::Rect(1, -1, -12, 12));
    EXPECT_EQ(QvExtension::Shadow(r, 2), Engine::Rect(0, 0, 12, 12));
    EXPECT_EQ(QvExtension::Abs(Engine::Rect(10, 10, -10, -5)), Engine::Rect(0, 5, 10, 5));
    EXPECT_TRUE(QvExtension::Contains(r, Engine::Rect(1, 1, 8, 8)));
    // The maximum edge is outside: a point counts as inside when min <= p < max.
    EXPECT_FALSE(QvExtension::Contains(r, Engine::Rect(1, 1, 9, 8)));
    EXPECT_TRUE(QvExtension::Contains(Engine::Rect(10, 10, -10, -10), Engine::Rect(1, 1, 8, 8)));
    EXPECT_EQ(QvExtension::GetTopPos(r), Engine::Vector2(5, 0));
    EXPECT_EQ(QvExtension::GetBottomPos(r), Engine::Vector2(5, 10));
}

TEST(QvExtensionRect, InfoNamesEveryMeasure) {
    // The closing numbers are min x, max x, min y and max y, and their uneven spacing is part of
    // the expected string.
    EXPECT_EQ(QvExtension::GetInfo(Engine::Rect(1, 2, 3, 4), "Box"),
              "Box (x:1.00, y:2.00, width:3.00, height:4.00) | Center (2.50, 4.00) | Size (3.00, 4.00) | "
              "Min (1.00, 2.00) | Max (4.00, 6.00) |1,4, 2, 6 ");
}
