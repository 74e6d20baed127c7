/*
 * Keeps glyph bitmaps and copies their pixels into one texture that starts small and doubles on
 * demand. Add tries Place on the current shelves and draws just the new glyph; when that fails,
 * Grow resizes and Repack lays out every stored bitmap afresh. Indices stay valid through this,
 * while rectangles and uvs do not.
 */
#include "Engine/UI/GlyphAtlas.h"

#include "Engine/Core/Debug.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {
namespace {

// One empty pixel around every glyph, so bilinear sampling never reads a neighbour.
constexpr int padding = 1;
// White even where transparent, so filtering at a glyph's edge blends only alpha and brings in no
// dark fringe.
constexpr Color32 empty{255, 255, 255, 0};

}  // namespace

GlyphAtlas::GlyphAtlas() : m_texture(std::make_unique<Texture2D>(initialSize, initialSize)) {
    m_texture->name = "GlyphAtlas";
    m_texture->Fill(empty);
    m_texture->Apply();
}

// Defined here because unique_ptr needs the complete Texture2D to delete it.
GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::Add(const GlyphBitmap& glyph) {
    if (glyph.width <= 0 || glyph.height <= 0) return -1;
    Packed packed{glyph, {0, 0, glyph.width, glyph.height}};
    if (Place(packed)) {
        Blit(packed);
        m_glyphs.push_back(std::move(packed));
        m_texture->Apply();
        return glyphCount() - 1;
    }
    const int width = m_texture->width();
    const int height = m_texture->height();
    // Stored before growing so that Repack places and draws it with the rest; taken out again on
    // failure.
    m_glyphs.push_back(std::move(packed));
    const bool fits = glyph.width + 2 * padding <= maxSize && glyph.height + 2 * padding <= maxSize && Grow();
    if (!fits) {
        m_glyphs.pop_back();
        // A failed Grow leaves the texture enlarged and the shelves partly filled. Packing the
        // remaining glyphs in the same order at the old size gives back their old places, though
        // generation() still rises.
        if (m_texture->width() != width || m_texture->height() != height) {
            m_texture->Resize(width, height);
            Repack();
        }
        Debug::LogError("GlyphAtlas: a " + std::to_string(glyph.width) + "x" + std::to_string(glyph.height) +
                        " glyph does not fit in " + std::to_string(maxSize) + "x" + std::to_string(maxSize));
        return -1;
    }
    m_texture->Apply();
    return glyphCount() - 1;
}

RectInt GlyphAtlas::PixelRect(int index) const {
    if (index < 0 || index >= glyphCount()) return {};
    return m_glyphs[static_cast<std::size_t>(index)].rect;
}

Vector4 GlyphAtlas::UvRect(int index) const {
    const RectInt r = PixelRect(index);
    const float w = static_cast<float>(m_texture->width());
    const float h = static_cast<float>(m_texture->height());
    // Flips y: at height 256, a glyph 12 high at y 1 spans v from 1 - 13/256 to 1 - 1/256.
    return {r.x / w, 1.0f - (r.y + r.height) / h, (r.x + r.width) / w, 1.0f - r.y / h};
}

bool GlyphAtlas::Place(Packed& glyph) {
    const int w = glyph.bitmap.width + padding;
    const int h = glyph.bitmap.height + padding;
    const int width = m_texture->width();
    // A shelf much taller than the glyph would waste its height; such glyphs open their own.
    for (Shelf& shelf : m_shelves) {
        // h includes the gap: a glyph 20 high has h 21 and takes shelves 21 to 33 high (21 + 10 +
        // 2).
        if (shelf.height >= h && shelf.height <= h + h / 2 + 2 && shelf.used + w <= width) {
            glyph.rect = {shelf.used, shelf.y, glyph.bitmap.width, glyph.bitmap.height};
            shelf.used += w;
            return true;
        }
    }
    const int top = m_shelves.empty() ? padding : m_shelves.back().y + m_shelves.back().height;
    if (top + h > m_texture->height() || padding + w > width) return false;
    m_shelves.push_back({top, h, padding + w});
    glyph.rect = {padding, top, glyph.bitmap.width, glyph.bitmap.height};
    return true;
}

void GlyphAtlas::Blit(const Packed& glyph) {
    std::vector<Color32>& rows = m_texture->deviceRowsForWriting();
    const int width = m_texture->width();
    for (int y = 0; y < glyph.rect.height; ++y)
        for (int x = 0; x < glyph.rect.width; ++x) {
            const std::uint8_t a = glyph.bitmap.coverage[static_cast<std::size_t>(y) * glyph.rect.width + x];
            rows[static_cast<std::size_t>(glyph.rect.y + y) * width + glyph.rect.x + x] = {255, 255, 255, a};
        }
}

// Finds all places before clearing pixels. On false, shelves and rects are partly rewritten, so
// the caller must pack again at another size.
bool GlyphAtlas::Repack() {
    m_shelves.clear();
    for (Packed& glyph : m_glyphs)
        if (!Place(glyph)) return false;
    m_texture->Fill(empty);
    for (const Packed& glyph : m_glyphs) Blit(glyph);
    ++m_generation;
    return true;
}

bool GlyphAtlas::Grow() {
    int width = m_texture->width();
    int height = m_texture->height();
    while (width < maxSize || height < maxSize) {
        // From 256x256 this gives 256x512, then 512x512, and so on.
        if (height <= width && height < maxSize) height *= 2;
        else width *= 2;
        m_texture->Resize(width, height);
        if (Repack()) return true;
    }
    return false;
}

}  // namespace Engine
