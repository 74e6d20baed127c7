#pragma once
// FontDevice: opens font faces from TrueType files, or makes the built-in monospace stand-in.
//
// The styled faces of a font are files beside the regular one, named as font families install
// them: "DejaVuSans.ttf" has "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf" (or "-Italic") and
// "DejaVuSans-BoldOblique.ttf" (or "-BoldItalic"). When a styled file is missing, the regular face
// is emboldened or slanted instead. Main thread only.

#include <memory>
#include <string>

#include "Engine/Platform/Font/FontFace.h"

namespace Engine {

class FontDevice {
public:
    /// The face of `regularFile` in that style; nullptr (nothing logged) when no file opens.
    static std::unique_ptr<FontFace> Open(const std::string& regularFile, bool bold, bool italic);
    /// The stand-in: every glyph `advance` wide (about 0.6 em), drawn as an outlined box; spaces and
    /// control characters have no ink. Never fails.
    static std::unique_ptr<FontFace> Monospace();
};

}  // namespace Engine
