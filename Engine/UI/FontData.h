#pragma once
// FontData: a text's font settings record, the part of a Text that says how its string is set.
// Authored as a JSON object under the Text's "fontData" key, e.g.
//   {"font": {"asset": "Fonts/Title"}, "fontSize": 24, "alignment": 4, "richText": true}
// (enums as their numbers: alignment 0..8 in TextAnchor order, fontStyle 0..3). A record made in code
// or loaded without "font" uses Font::GetDefault(). Pure data; main thread only (the font is an asset).

#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/FontStyle.h"
#include "Engine/UI/TextAnchor.h"
#include "Engine/UI/WrapModes.h"

namespace Engine {

struct FontData {
    Ref<Font> font = Font::GetDefault();
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;

    bool operator==(const FontData& other) const = default;

    /// Fields "font", "fontSize", "fontStyle", "bestFit", "minSize", "maxSize", "alignment",
    /// "alignByGeometry", "richText", "horizontalOverflow", "verticalOverflow", "lineSpacing".
    static void Reflect(Reflector<FontData>& r);
};

}  // namespace Engine
