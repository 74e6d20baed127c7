#pragma once
// FontFace: one face of a font (regular, bold, oblique...) that measures and rasterises glyphs at
// any pixel size. Sizes are pixels per em; all distances are whole pixels, y up from the baseline.
// A face answers for every code point: one it lacks is measured and drawn as its missing-glyph box.
// Main thread only (faces keep a current size).

#include <cstdint>
#include <vector>

namespace Engine {

struct FontLineMetrics {
    int ascent = 0;      ///< baseline to the top of the tallest glyphs
    int descent = 0;     ///< baseline to the bottom of the lowest glyphs, as a positive distance
    int lineHeight = 0;  ///< baseline to baseline of two lines
};

/// A glyph's ink box relative to the pen on the baseline, and how far it moves the pen.
struct GlyphMetrics {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
};

/// A glyph's coverage, 0..255, rows from the top down; (left, top) is its top-left pixel corner
/// relative to the pen on the baseline. A glyph without ink (a space) has width or height 0.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class FontFace {
public:
    virtual ~FontFace() = default;

    /// True for the built-in monospace stand-in.
    virtual bool isFallback() const = 0;
    virtual FontLineMetrics LineMetrics(int pixelSize) = 0;
    virtual GlyphMetrics Metrics(char32_t codePoint, int pixelSize) = 0;
    virtual GlyphBitmap Render(char32_t codePoint, int pixelSize) = 0;
};

}  // namespace Engine
