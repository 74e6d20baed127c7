/*
 * Computes metrics and pixels of box glyphs from the pixel size alone, without font data. Render
 * takes its box from Metrics and both ask HasInk, so measured and drawn extents agree.
 */
#include "Engine/Platform/Font/MonospaceFontFace.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

int Scaled(int pixelSize, float factor) { return static_cast<int>(std::lround(std::max(1, pixelSize) * factor)); }

bool HasInk(char32_t c) { return c > 0x20 && c != 0x7F && c != 0xA0 && !(c >= 0x80 && c < 0xA0) && c != 0x3000; }

}  // namespace

int MonospaceFontFace::Advance(int pixelSize) { return std::max(1, Scaled(pixelSize, 0.6f)); }

FontLineMetrics MonospaceFontFace::LineMetrics(int pixelSize) {
    const int size = std::max(1, pixelSize);
    const int ascent = Scaled(size, 0.8f);
    // Descent is the remainder, so the two always add up to the line height: size 16 gives 13, 3
    // and 16.
    return {ascent, size - ascent, size};
}

GlyphMetrics MonospaceFontFace::Metrics(char32_t codePoint, int pixelSize) {
    GlyphMetrics m;
    m.advance = Advance(pixelSize);
    if (HasInk(codePoint)) {
        m.minX = 1;
        // At size 1 the advance is 1, and advance - 1 would fall left of minX; the floor of 2
        // keeps the box one pixel wide.
        m.maxX = std::max(2, m.advance - 1);
        m.minY = 0;
        m.maxY = std::max(1, Scaled(pixelSize, 0.7f));
    }
    return m;
}

GlyphBitmap MonospaceFontFace::Render(char32_t codePoint, int pixelSize) {
    GlyphBitmap glyph;
    if (!HasInk(codePoint)) return glyph;
    // At size 16 the advance is 10, so the box is 8 wide (1 to 9) and 11 high.
    const GlyphMetrics m = Metrics(codePoint, pixelSize);
    glyph.width = m.maxX - m.minX;
    glyph.height = m.maxY - m.minY;
    glyph.left = m.minX;
    glyph.top = m.maxY;
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (x == 0 || y == 0 || x == glyph.width - 1 || y == glyph.height - 1)
                glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = 255;
    return glyph;
}

}  // namespace Engine
