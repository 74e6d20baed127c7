#pragma once
// MonospaceFontFace: the built-in stand-in used when no font file opens. Every character but
// spaces and control characters is an outlined box; all share one advance. At pixel size s:
// advance = round(0.6 s), ascent = round(0.8 s), descent = s - ascent, line height = s; the box
// spans x 1 .. advance - 1 and y 0 .. round(0.7 s) from the pen. Pure; any thread.

#include "Engine/Platform/Font/FontFace.h"

namespace Engine {

class MonospaceFontFace : public FontFace {
public:
    bool isFallback() const override { return true; }
    FontLineMetrics LineMetrics(int pixelSize) override;
    GlyphMetrics Metrics(char32_t codePoint, int pixelSize) override;
    GlyphBitmap Render(char32_t codePoint, int pixelSize) override;

    static int Advance(int pixelSize);
};

}  // namespace Engine
