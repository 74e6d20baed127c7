#pragma once
// ColorBlock: the tints a colour-tint selectable gives its target graphic in each state.
//
// The tint is the state's colour times colorMultiplier; the change fades over fadeDuration
// seconds of unscaled time (0: at once). Plain data; main thread only.

#include "Engine/Core/Color.h"

namespace Engine {

template <class T>
class Reflector;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }

    bool operator==(const ColorBlock&) const = default;

    /// Fields named as the members.
    static void Reflect(Reflector<ColorBlock>& r);
};

}  // namespace Engine
