/*
 * Checks a rectangle built from a position and a size, which may be negative. Moving an edge has
 * to change the size, while moving the centre must not. Containment and overlap ignore inverted
 * rectangles unless the caller passes true.
 */
#include "Engine/Core/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Rect, EdgesCentreAndMinMaxConstruction) {
    // Takes edges, not a size: width is 5 - 1 = 4 and height 8 - 2 = 6.
    Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.max(), Vector2(5, 8));

    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 2, 5, 6)) << "moving xMin keeps xMax";
    r.SetYMax(4);
    EXPECT_EQ(r, Rect(0, 2, 5, 2));
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-2.5f, -1, 5, 2));
}

TEST(Rect, ContainsIsHalfOpenAndInverseOnlyWhenAllowed) {
    const Rect r(0, 0, 10, 10);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {{{0, 0}, true}, {{5, 5}, true}, {{9.99f, 9.99f}, true}, {{10, 5}, false}, {{5, 10}, false}, {{-0.01f, 5}, false}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;

    // Spans 0 to 10 on both axes, but from the far corner backwards.
    const Rect inverted(10, 10, -10, -10);
    EXPECT_FALSE(inverted.Contains(Vector2(5, 5)));
    EXPECT_TRUE(inverted.Contains(Vector2(5, 5), true));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(9, 9, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5))) << "touching edges";
    EXPECT_FALSE(r.Overlaps(Rect(20, 20, 1, 1)));
    // Covers 7 to 12, so it does share 7 to 10 with r.
    EXPECT_FALSE(r.Overlaps(Rect(12, 12, -5, -5)));
    EXPECT_TRUE(r.Overlaps(Rect(12, 12, -5, -5), true));
}

}  // namespace
}  // namespace Engine
