/*
 * Lays out short strings with the fixture's exact monospace metrics and compares vertices, lines
 * and measured sizes with figures worked out by hand. Each UTF-16 unit of the source, tags and
 * line breaks included, owns four vertices, so the tests find a glyph by its index in the raw
 * string. Units that draw nothing still hold a quad, collapsed to a point. Positions are in pixels
 * with y up, so with the default settings text runs down from (0, 0) into negative y.
 */
#include "Engine/UI/TextGenerator.h"

#include <string>

#include "Engine/UI/RichText.h"
#include "Engine/UI/TextFixture.h"

using Engine::Color;
using Engine::Color32;
using Engine::HorizontalWrapMode;
using Engine::RichText;
using Engine::TextAnchor;
using Engine::TextGenerationSettings;
using Engine::UIVertex;
using Engine::Vector2;
using Engine::Vector3;
using Engine::VerticalWrapMode;

// The fixture has the same name as the class under test, so that class is written with its
// namespace and has no using-declaration above.
class TextGenerator : public TextFixture {
protected:
    Engine::TextGenerator gen;

    // Unit n owns vertices 4n to 4n + 3, clockwise from the top left: corner 2 of unit 3 is vertex
    // 14.
    const UIVertex& Vert(int unit, int corner) const { return gen.verts()[static_cast<std::size_t>(unit * 4 + corner)]; }
    // True when the four corners coincide, so the quad keeps its place in the buffer but covers no
    // area.
    bool Degenerate(int unit) const {
        for (int k = 1; k < 4; ++k)
            if (Vert(unit, k).position != Vert(unit, 0).position) return false;
        return true;
    }
    Vector2 TopLeft(int unit) const { return {Vert(unit, 0).position.x, Vert(unit, 0).position.y}; }
};

TEST_F(TextGenerator, OneQuadPerUtf16Unit) {
    // The emoji's literal stops before "b" because b is a hex digit and would extend the escape.
    // That string has 1 + 2 + 1 = 4 units, so 16 vertices.
    struct Case {
        const char* text;
        float width;
    } cases[] = {
        {"abc", 100.0f},
        {"<color=red>ab</color>\nc", 100.0f},
        {"a\xF0\x9F\x98\x80" "b", 100.0f},          // a, an emoji (two units), b
        {"hello world and more words", 30.0f},      // wraps onto several lines
        {"", 100.0f},
    };
    for (const Case& c : cases) {
        const int units = static_cast<int>(RichText::ToUtf16(c.text).size());
        ASSERT_TRUE(gen.Populate(c.text, Settings({c.width, 500.0f}))) << c.text;
        EXPECT_EQ(gen.vertexCount(), units * 4) << c.text;
        EXPECT_EQ(gen.characterCount(), units) << c.text;
    }
}

TEST_F(TextGenerator, GlyphQuadRunsTopLeftTopRightBottomRightBottomLeft) {
    gen.Populate("a", Settings());
    // Baseline 8 below the top; the box spans x 1..5 and 7 pixels above the baseline.
    EXPECT_EQ(Vert(0, 0).position, Vector3(1, -1, 0));
    EXPECT_EQ(Vert(0, 1).position, Vector3(5, -1, 0));
    EXPECT_EQ(Vert(0, 2).position, Vector3(5, -8, 0));
    EXPECT_EQ(Vert(0, 3).position, Vector3(1, -8, 0));
    // uvs follow the corners (v up): the top edge has the larger v, the right edge the larger u.
    EXPECT_GT(Vert(0, 0).uv0.y, Vert(0, 3).uv0.y);
    EXPECT_GT(Vert(0, 1).uv0.x, Vert(0, 0).uv0.x);
    EXPECT_EQ(Vert(0, 2).uv0.x, Vert(0, 1).uv0.x);
    EXPECT_EQ(Vert(0, 2).uv0.y, Vert(0, 3).uv0.y);
}

TEST_F(TextGenerator, TagsBreaksSpacesAndSecondSurrogatesAreDegenerateAtThePen) {
    gen.Populate("<b>a b</b>\n\xF0\x9F\x98\x80", Settings());
    const std::u16string units = RichText::ToUtf16("<b>a b</b>\n\xF0\x9F\x98\x80");
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        // Units 0..2 are the opening tag, 4 the space, 6..9 the closing tag, 10 the line break and
        // 12 the second surrogate.
        const bool glyph = i == 3 || i == 5 || i == 11;  // a, b, the emoji's first unit
        EXPECT_EQ(Degenerate(i), !glyph) << "unit " << i;
    }
    // A collapsed quad sits on the baseline (y = -8), not at the top of a glyph box.
    EXPECT_EQ(Vert(4, 0).position, Vector3(6, -8, 0));    // the space, at the pen after 'a'
    EXPECT_EQ(TopLeft(5), Vector2(13, -1));                 // 'b' one advance further
    // The second line's baseline is 10 + 8 = 18 down, and the pen has moved one advance of 6.
    EXPECT_EQ(Vert(12, 0).position, Vector3(6, -18, 0));  // second unit, after the emoji
}

TEST_F(TextGenerator, RichColoursLandOnTheirQuads) {
    TextGenerationSettings s = Settings();
    s.color = Color(1, 1, 1, 0.5f);
    gen.Populate("<color=#00FF00>ab</color>c<color=#0000FF80>d</color>", s);
    // The opening tag takes units 0..14. A tag without alpha replaces the colour but keeps the
    // text's alpha: 0.5 * 255 rounds to 128.
    EXPECT_EQ(Vert(15, 0).color, Color32(0, 255, 0, 128));   // 'a'
    EXPECT_EQ(Vert(16, 3).color, Color32(0, 255, 0, 128));   // 'b'
    EXPECT_EQ(Vert(25, 0).color, Color32(255, 255, 255, 128));  // 'c' keeps the text colour
    // Hex 80 is 128, halved by the text's alpha to 64.
    EXPECT_EQ(Vert(43, 0).color, Color32(0, 0, 255, 64));    // the tag's alpha times the text's
}

TEST_F(TextGenerator, NineAnchorsPlaceTheFirstGlyph) {
    // "ab" is 12 wide and one 10-high line in a 100x50 rect centred on its pivot.
    for (int anchor = 0; anchor < 9; ++anchor) {
        TextGenerationSettings s = Settings();
        s.pivot = {0.5f, 0.5f};
        // The cast relies on the anchors being numbered row by row from the top, left to right.
        s.textAnchor = static_cast<TextAnchor>(anchor);
        gen.Populate("ab", s);
        const float lineLeft = -50.0f + 44.0f * static_cast<float>(anchor % 3);
        const float lineTop = 25.0f - 20.0f * static_cast<float>(anchor / 3);
        EXPECT_EQ(TopLeft(0), Vector2(lineLeft + 1, lineTop - 1)) << "anchor " << anchor;
    }
}

TEST_F(TextGenerator, AlignByGeometryAlignsTheInk) {
    TextGenerationSettings s = Settings();
    s.alignByGeometry = true;
    gen.Populate("a", s);
    // The box touches the corner; aligned by its advance and line height it would start at (1,
    // -1).
    EXPECT_EQ(TopLeft(0), Vector2(0, 0));
    s.textAnchor = TextAnchor::LowerRight;
    gen.Populate("a", s);
    EXPECT_EQ(Vert(0, 2).position, Vector3(100, -50, 0));
}

TEST_F(TextGenerator, WrapsAtSpacesAndInsideWordsTooLong) {
    // Five advances of 6 fit in 30. The seven units need 42, so the line breaks after the space
    // and unit 4 starts the next one.
    gen.Populate("aaa bbb", Settings({30.0f, 100.0f}));
    ASSERT_EQ(gen.lineCount(), 2);
    EXPECT_EQ(gen.lines()[1].startCharIdx, 4);
    EXPECT_EQ(TopLeft(4), Vector2(1, -11));
    // With no space to break at, the word is cut after the five glyphs that fit.
    gen.Populate("aaaaaaa", Settings({30.0f, 100.0f}));
    ASSERT_EQ(gen.lineCount(), 2);
    EXPECT_EQ(gen.lines()[1].startCharIdx, 5);

    TextGenerationSettings overflow = Settings({30.0f, 100.0f});
    overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
    gen.Populate("aaa bbb", overflow);
    EXPECT_EQ(gen.lineCount(), 1);
    // On a single line unit 6 has its pen at 36, and its box begins one pixel later.
    EXPECT_EQ(TopLeft(6), Vector2(37, -1));
}

TEST_F(TextGenerator, TruncationCutsLinesBelowTheRect) {
    // Two lines take 20 of the 25 pixels; a third would end at 30 and is dropped whole.
    gen.Populate("a\nb\nc", Settings({100.0f, 25.0f}));
    EXPECT_EQ(gen.lineCount(), 2);
    // Units 0..3 count as visible, line breaks included, while the cut unit 4 still has its four
    // vertices.
    EXPECT_EQ(gen.characterCountVisible(), 4);
    EXPECT_EQ(gen.vertexCount(), 20);
    EXPECT_FALSE(Degenerate(2));
    EXPECT_TRUE(Degenerate(4));

    TextGenerationSettings overflow = Settings({100.0f, 25.0f});
    overflow.verticalOverflow = VerticalWrapMode::Overflow;
    gen.Populate("a\nb\nc", overflow);
    EXPECT_EQ(gen.lineCount(), 3);
    EXPECT_EQ(TopLeft(4), Vector2(1, -21));
}

TEST_F(TextGenerator, SizeTagScalesItsGlyphsAndTheLine) {
    gen.Populate("<size=20>a</size>a", Settings());
    // The opening tag is 9 units and the closing one 7, which puts the glyphs at units 9 and 17.
    EXPECT_EQ(Vert(9, 0).position.y - Vert(9, 3).position.y, 14.0f);   // 0.7 * 20
    EXPECT_EQ(Vert(17, 0).position.y - Vert(17, 3).position.y, 7.0f);  // 0.7 * 10
    // Both stand on the taller glyph's baseline (ascent 16).
    EXPECT_EQ(Vert(9, 3).position.y, -16.0f);
    EXPECT_EQ(Vert(17, 3).position.y, -16.0f);
    EXPECT_EQ(gen.lines()[0].height, 20);
}

TEST_F(TextGenerator, LineSpacingAndScaleFactorMoveLines) {
    TextGenerationSettings s = Settings();
    s.lineSpacing = 2.0f;
    gen.Populate("a\nb", s);
    EXPECT_EQ(gen.lines()[1].topY, -20.0f);

    // Scale 2: glyphs of pixel size 20 in a rect of 200x100 pixels.
    TextGenerationSettings scaled = Settings();
    scaled.scaleFactor = 2.0f;
    scaled.textAnchor = TextAnchor::UpperRight;
    gen.Populate("a", scaled);
    // The advance is 12, so the pen starts at 188 and the box ends at 188 + 11 = 199. The result
    // stays in pixels and is not divided by the scale.
    EXPECT_EQ(Vert(0, 1).position, Vector3(199, -2, 0));
}

TEST_F(TextGenerator, BestFitTakesTheLargestSizeThatFits) {
    TextGenerationSettings s = Settings({36.0f, 20.0f});
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 5;
    s.resizeTextMaxSize = 40;
    gen.Populate("abc", s);
    // Three advances of round(0.6 size) must fit 36, and a line of `size` must fit 20.
    EXPECT_EQ(gen.fontSizeUsedForBestFit(), 20);
    EXPECT_EQ(gen.lineCount(), 1);
    s.generationExtents = {36.0f, 12.0f};
    gen.Populate("abc", s);
    // Here the height decides: three advances of 7 need just 21 of the 36.
    EXPECT_EQ(gen.fontSizeUsedForBestFit(), 12);
}

TEST_F(TextGenerator, PreferredSizes) {
    // An empty rect shows that the preferred width is measured without wrapping to the extents.
    TextGenerationSettings s = Settings({0.0f, 0.0f});
    EXPECT_EQ(gen.GetPreferredWidth("abc", s), 18.0f);
    // Tags add no width and the widest line counts, "abc" rather than "ab".
    EXPECT_EQ(gen.GetPreferredWidth("<color=red>abc</color>\nab", s), 18.0f);
    EXPECT_EQ(gen.GetPreferredWidth("a\tb", s), 36.0f);  // a tab is four spaces
    EXPECT_EQ(gen.GetPreferredHeight("a\nb", s), 20.0f);
    // Wrapped at the width, never truncated.
    EXPECT_EQ(gen.GetPreferredHeight("aaa bbb ccc", Settings({30.0f, 5.0f})), 30.0f);
}

TEST_F(TextGenerator, NoFontGivesNothing) {
    TextGenerationSettings s = Settings();
    s.font = nullptr;
    EXPECT_FALSE(gen.Populate("abc", s));
    EXPECT_EQ(gen.vertexCount(), 0);
    EXPECT_EQ(gen.GetPreferredWidth("abc", s), 0.0f);
}
