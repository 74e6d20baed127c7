#pragma once
// GlyphAtlas: glyph coverage bitmaps packed into one texture, white with the coverage in alpha.
//
// Glyphs go onto shelves (rows of the height of their tallest glyph), one pixel apart. When a glyph
// no longer fits, the texture doubles (height first, then width, up to maxSize) and every glyph is
// packed again in the order it was added, so places and uvs change: generation() then grows and
// callers that keep uvs must ask again. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Platform/Font/FontFace.h"

namespace Engine {

class Texture2D;

class GlyphAtlas {
public:
    static constexpr int initialSize = 256;
    static constexpr int maxSize = 4096;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Packs a glyph and returns its index; -1 for a glyph without ink, and -1 with an error line
    /// when it cannot fit even at maxSize. Applies the texture, so devices see it at once.
    int Add(const GlyphBitmap& glyph);
    /// The glyph's pixels in the texture, x from the left, y from the top (device rows).
    RectInt PixelRect(int index) const;
    /// The glyph's uv rectangle: (uMin, vMin, uMax, vMax) with v up from the texture's bottom.
    Vector4 UvRect(int index) const;
    int glyphCount() const { return static_cast<int>(m_glyphs.size()); }

    Texture2D* texture() const { return m_texture.get(); }
    /// Grows by one each time the glyphs are packed again.
    std::uint32_t generation() const { return m_generation; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Packed {
        GlyphBitmap bitmap;
        RectInt rect;
    };

    bool Place(Packed& glyph);
    void Blit(const Packed& glyph);
    /// Places and draws every glyph again at the texture's size; false when they do not fit.
    bool Repack();
    /// Doubles the texture until every glyph fits; false when maxSize is not enough.
    bool Grow();

    std::unique_ptr<Texture2D> m_texture;
    std::vector<Shelf> m_shelves;
    std::vector<Packed> m_glyphs;
    std::uint32_t m_generation = 0;
};

}  // namespace Engine
