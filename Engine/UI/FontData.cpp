/*
 * Registers the text settings with the reflector. Each string is the name a setting goes by
 * outside the code, so a member can be renamed freely as long as its string stays the same.
 */
#include "Engine/UI/FontData.h"

namespace Engine {

void FontData::Reflect(Reflector<FontData>& r) {
    r.Field("font", &FontData::font)
        .Field("fontSize", &FontData::fontSize)
        .Field("fontStyle", &FontData::fontStyle)
        .Field("bestFit", &FontData::bestFit)
        .Field("minSize", &FontData::minSize)
        .Field("maxSize", &FontData::maxSize)
        .Field("alignment", &FontData::alignment)
        .Field("alignByGeometry", &FontData::alignByGeometry)
        .Field("richText", &FontData::richText)
        .Field("horizontalOverflow", &FontData::horizontalOverflow)
        .Field("verticalOverflow", &FontData::verticalOverflow)
        .Field("lineSpacing", &FontData::lineSpacing);
}

}  // namespace Engine
