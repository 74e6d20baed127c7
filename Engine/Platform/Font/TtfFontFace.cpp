#include "Engine/Platform/Font/TtfFontFace.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {
namespace {

// SDL_ttf counts its users: every face holds one, so the library closes with the last face.
bool AcquireLibrary() { return TTF_Init() == 0; }

}  // namespace

std::unique_ptr<TtfFontFace> TtfFontFace::Open(const std::string& file, bool syntheticBold, bool syntheticItalic) {
    if (!AcquireLibrary()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
    if (!font) {
        TTF_Quit();
        return nullptr;
    }
    int style = TTF_STYLE_NORMAL;
    if (syntheticBold) style |= TTF_STYLE_BOLD;
    if (syntheticItalic) style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, style);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return std::unique_ptr<TtfFontFace>(new TtfFontFace(font));
}

TtfFontFace::~TtfFontFace() {
    TTF_CloseFont(m_font);
    TTF_Quit();
}

void TtfFontFace::UseSize(int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    if (pixelSize == m_size) return;
    // At SDL_ttf's default 72 dpi a point is a pixel, so the point size is the em size in pixels.
    TTF_SetFontSize(m_font, pixelSize);
    m_size = pixelSize;
}

FontLineMetrics TtfFontFace::LineMetrics(int pixelSize) {
    UseSize(pixelSize);
    return {TTF_FontAscent(m_font), -TTF_FontDescent(m_font), TTF_FontLineSkip(m_font)};
}

GlyphMetrics TtfFontFace::Metrics(char32_t codePoint, int pixelSize) {
    UseSize(pixelSize);
    GlyphMetrics m;
    if (TTF_GlyphMetrics32(m_font, static_cast<Uint32>(codePoint), &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0)
        return {};
    return m;
}

GlyphBitmap TtfFontFace::Render(char32_t codePoint, int pixelSize) {
    UseSize(pixelSize);
    GlyphBitmap glyph;
    const GlyphMetrics m = Metrics(codePoint, pixelSize);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(m_font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;

    // The ink's tight box inside the surface.
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    auto alpha = [&](int x, int y) { return pixels[y * surface->pitch + x * 4 + 3]; };
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        glyph.width = x1 - x0 + 1;
        glyph.height = y1 - y0 + 1;
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = alpha(x0 + x, y0 + y);
        // SDL_ttf puts the pen at x = max(0, -minX) and the baseline at the font's ascent, lower
        // when the glyph rises above the ascent.
        const int penX = std::max(0, -m.minX);
        const int baseline = std::max(TTF_FontAscent(m_font), m.maxY);
        glyph.left = x0 - penX;
        glyph.top = baseline - y0;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace Engine
