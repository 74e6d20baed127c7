#pragma once
// Font: a typeface asset ("Engine.Font") that measures glyphs and keeps them in one glyph atlas.
//
// A font is a TrueType file: Resources loads "<path>.ttf" under Assets/Resources/ as a Font, and
// Font::GetDefault() is DejaVu Sans from the system's fonts. Its faces (one per FontStyle) open on
// first use. When the regular file does not open, one warning names it and every style is drawn
// with the built-in monospace face (isFallback()), so a missing font never stops text.
//
// Every size and style of a font shares one atlas texture, so a rich text with bold, italic and
// sized runs is still one graphic with one texture. RequestCharacters renders glyphs into it;
// when the atlas packs itself again (it grew), textureRebuilt fires and texts using the font must
// rebuild their meshes. Main thread only.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "Engine/Core/Event.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Platform/Font/FontFace.h"
#include "Engine/Scene/Asset.h"
#include "Engine/UI/FontStyle.h"
#include "Engine/UI/GlyphAtlas.h"

namespace Engine {

class Texture2D;

class Font : public Asset {
    ENGINE_TYPE(Font, "Engine.Font", Asset)
public:
    /// A font without a file: drawn with the monospace face (its warning comes on first use).
    Font() = default;
    explicit Font(std::string regularFile);
    ~Font() override;

    /// The regular face's file.
    const std::string& file() const { return m_file; }
    /// True when the regular file did not open and the monospace face draws every style.
    bool isFallback();

    FontLineMetrics LineMetrics(int pixelSize, FontStyle style);
    GlyphMetrics GetGlyphMetrics(char32_t codePoint, int pixelSize, FontStyle style);

    /// Where a rendered glyph is: its atlas index (-1: no ink) and its bitmap's offset from the pen.
    struct Glyph {
        int atlasIndex = -1;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    /// The glyph, rendered into the atlas on its first request. Sizes below 1 count as 1.
    Glyph RequestCharacter(char32_t codePoint, int pixelSize, FontStyle style);

    const GlyphAtlas& atlas() const { return m_atlas; }
    /// The atlas texture every text of this font draws with.
    Texture2D* texture() const { return m_atlas.texture(); }

    /// Fired with the font when its atlas packed its glyphs again: earlier uvs are stale.
    static inline Event<Font*> textureRebuilt;

    /// DejaVu Sans ("DejaVuSans"), created on first use and kept for the whole run.
    static Font* GetDefault();
    /// The file GetDefault() opens.
    static const char* defaultFontFile();

    /// The Resources loader of ".ttf" files: a Font of that file. Warns (and falls back) on first use
    /// when the file does not open.
    static std::unique_ptr<Object> Load(const std::filesystem::path& file, const std::string& path);

    static void Reflect(Reflector<Font>& r);

private:
    FontFace& Face(FontStyle style);

    std::string m_file;
    std::array<std::unique_ptr<FontFace>, 4> m_faces;
    bool m_opened = false;
    bool m_fallback = false;
    using Key = std::tuple<char32_t, int, int>;
    std::map<Key, GlyphMetrics> m_metrics;
    std::map<Key, Glyph> m_glyphs;
    GlyphAtlas m_atlas;
};

}  // namespace Engine
