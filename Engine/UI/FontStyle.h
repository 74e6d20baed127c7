#pragma once
// The face of a font a text is drawn with. Bold and italic pick the font's bold or oblique file
// when it has one, else the regular face is emboldened or slanted by the glyph rasteriser.

#include "Engine/Core/EnumTraits.h"

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::FontStyle, Normal, Bold, Italic, BoldAndItalic)
