/*
 * Checks sprites drawn from JSON descriptions: text is parsed into a ShapeDescription, which is
 * then rasterised into a sprite with its own texture. The tests sample single pixels where a shape
 * must be solid or clear, and check borders, uvs and outline. Bad descriptions must be refused
 * with a message that names the faulty key. Pixel rows count from the bottom.
 */
#include "Engine/Render/ShapeSprite.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Engine;

namespace {
// Goes on after a failed parse, since EXPECT_TRUE does not stop the test, and shows the parser's
// message. The text must be valid JSON, because nlohmann's parse throws on malformed input.
std::unique_ptr<Sprite> FromJson(const char* text) {
    ShapeDescription shape;
    std::string error;
    EXPECT_TRUE(ShapeSprite::Parse(nlohmann::json::parse(text), shape, error)) << error;
    return ShapeSprite::Create(shape);
}
}  // namespace

TEST(ShapeSprite, HexagonIsOpaqueInsideAndClearAtTheCorners) {
    // Pointy top, 128 tall: regular, so 111 wide (128 * sqrt(3) / 2).
    auto sprite = FromJson(R"({"shape": "hexagon", "size": 128, "color": "#FF8000FF"})");
    ASSERT_TRUE(sprite);
    const Texture2D* t = sprite->texture();
    EXPECT_EQ(t->width(), 111);
    EXPECT_EQ(t->height(), 128);
    // The middle pixel shows the colour read as RGBA hex: FF, 80, 00, FF is 255, 128, 0, 255.
    EXPECT_EQ(t->GetPixel32(55, 64), Color32(255, 128, 0, 255));
    EXPECT_EQ(t->GetPixel32(0, 0).a, 0);
    EXPECT_EQ(t->GetPixel32(110, 127).a, 0);
    // The point at the top is inside, the side edge at mid height is inside too.
    EXPECT_GT(t->GetPixel32(55, 126).a, 200);
    // Column 1 is solid at mid height because the pointy hexagon has vertical sides there, while
    // the corners are cut away.
    EXPECT_EQ(t->GetPixel32(1, 64).a, 255);

    // Flat top: points left and right, clear above the left point.
    auto flat = FromJson(R"({"shape": "hexagon", "size": 100, "orientation": "flat"})");
    // Turned on its side, the size is the width and the height shrinks instead: 100 * 0.866 =
    // 86.6, rounded to 87.
    EXPECT_EQ(flat->texture()->height(), 87);
    EXPECT_EQ(flat->texture()->GetPixel32(1, 43).a, 255);
    EXPECT_EQ(flat->texture()->GetPixel32(1, 85).a, 0);
}

TEST(ShapeSprite, EdgesAreAntiAliasedAndTheResultIsRepeatable) {
    // An odd size puts the centre on a single pixel, 16, with 16 more on each side.
    auto circle = FromJson(R"({"shape": "circle", "size": 33})");
    const Texture2D* t = circle->texture();
    int partial = 0;
    // Counts edge pixels that are neither clear nor solid; a hard-edged circle would have none.
    for (const Color32& p : t->deviceRows()) partial += p.a > 0 && p.a < 255 ? 1 : 0;
    EXPECT_GT(partial, 40);
    EXPECT_EQ(t->GetPixel32(16, 16).a, 255);
    EXPECT_EQ(t->GetPixel32(0, 0).a, 0);
    // Straight alpha: the colour stays white where coverage is partial.
    for (const Color32& p : t->deviceRows()) EXPECT_TRUE(p.a == 0 || p.r == 255);
    // Two sprites made from the same text must match in every pixel.
    EXPECT_EQ(FromJson(R"({"shape": "circle", "size": 33})")->texture()->deviceRows(), t->deviceRows());
}

TEST(ShapeSprite, ShapesCoverWhatTheirNamesSay) {
    // A false row asks only for less than full alpha, so partly covered edge pixels pass as well.
    // The radius 8 corner is cut at (0, 0), but the straight edge begins at x 8. The 40x20 circle
    // must stretch to an ellipse: a round one of radius 10 would end at x 30 and leave x 38 clear.
    struct Case {
        const char* json;
        int x, y;
        bool opaque;
    } cases[] = {
        {R"({"shape": "rect", "size": [20, 10]})", 0, 0, true},
        {R"({"shape": "roundedRect", "size": [40, 20], "radius": 8})", 0, 0, false},
        {R"({"shape": "roundedRect", "size": [40, 20], "radius": 8})", 8, 0, true},
        {R"({"shape": "triangle", "size": 32})", 1, 1, true},
        {R"({"shape": "triangle", "size": 32})", 1, 30, false},
        {R"({"shape": "triangle", "size": 32, "direction": "down"})", 1, 30, true},
        {R"({"shape": "circle", "size": [40, 20]})", 38, 10, true},
    };
    for (const Case& c : cases) {
        auto sprite = FromJson(c.json);
        ASSERT_TRUE(sprite) << c.json;
        EXPECT_EQ(sprite->texture()->GetPixel32(c.x, c.y).a == 255, c.opaque) << c.json << " at " << c.x << "," << c.y;
    }
}

TEST(ShapeSprite, RoundedRectSlicesAtItsRadiusUnlessABorderIsGiven) {
    auto rounded = FromJson(R"({"shape": "roundedRect", "size": [64, 32], "radius": 10, "pixelsPerUnit": 32})");
    EXPECT_EQ(rounded->border(), Vector4(10.0f, 10.0f, 10.0f, 10.0f));
    EXPECT_EQ(rounded->pixelsPerUnit(), 32.0f);
    // Left, bottom, right and top of the middle slice: 64 - 10 = 54 across and 32 - 10 = 22 up,
    // each divided by the texture's size.
    EXPECT_EQ(rounded->innerUV(), Vector4(10.0f / 64, 10.0f / 32, 54.0f / 64, 22.0f / 32));
    EXPECT_EQ(rounded->outerUV(), Vector4(0.0f, 0.0f, 1.0f, 1.0f));
    // An explicit border replaces the one taken from the radius. Four different values would
    // reveal swapped sides.
    auto bordered = FromJson(R"({"shape": "roundedRect", "size": 32, "border": [1, 2, 3, 4]})");
    EXPECT_EQ(bordered->border(), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
}

TEST(ShapeSprite, OutlineColoursTheBandInsideTheEdge) {
    // The 3 pixel band lies inside the shape, so x 1 is red while x 10 keeps the fill and the 20
    // pixel size does not grow.
    auto sprite = FromJson(R"({"shape": "rect", "size": 20, "color": "#FFFFFF", "outline": {"width": 3, "color": "#FF0000"}})");
    EXPECT_EQ(sprite->texture()->GetPixel32(1, 10), Color32(255, 0, 0, 255));
    EXPECT_EQ(sprite->texture()->GetPixel32(10, 10), Color32(255, 255, 255, 255));
}

TEST(ShapeSprite, BadDescriptionsNameTheKey) {
    // Each text is valid JSON, so the refusal comes from the description's own rules. The sizes
    // cover zero, one above the 4096 limit and 1e30, which no integer type can hold; the last row
    // is not an object at all.
    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"shape": "star"})", "shape"},
        {R"({"shape": "rect", "size": 0})", "size"},
        {R"({"shape": "roundedRect", "size": 64100})", "size: a number or [w, h], from 1 to 4096"},
        {R"({"shape": "rect", "size": [10, 1e30]})", "size"},
        {R"({"shape": "rect", "color": "nope"})", "color"},
        {R"({"shape": "hexagon", "orientation": "sideways"})", "orientation"},
        {R"({"shape": "triangle", "direction": 3})", "direction"},
        {R"({"shape": "rect", "pixelsPerUnit": 0})", "pixelsPerUnit"},
        {R"({"shape": "rect", "border": [1, 2]})", "border"},
        {R"({"shape": "rect", "filterMode": "Trilinear"})", "filterMode"},
        {R"([1, 2])", "object"},
    };
    for (const Case& c : cases) {
        ShapeDescription shape;
        std::string error;
        EXPECT_FALSE(ShapeSprite::Parse(nlohmann::json::parse(c.json), shape, error)) << c.json;
        // Searches for a part of the message, so its wording may change as long as the key stays
        // in it.
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
    }
}
