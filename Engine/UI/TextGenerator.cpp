// TextGenerator: rich-text units -> measured units -> lines -> placed quads.
//   SECTION measuring   pixel size, face and advance of every unit
//   SECTION lines       line breaks and word wrap, line boxes, best fit
//   SECTION output      alignment, truncation, quads, characters and lines
#include "Engine/UI/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/Font.h"
#include "Engine/UI/RichText.h"

namespace Engine {
namespace {

// SECTION measuring

struct Measured {
    StyledUnit styled;
    int pixelSize = 1;
    FontStyle style = FontStyle::Normal;
    GlyphMetrics metrics;
    /// Draws nothing and takes no room: tags, line breaks, second surrogate units.
    bool empty = false;
    bool lineBreak = false;
    bool space = false;
};

// Markup can add bold or italic to the base style but not take it away: an Italic base with a bold
// unit gives BoldAndItalic.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    bold = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    italic = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    return bold && italic ? FontStyle::BoldAndItalic : bold ? FontStyle::Bold : italic ? FontStyle::Italic : FontStyle::Normal;
}

// Rounds to whole pixels, with at least 1 so that tiny scales still ask for a real size: 14 at
// scale 1.5 gives 21.
int PixelSize(int size, float scaleFactor) { return std::max(1, static_cast<int>(std::lround(size * scaleFactor))); }

// Gives one entry per unit, at the same index, including those that draw nothing. The line ranges,
// glyphs and characters built later rely on these shared indices.
std::vector<Measured> Measure(const std::vector<StyledUnit>& units, Font& font, const TextGenerationSettings& s, int fontSize) {
    std::vector<Measured> out(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        Measured& m = out[i];
        m.styled = units[i];
        // A size set by markup wins over fontSize, so best fit, which varies fontSize, does not
        // shrink such units.
        m.pixelSize = PixelSize(m.styled.size > 0 ? m.styled.size : fontSize, s.scaleFactor);
        m.style = Combine(s.fontStyle, m.styled.bold, m.styled.italic);
        const char32_t c = m.styled.codePoint;
        m.lineBreak = !m.styled.tag && c == U'\n';
        m.empty = m.styled.tag || c == 0 || m.lineBreak || c == U'\r';
        // Spaces are where BreakLines may wrap; they draw no glyph but still advance the pen.
        m.space = !m.empty && (c == U' ' || c == U'\t' || c == 0x3000);
        if (c == U'\t') {
            // A tab is four spaces wide; fonts rarely have a glyph for it.
            m.metrics = GlyphMetrics{};
            m.metrics.advance = 4 * font.GetGlyphMetrics(U' ', m.pixelSize, m.style).advance;
        } else if (!m.empty) {
            m.metrics = font.GetGlyphMetrics(c, m.pixelSize, m.style);
        }
    }
    return out;
}

// SECTION lines

struct Line {
    int start = 0;
    int end = 0;        ///< one past its last unit (its line break included)
    int width = 0;      ///< advances, trailing spaces not counted
    int ascent = 0;
    int lineHeight = 0;
    float top = 0.0f;   ///< relative to the block's top
};

struct Block {
    std::vector<Line> lines;
    float height = 0.0f;
    bool brokeWord = false;  ///< a word had to be split to fit the width
    int widest = 0;
};

// Measures the units in [start, end) and appends them as a line. The tallest unit sets the ascent
// and height, so one large word makes room for the whole line.
void CloseLine(Block& block, const std::vector<Measured>& units, int start, int end, Font& font, int basePixelSize,
               FontStyle baseStyle) {
    Line line{start, end};
    int pen = 0;
    for (int i = start; i < end; ++i) {
        const Measured& m = units[static_cast<std::size_t>(i)];
        // Only tags are skipped here. A line break still counts towards the height, so a blank
        // line is as tall as the text size at its break.
        if (m.styled.tag) continue;
        pen += m.metrics.advance;
        // Taking the pen only at drawn units leaves out trailing spaces but keeps inner ones:
        // advances 10, 10, 5, 5 with two spaces at the end give 20.
        if (!m.space && !m.empty) line.width = pen;
        const FontLineMetrics lm = font.LineMetrics(m.pixelSize, m.style);
        line.ascent = std::max(line.ascent, lm.ascent);
        line.lineHeight = std::max(line.lineHeight, lm.lineHeight);
    }
    // Reached for an empty text or an empty last line after a break; the base size then gives the
    // line its height.
    if (line.lineHeight == 0) {
        const FontLineMetrics lm = font.LineMetrics(basePixelSize, baseStyle);
        line.ascent = lm.ascent;
        line.lineHeight = lm.lineHeight;
    }
    block.widest = std::max(block.widest, line.width);
    block.lines.push_back(line);
}

/// Breaks the units into lines; `maxWidth` <= 0 never wraps.
Block BreakLines(const std::vector<Measured>& units, Font& font, const TextGenerationSettings& s, int fontSize,
                 float maxWidth, float lineSpacing) {
    Block block;
    const int basePixelSize = PixelSize(fontSize, s.scaleFactor);
    const int count = static_cast<int>(units.size());
    int start = 0;
    int pen = 0;
    // Index of the latest space on the current line, -1 while there is none.
    int lastSpace = -1;
    for (int i = 0; i < count; ++i) {
        const Measured& m = units[static_cast<std::size_t>(i)];
        if (m.lineBreak) {
            // The break belongs to the line it ends, so the ranges stay gapless and cover every
            // unit.
            CloseLine(block, units, start, i + 1, font, basePixelSize, s.fontStyle);
            start = i + 1;
            pen = 0;
            lastSpace = -1;
            continue;
        }
        const int advance = m.metrics.advance;
        // Spaces may hang past the edge; anything else that does not fit starts a new line.
        if (maxWidth > 0.0f && advance > 0 && !m.space && pen > 0 && pen + advance > maxWidth + 0.01f) {
            // Wraps after the last space, or right before this unit when the line has none, which
            // splits a word. With advances of 10 and a width of 50, "ab cdefg" overflows at e: the
            // break goes to index 3 and "cd" moves down. The pen > 0 test above keeps a first unit
            // on its line however narrow the width, so no empty lines pile up.
            const int breakAt = lastSpace >= start ? lastSpace + 1 : i;
            block.brokeWord = block.brokeWord || lastSpace < start;
            CloseLine(block, units, start, breakAt, font, basePixelSize, s.fontStyle);
            start = breakAt;
            pen = 0;
            // Units moved to the new line have already been passed by the loop, so their advances
            // are added up again; in the example the pen restarts at 20.
            for (int k = start; k < i; ++k) pen += units[static_cast<std::size_t>(k)].metrics.advance;
            lastSpace = -1;
        }
        if (m.space) lastSpace = i;
        pen += advance;
    }
    // Runs even with no units left, so a block has at least one line and a final line break adds
    // an empty one.
    CloseLine(block, units, start, count, font, basePixelSize, s.fontStyle);

    float top = 0.0f;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        Line& line = block.lines[i];
        line.top = top;
        // Y points up, so tops go negative. Spacing stretches the steps between lines but not the
        // last line: two lines of 20 at spacing 1.5 have tops 0 and -30 and a height of 50.
        block.height = -top + static_cast<float>(line.lineHeight);
        top -= static_cast<float>(line.lineHeight) * lineSpacing;
    }
    return block;
}

float WrapWidth(const TextGenerationSettings& s) {
    return s.horizontalOverflow == HorizontalWrapMode::Wrap ? s.generationExtents.x * s.scaleFactor : 0.0f;
}

// Binary search for the largest fitting size, which relies on larger sizes not fitting once a
// smaller one fails. Each probe measures and breaks the whole text again.
int BestFitSize(const std::vector<StyledUnit>& units, Font& font, const TextGenerationSettings& s) {
    const int low = std::max(1, s.resizeTextMinSize);
    const int high = std::max(low, s.resizeTextMaxSize);
    const float width = s.generationExtents.x * s.scaleFactor;
    const float height = s.generationExtents.y * s.scaleFactor;
    auto fits = [&](int size) {
        const Block block = BreakLines(Measure(units, font, s, size), font, s, size, WrapWidth(s), s.lineSpacing);
        const bool fitsHeight = height <= 0.0f || block.height <= height + 0.5f;
        // A split word counts as not fitting even if its pieces do, so the search prefers a
        // smaller size with whole words. The half pixel absorbs rounding.
        const bool fitsWidth = width <= 0.0f || (!block.brokeWord && static_cast<float>(block.widest) <= width + 0.5f);
        return fitsHeight && fitsWidth;
    };
    // Below the minimum there is nothing to try, so a text that fits nowhere gets the minimum and
    // overflows or is cut.
    if (!fits(low)) return low;
    int a = low, b = high;
    while (a < b) {
        // Rounding up makes a = mid progress: for 10 and 11 it tries 11, where rounding down would
        // try 10 forever. From 10..40 the probes start at 25, then 33 if that fits.
        const int mid = (a + b + 1) / 2;
        if (fits(mid)) a = mid;
        else b = mid - 1;
    }
    return a;
}

// The share of the free room placed before the content, for a column from the left or a row from
// the top.
float AlignFactor(int index) { return index == 0 ? 0.0f : index == 1 ? 0.5f : 1.0f; }

}  // namespace

// SECTION output

bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings) {
    Font* font = settings.font;
    const std::uint32_t generation = font ? font->atlas().generation() : 0;
    // Unchanged input keeps the previous output. The atlas generation is part of the key because
    // the stored vertices hold texture coordinates into that atlas.
    if (m_valid && text == m_lastText && settings == m_lastSettings && generation == m_lastAtlasGeneration) return font != nullptr;

    // Emptied before the font check, so a call without a font leaves no old quads behind.
    m_verts.clear();
    m_characters.clear();
    m_lines.clear();
    m_visibleCount = 0;
    m_extents = {};
    m_fontSizeUsed = settings.fontSize;
    if (!font) {
        m_valid = false;
        return false;
    }

    const std::vector<StyledUnit> units = RichText::Parse(text, settings.richText);
    if (settings.resizeTextForBestFit) m_fontSizeUsed = BestFitSize(units, *font, settings);
    const std::vector<Measured> measured = Measure(units, *font, settings, m_fontSizeUsed);
    const Block block = BreakLines(measured, *font, settings, m_fontSizeUsed, WrapWidth(settings), settings.lineSpacing);

    const float rectWidth = settings.generationExtents.x * settings.scaleFactor;
    const float rectHeight = settings.generationExtents.y * settings.scaleFactor;
    // The origin is the pivot: with pivot 0.5 a width of 200 starts at -100.
    const float rectLeft = -settings.pivot.x * rectWidth;
    const float rectTop = (1.0f - settings.pivot.y) * rectHeight;

    // Lines whose box ends below the rectangle's bottom are cut, with everything after them.
    std::size_t kept = block.lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && rectHeight > 0.0f) {
        // Tested as if the block began at the rectangle's top, whatever the alignment. For a
        // height of 50, lines of 20 with tops 0, -20 and -40 end at -20, -40 and -60, so two are
        // kept.
        kept = 0;
        while (kept < block.lines.size() &&
               block.lines[kept].top - static_cast<float>(block.lines[kept].lineHeight) >= -rectHeight - 0.5f)
            ++kept;
    }
    m_visibleCount = kept < block.lines.size() ? block.lines[kept].start : static_cast<int>(units.size());

    // Glyphs first: rendering them may grow the atlas, which moves every uv.
    std::vector<Font::Glyph> glyphs(measured.size());
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const Measured& m = measured[i];
        // Spaces, line breaks, tags and cut units ask for no glyph, so they take no atlas room.
        if (!m.empty && !m.space && static_cast<int>(i) < m_visibleCount)
            glyphs[i] = font->RequestCharacter(m.styled.codePoint, m.pixelSize, m.style);
    }

    // For example MiddleRight is 5: column 2, row 1.
    const int column = static_cast<int>(settings.textAnchor) % 3;
    const int row = static_cast<int>(settings.textAnchor) / 3;

    // The block's vertical place: by line boxes, or by the ink of the first and last kept lines.
    float blockTop = 0.0f, blockBottom = 0.0f;
    if (kept > 0) blockBottom = block.lines[kept - 1].top - static_cast<float>(block.lines[kept - 1].lineHeight);
    if (settings.alignByGeometry && kept > 0) {
        float inkTop = -1e30f, inkBottom = 1e30f;
        // With a single kept line both entries are 0 and it is scanned twice, which does not alter
        // the maximum or minimum.
        for (std::size_t l : {std::size_t{0}, kept - 1}) {
            const Line& line = block.lines[l];
            const float baseline = std::round(line.top - static_cast<float>(line.ascent));
            for (int i = line.start; i < line.end; ++i) {
                const Measured& m = measured[static_cast<std::size_t>(i)];
                if (m.empty || m.space) continue;
                if (l == 0) inkTop = std::max(inkTop, baseline + static_cast<float>(m.metrics.maxY));
                if (l == kept - 1) inkBottom = std::min(inkBottom, baseline + static_cast<float>(m.metrics.minY));
            }
        }
        // The starting values fail this test until both ends have found ink, so the line boxes
        // stay in use when the first or last line holds only spaces.
        if (inkTop > inkBottom) {
            blockTop = inkTop;
            blockBottom = inkBottom;
        }
    }
    // Y of the block's top, rounded to a whole pixel. A box of 40 centred in a height of 100 with
    // rectTop 50 gives 50 - 0.5 * 60 = 20.
    const float blockY = std::round(rectTop - AlignFactor(row) * (rectHeight - (blockTop - blockBottom)) - blockTop);

    const Color32 baseColor(settings.color);
    const GlyphAtlas& atlas = font->atlas();
    m_verts.reserve(units.size() * 4);
    m_characters.reserve(units.size());
    float extentLeft = 1e30f, extentRight = -1e30f;
    // Cut lines are walked too, so that each unit keeps its character entry and its four vertices:
    // unit i owns vertices 4i to 4i + 3.
    for (std::size_t l = 0; l < block.lines.size(); ++l) {
        const Line& line = block.lines[l];
        float inkLeft = 0.0f, inkWidth = static_cast<float>(line.width);
        if (settings.alignByGeometry) {
            float pen = 0.0f, lo = 1e30f, hi = -1e30f;
            for (int i = line.start; i < line.end; ++i) {
                const Measured& m = measured[static_cast<std::size_t>(i)];
                if (!m.empty && !m.space) {
                    lo = std::min(lo, pen + static_cast<float>(m.metrics.minX));
                    hi = std::max(hi, pen + static_cast<float>(m.metrics.maxX));
                }
                pen += static_cast<float>(m.metrics.advance);
            }
            // A line without ink keeps its advance width, which also keeps the 1e30 starting
            // values out of the position.
            if (lo < hi) inkLeft = lo, inkWidth = hi - lo;
        }
        // Taking inkLeft off puts the ink, not the pen, at the aligned edge.
        float penX = std::round(rectLeft + AlignFactor(column) * (rectWidth - inkWidth) - inkLeft);
        const float lineTop = blockY + line.top;
        const float baseline = blockY + std::round(line.top - static_cast<float>(line.ascent));
        if (l < kept) {
            extentLeft = std::min(extentLeft, penX + inkLeft);
            extentRight = std::max(extentRight, penX + inkLeft + inkWidth);
            UILineInfo info;
            info.startCharIdx = line.start;
            info.height = line.lineHeight;
            info.topY = lineTop;
            // The extra gap that spacing adds above this line: a previous height of 20 at 1.5
            // gives 10.
            info.leading = l == 0 ? 0.0f : static_cast<float>(block.lines[l - 1].lineHeight) * (settings.lineSpacing - 1.0f);
            m_lines.push_back(info);
        }
        for (int i = line.start; i < line.end; ++i) {
            const Measured& m = measured[static_cast<std::size_t>(i)];
            const Font::Glyph& g = glyphs[static_cast<std::size_t>(i)];
            m_characters.push_back({{penX, lineTop}, static_cast<float>(m.metrics.advance)});
            Color32 color = baseColor;
            if (m.styled.color) {
                const Color& c = *m.styled.color;
                // Markup replaces the colour, but its alpha is multiplied by the text's, so fading
                // the text fades coloured words as well.
                color = Color32(Color(c.r, c.g, c.b, c.a * settings.color.a));
            }
            UIVertex v = UIVertex::simpleVert;
            v.color = color;
            if (g.atlasIndex >= 0) {
                const Vector4 uv = atlas.UvRect(g.atlasIndex);
                const float x0 = penX + static_cast<float>(g.left), x1 = x0 + static_cast<float>(g.width);
                const float y0 = baseline + static_cast<float>(g.top), y1 = y0 - static_cast<float>(g.height);
                // Clockwise from the top left. Y points up, so the top edge y0 pairs with uv.w and
                // the bottom edge y1 with uv.y.
                const float corners[4][4] = {{x0, y0, uv.x, uv.w}, {x1, y0, uv.z, uv.w}, {x1, y1, uv.z, uv.y}, {x0, y1, uv.x, uv.y}};
                for (const auto& c : corners) {
                    v.position = {c[0], c[1], 0.0f};
                    v.uv0 = {c[2], c[3], 0.0f, 0.0f};
                    m_verts.push_back(v);
                }
            } else {
                // Four vertices on one point draw nothing but hold the unit's place in the vertex
                // list.
                v.position = {penX, baseline, 0.0f};
                for (int k = 0; k < 4; ++k) m_verts.push_back(v);
            }
            penX += static_cast<float>(m.metrics.advance);
        }
    }
    // With no line kept, the extents still hold their starting values and must not be used.
    if (kept > 0) m_extents = Rect::MinMaxRect(extentLeft, blockY + blockBottom, extentRight, blockY + blockTop);

    m_valid = true;
    m_lastText = text;
    m_lastSettings = settings;
    // Read again here, because requesting glyphs may have raised the generation since the top of
    // the method; the older number would make the next call rebuild for nothing.
    m_lastAtlasGeneration = font->atlas().generation();
    return true;
}

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0.0f;
    const std::vector<StyledUnit> units = RichText::Parse(text, settings.richText);
    // A maximum width of 0 turns wrapping off. The plain fontSize is used, so best fit has no
    // influence on the wanted size, and the cached mesh output is left untouched.
    const Block block = BreakLines(Measure(units, *settings.font, settings, settings.fontSize), *settings.font, settings,
                                   settings.fontSize, 0.0f, settings.lineSpacing);
    return static_cast<float>(block.widest);
}

float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0.0f;
    const std::vector<StyledUnit> units = RichText::Parse(text, settings.richText);
    // Wraps as Populate does, but cuts no lines, so the height covers the whole text.
    const Block block = BreakLines(Measure(units, *settings.font, settings, settings.fontSize), *settings.font, settings,
                                   settings.fontSize, WrapWidth(settings), settings.lineSpacing);
    return block.height;
}

}  // namespace Engine
