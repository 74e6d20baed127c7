/*
 * Turns a regular font file and a wanted style into a face, preferring a real styled file over a
 * synthetic style. Open tries the names from StyledFiles in order and falls back to the regular
 * file with the style flags passed on.
 */
#include "Engine/Platform/Font/FontDevice.h"

#include <filesystem>
#include <vector>

#include "Engine/Platform/Font/MonospaceFontFace.h"
#include "Engine/Platform/Font/TtfFontFace.h"

namespace Engine {
namespace {

/// The file names a family gives that style, beside the regular file.
std::vector<std::string> StyledFiles(const std::string& regularFile, bool bold, bool italic) {
    if (!bold && !italic) return {};
    const std::filesystem::path path(regularFile);
    // With bold, /f/Sans.ttf gives the stem /f/Sans and so /f/Sans-Bold.ttf.
    const std::string stem = (path.parent_path() / path.stem()).string();
    const std::string ext = path.extension().string();
    if (bold && italic) return {stem + "-BoldOblique" + ext, stem + "-BoldItalic" + ext};
    if (bold) return {stem + "-Bold" + ext};
    return {stem + "-Oblique" + ext, stem + "-Italic" + ext};
}

}  // namespace

std::unique_ptr<FontFace> FontDevice::Open(const std::string& regularFile, bool bold, bool italic) {
    if (regularFile.empty()) return nullptr;
    for (const std::string& styled : StyledFiles(regularFile, bold, italic)) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(styled, ec)) continue;
        // The file already carries the style, so asking for it again would embolden or slant
        // twice. One that does not load gives way to the next name.
        if (auto face = TtfFontFace::Open(styled, false, false)) return face;
    }
    return TtfFontFace::Open(regularFile, bold, italic);
}

std::unique_ptr<FontFace> FontDevice::Monospace() { return std::make_unique<MonospaceFontFace>(); }

}  // namespace Engine
