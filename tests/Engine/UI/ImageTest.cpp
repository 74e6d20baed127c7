/*
 * Checks the mesh an image builds for each of its types, and how its sprite affects hits and
 * layout sizes. Tests set properties, rebuild the image by hand and compare corner positions and
 * texture coordinates with values worked out from the rect, which is centred on the local origin.
 * Filled shapes can be cut in many ways, so they are judged by covered area and centre of mass
 * instead of by single vertices. Hit tests and layout sizes are read without a rebuild.
 */
#include "Engine/UI/Image.h"

#include <cmath>

#include "UITest.h"

using namespace Engine;

class ImageTest : public UITest {
protected:
    Image* MakeImage(const Vector2& size, Sprite* sprite = nullptr) {
        auto* image = MakeElement<Image>(MakeCanvas(), "Image", {}, size);
        image->SetSprite(sprite);
        return image;
    }

    /// Area covered by the mesh over the rect's area, and the centroid of that cover.
    static float CoverOf(const Image& image, Vector2* centroid = nullptr) {
        const UIMesh& m = image.mesh();
        float area = 0.0f;
        Vector2 weighted(0.0f);
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const Vector3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                          c = m.vertices[m.indices[t + 2]].position;
            // Half the cross product of two edges; the absolute value makes winding order
            // irrelevant.
            const float s = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
            area += s;
            // Each triangle's centre counts in proportion to its area, so the way a shape is split
            // does not move the result.
            weighted.x += (a.x + b.x + c.x) / 3.0f * s;
            weighted.y += (a.y + b.y + c.y) / 3.0f * s;
        }
        // An empty mesh gives the centre (0, 0) instead of a division by zero.
        if (centroid) *centroid = area > 0.0f ? Vector2(weighted.x / area, weighted.y / area) : Vector2(0.0f, 0.0f);
        const Rect r = image.rectTransform()->rect();
        return area / (r.width * r.height);
    }
};

TEST_F(ImageTest, SimplePreserveAspectFitsTheSpriteInside) {
    Image* image = MakeImage(Vector2(100.0f, 100.0f), SpriteOf(SolidTexture(Color32(255, 255, 255, 255), 40, 20)));
    image->SetPreserveAspect(true);
    image->Rebuild();
    const UIMesh& m = image->mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    // A 40 x 20 sprite grown to the width of 100 is 50 high, so it spans -25 to 25 and leaves
    // bands above and below.
    EXPECT_EQ(m.vertices[0].position, Vector3(-50.0f, -25.0f, 0.0f));
    EXPECT_EQ(m.vertices[2].position, Vector3(50.0f, 25.0f, 0.0f));
    EXPECT_EQ(m.vertices[2].uv0, Vector4(1.0f, 1.0f, 0.0f, 0.0f));
}

TEST_F(ImageTest, SlicedNinePatchKeepsBordersAndStretchesTheMiddle) {
    Image* image = MakeImage(Vector2(100.0f, 60.0f), SpriteOf(SolidTexture(Color32(255, 255, 255, 255), 30, 30), Vector4(10.0f)));
    image->SetType(Image::Type::Sliced);
    image->Rebuild();
    const UIMesh& m = image->mesh();
    // Nine quads with four vertices each, none shared between neighbours.
    ASSERT_EQ(m.vertices.size(), 36u);
    const float xs[4] = {-50, -40, 40, 50}, ys[4] = {-30, -20, 20, 30};
    // Borders of 10 in a texture of 30 put the cuts at one and two thirds. The same values serve
    // both axes, as the sprite is square.
    const float us[4] = {0, 1 / 3.0f, 2 / 3.0f, 1};
    int quad = 0;
    for (int x = 0; x < 3; ++x) {
        // Quads run column by column, from bottom to top within each, so the quad number advances
        // with y first.
        for (int y = 0; y < 3; ++y, ++quad) {
            const UIVertex& bl = m.vertices[quad * 4];
            const UIVertex& tr = m.vertices[quad * 4 + 2];
            EXPECT_EQ(bl.position, Vector3(xs[x], ys[y], 0.0f)) << quad;
            EXPECT_EQ(tr.position, Vector3(xs[x + 1], ys[y + 1], 0.0f)) << quad;
            EXPECT_NEAR(bl.uv0.x, us[x], 1e-6f) << quad;
            EXPECT_NEAR(bl.uv0.y, us[y], 1e-6f) << quad;
            EXPECT_NEAR(tr.uv0.x, us[x + 1], 1e-6f) << quad;
            EXPECT_NEAR(tr.uv0.y, us[y + 1], 1e-6f) << quad;
        }
    }

    image->SetFillCenter(false);
    image->rectTransform()->SetSizeDelta(Vector2(10.0f, 60.0f));  // narrower than both borders
    image->Rebuild();
    // Without the centre, 8 quads remain.
    ASSERT_EQ(image->mesh().vertices.size(), 32u);
    EXPECT_EQ(image->mesh().vertices[0].position, Vector3(-5.0f, -30.0f, 0.0f));
    // The two borders need 20 but the width is 10, so both shrink to 5 and meet at 0. The height
    // has room, so the bottom border keeps its 10, from -30 to -20.
    EXPECT_EQ(image->mesh().vertices[2].position, Vector3(0.0f, -20.0f, 0.0f));
}

TEST_F(ImageTest, TiledRepeatsAtNativeSizeAndCutsTheLastTile) {
    Image* image = MakeImage(Vector2(70.0f, 30.0f), SpriteOf(SolidTexture(Color32(255, 255, 255, 255), 30, 30)));
    image->SetType(Image::Type::Tiled);
    image->Rebuild();
    const UIMesh& m = image->mesh();
    // A width of 70 takes two whole tiles of 30 and a cut one of 10: three quads in one row.
    ASSERT_EQ(m.vertices.size(), 12u);
    // The third tile starts at -35 + 60 = 25.
    EXPECT_EQ(m.vertices[8].position, Vector3(25.0f, -15.0f, 0.0f));
    EXPECT_EQ(m.vertices[10].position, Vector3(35.0f, 15.0f, 0.0f));
    // The cut tile shows 10 of 30 texture columns at full scale; it is not squeezed to fit.
    EXPECT_NEAR(m.vertices[10].uv0.x, 1 / 3.0f, 1e-6f);
}

TEST_F(ImageTest, FilledAmountsCoverTheirShare) {
    struct Case {
        Image::FillMethod method;
        // The meaning depends on the method: for Radial360, 0 is the bottom and 2 the top, while
        // for Horizontal, 1 is the right edge.
        int origin;
        bool clockwise;
        float amount;
        float cover;
        Vector2 centroidSign;  // which side of the centre the cover lies on (0: centred)
    };
    using F = Image::FillMethod;
    // Cover equals amount in each row, so the centroid's side tells apart fills of equal area. A
    // quarter of Radial360 from the bottom, clockwise, covers x from -50 to 0 and y from -30 to 0,
    // with its centroid at (-25, -15).
    const Case cases[] = {
        {F::Radial360, 0, true, 0.0f, 0.0f, {0, 0}},
        {F::Radial360, 0, true, 0.25f, 0.25f, {-1, -1}},   // from the bottom, clockwise: bottom-left quarter
        {F::Radial360, 0, false, 0.25f, 0.25f, {1, -1}},   // counter-clockwise: bottom-right quarter
        {F::Radial360, 2, true, 0.25f, 0.25f, {1, 1}},     // from the top, clockwise: top-right quarter
        {F::Radial360, 0, true, 1.0f, 1.0f, {0, 0}},
        {F::Radial180, 0, true, 0.5f, 0.5f, {-1, 0}},      // pivot at the bottom: the left half
        {F::Radial180, 0, true, 1.0f, 1.0f, {0, 0}},
        {F::Radial90, 0, true, 0.5f, 0.5f, {-1, 1}},       // corner bottom-left: the upper-left triangle
        {F::Radial90, 0, false, 0.5f, 0.5f, {1, -1}},      // counter-clockwise: the lower-right triangle
        {F::Radial90, 0, true, 1.0f, 1.0f, {0, 0}},
        {F::Horizontal, 1, true, 0.25f, 0.25f, {1, 0}},    // from the right edge
        {F::Vertical, 0, true, 0.5f, 0.5f, {0, -1}},
    };
    // No sprite is set, so filling has to work on a plain rect too. The rect is wider than high,
    // which shows that a share means area and not angle alone.
    Image* image = MakeImage(Vector2(100.0f, 60.0f));
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        image->Rebuild();
        Vector2 centroid;
        // All cases reuse one image, so the label names the failing one.
        const std::string label = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin) + " " +
                                  std::to_string(c.amount) + (c.clockwise ? " cw" : " ccw");
        EXPECT_NEAR(CoverOf(*image, &centroid), c.cover, 1e-4f) << label;
        // Zero cover alone could also come from flat triangles; nothing at all may be built here.
        if (c.amount == 0.0f) {
            EXPECT_TRUE(image->mesh().vertices.empty()) << label;
        }
        for (int axis = 0; axis < 2; ++axis) {
            if (c.centroidSign[axis] == 0.0f) {
                EXPECT_NEAR(centroid[axis], 0.0f, 1e-3f) << label << " axis " << axis;
            } else {
                // The product is positive when the centroid is on the expected side; asking for
                // more than 1 keeps rounding noise around the centre from passing.
                EXPECT_GT(centroid[axis] * c.centroidSign[axis], 1.0f) << label << " axis " << axis;
            }
        }
    }
    // Cut uvs follow the cut: a quarter from the right shows the texture's last quarter.
    image->SetFillMethod(F::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    image->Rebuild();
    // A quarter of 100 is 25, so the strip starts at 50 - 25 = 25.
    EXPECT_EQ(image->mesh().vertices[0].position, Vector3(25.0f, -30.0f, 0.0f));
    EXPECT_FLOAT_EQ(image->mesh().vertices[0].uv0.x, 0.75f);
}

TEST_F(ImageTest, AlphaThresholdReadsTheSpriteTexture) {
    Texture2D* texture = SolidTexture(Color32(255, 255, 255, 255), 4, 4);
    // The left two columns become transparent and the right two stay opaque.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel32(x, y, Color32(255, 255, 255, 0));
    Image* image = MakeImage(Vector2(100.0f, 100.0f), SpriteOf(texture));
    // Points a quarter and three quarters of the way across the 100 wide image, at half its
    // height, so they fall in the transparent and the opaque half.
    const Vector2 left(640.0f - 25.0f, 360.0f), right(640.0f + 25.0f, 360.0f);
    EXPECT_TRUE(image->Raycast(left, nullptr));  // no threshold: the whole rect hits

    image->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_FALSE(image->Raycast(left, nullptr));
    EXPECT_TRUE(image->Raycast(right, nullptr));

    // The threshold is still 0.5 here.
    image->SetSprite(nullptr);  // nothing to read: the rect hits
    EXPECT_TRUE(image->Raycast(left, nullptr));
}

TEST_F(ImageTest, NativeSizeAndLayoutFollowTheSprite) {
    Image* image = MakeImage(Vector2(10.0f, 10.0f), SpriteOf(SolidTexture(Color32(255, 255, 255, 255), 40, 20), Vector4(3, 4, 5, 6)));
    // Preferred sizes come from the sprite's 40 x 20 pixels, not from the current 10 x 10 rect.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 40.0f);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 20.0f);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(40.0f, 20.0f));

    image->SetType(Image::Type::Sliced);
    // A sliced image needs room for its borders alone: 3 + 5 = 8 across and 4 + 6 = 10 down, the
    // border order being left, bottom, right, top.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 8.0f);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 10.0f);

    image->canvas()->referencePixelsPerUnit = 50.0f;  // two sprite pixels per canvas unit
    image->SetType(Image::Type::Simple);
    image->SetNativeSize();
    // 40 / 2 = 20 and 20 / 2 = 10.
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(20.0f, 10.0f));
}
