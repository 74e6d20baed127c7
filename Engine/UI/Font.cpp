/*
 * Measures and renders glyphs through faces opened on demand, remembering results by code point,
 * pixel size and style. Measuring leaves the atlas alone; RequestCharacter also packs the bitmap
 * into it and announces a repack.
 */
#include "Engine/UI/Font.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Font/FontDevice.h"

namespace Engine {

Font::Font(std::string regularFile) : m_file(std::move(regularFile)) {}

Font::~Font() = default;

void Font::Reflect(Reflector<Font>& r) { r.Field("file", &Font::m_file); }

const char* Font::defaultFontFile() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

Font* Font::GetDefault() {
    // Never destroyed: texts hold Refs to it until the very end of the run.
    static Font* font = [] {
        auto* f = new Font(defaultFontFile());
        f->name = "DejaVuSans";
        return f;
    }();
    return font;
}

std::unique_ptr<Object> Font::Load(const std::filesystem::path& file, const std::string& path) {
    auto font = std::make_unique<Font>(file.string());
    // Keeps the part after the last slash. Without a slash, rfind returns npos, and adding 1 wraps
    // to 0, so the whole path is the name.
    font->name = path.substr(path.rfind('/') + 1);
    return font;
}

bool Font::isFallback() {
    // Called for its side effect: m_fallback means nothing until the file has been tried.
    Face(FontStyle::Normal);
    return m_fallback;
}

FontFace& Font::Face(FontStyle style) {
    if (!m_opened) {
        // Records the attempt, not its success, so a file that fails is tried and warned about
        // once.
        m_opened = true;
        m_faces[0] = FontDevice::Open(m_file, false, false);
        if (!m_faces[0]) {
            m_fallback = true;
            m_faces[0] = FontDevice::Monospace();
            const std::string what = m_file.empty() ? "has no font file" : "cannot open '" + m_file + "'";
            Debug::LogWarning("Font '" + name + "' " + what + "; drawing it with the built-in monospace face", this);
        }
    }
    // The style's number is the index, so it must stay within 0 to 3.
    auto& face = m_faces[static_cast<std::size_t>(style)];
    if (!face) {
        const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
        face = m_fallback ? FontDevice::Monospace() : FontDevice::Open(m_file, bold, italic);
        // A single style that fails to open uses monospace without a warning, and isFallback()
        // stays false.
        if (!face) face = FontDevice::Monospace();
    }
    return *face;
}

FontLineMetrics Font::LineMetrics(int pixelSize, FontStyle style) { return Face(style).LineMetrics(std::max(1, pixelSize)); }

GlyphMetrics Font::GetGlyphMetrics(char32_t codePoint, int pixelSize, FontStyle style) {
    // Limited before the key is made, so sizes 0 and 1 share one entry.
    pixelSize = std::max(1, pixelSize);
    const Key key{codePoint, pixelSize, static_cast<int>(style)};
    auto it = m_metrics.find(key);
    if (it == m_metrics.end()) it = m_metrics.emplace(key, Face(style).Metrics(codePoint, pixelSize)).first;
    return it->second;
}

Font::Glyph Font::RequestCharacter(char32_t codePoint, int pixelSize, FontStyle style) {
    pixelSize = std::max(1, pixelSize);
    const Key key{codePoint, pixelSize, static_cast<int>(style)};
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
    const GlyphBitmap bitmap = Face(style).Render(codePoint, pixelSize);
    // Read before Add, which may repack the atlas and change it.
    const std::uint32_t generation = m_atlas.generation();
    Glyph glyph{m_atlas.Add(bitmap), bitmap.left, bitmap.top, bitmap.width, bitmap.height};
    m_glyphs.emplace(key, glyph);
    // Raised after the glyph is stored, so a listener requesting it again gets the stored entry.
    if (m_atlas.generation() != generation) textureRebuilt(this);
    return glyph;
}

}  // namespace Engine
