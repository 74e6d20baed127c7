/*
 * Registers the seven tint settings with the reflector under their member names, so that code
 * working through the reflector reads and writes the same fields that plain code sets directly.
 */
#include "Engine/UI/ColorBlock.h"

#include "Engine/Core/Reflector.h"

namespace Engine {

void ColorBlock::Reflect(Reflector<ColorBlock>& r) {
    r.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

}  // namespace Engine
