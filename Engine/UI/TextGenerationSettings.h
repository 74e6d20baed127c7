#pragma once
// TextGenerationSettings: everything TextGenerator needs besides the string.
//
// Sizes are in the text's own units: fontSize, the rich-text <size=N> values and generationExtents
// (the rectangle's size) are multiplied by scaleFactor (the canvas's pixels per unit) before
// glyphs are chosen, and the generator's output is in those scaled pixels, relative to the
// rectangle's pivot. A Text divides the output by scaleFactor again.

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/FontStyle.h"
#include "Engine/UI/TextAnchor.h"
#include "Engine/UI/WrapModes.h"

namespace Engine {

class Font;

struct TextGenerationSettings {
    /// nullptr generates nothing.
    Font* font = nullptr;
    Color color = Color::white();
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    float scaleFactor = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    /// Aligns the glyphs' ink instead of their advance boxes and line boxes.
    bool alignByGeometry = false;
    /// Takes the largest size in [resizeTextMinSize, resizeTextMaxSize] at which the text fits.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    /// The rectangle's size; a zero width never wraps and a zero height never truncates.
    Vector2 generationExtents{0.0f, 0.0f};
    /// The rectangle's pivot (0..1): the origin of the output.
    Vector2 pivot{0.5f, 0.5f};

    bool operator==(const TextGenerationSettings& other) const = default;
};

}  // namespace Engine
