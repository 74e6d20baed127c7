#pragma once
// TtfFontFace: a FontFace read from a TrueType file by SDL_ttf. Main thread only.

#include <memory>
#include <string>

#include "Engine/Platform/Font/FontFace.h"

struct _TTF_Font;

namespace Engine {

class TtfFontFace : public FontFace {
public:
    /// nullptr when the file does not open. `synthetic` bits (bold, italic) are drawn by SDL_ttf.
    static std::unique_ptr<TtfFontFace> Open(const std::string& file, bool syntheticBold, bool syntheticItalic);
    ~TtfFontFace() override;

    bool isFallback() const override { return false; }
    FontLineMetrics LineMetrics(int pixelSize) override;
    GlyphMetrics Metrics(char32_t codePoint, int pixelSize) override;
    GlyphBitmap Render(char32_t codePoint, int pixelSize) override;

private:
    explicit TtfFontFace(_TTF_Font* font) : m_font(font) {}
    void UseSize(int pixelSize);

    _TTF_Font* m_font;
    int m_size = 0;
};

}  // namespace Engine
