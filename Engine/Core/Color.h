#pragma once
// Colours: Color (float components, 0..1 for displayable colours, above 1 for HDR) and Color32
// (bytes), with conversions, HSV and HTML colour text.
//
// Color equality follows the vectors' rule: equal when the squared length of the difference of the
// four components is below 9.9999994e-11, so colours that round-trip through text or bytes with
// float noise still compare equal, while any visible difference does not. Color32 compares exactly.
// Everything here is pure and may be called from any thread.

#include <cstdint>
#include <string>

#include "Engine/Core/Math.h"

namespace Engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    Color(const Color32& c);

    bool operator==(const Color& o) const;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// The engine's traditional yellow, slightly orange: (1, 0.92, 0.016).
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    /// Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;

    /// Component-wise, `t` clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    /// Hue, saturation and value, each 0..1 (hue 0 = red); a grey has hue and saturation 0. Alpha is
    /// ignored. A value above 1 is kept for HDR colours.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    /// The colour with alpha 1. `h` wraps around; with `hdr` false the result is clamped to 0..1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Color operator/(float f) const { return {r / f, g / f, b / f, a / f}; }
    explicit operator Vector4() const { return {r, g, b, a}; }
};

inline Color operator*(float f, const Color& c) { return c * f; }

/// A colour as four bytes. Converting from Color clamps each component to 0..1 and rounds to the
/// nearest of the 256 steps.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(const Color& c);

    bool operator==(const Color32&) const = default;

    static Color32 Lerp(const Color32& from, const Color32& to, float t);
};

/// HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; a missing
/// alpha is opaque; the short forms repeat each digit) and the common colour names without "#"
/// ("red", "cyan", "blue", "darkblue", "lightblue", "purple", "yellow", "lime", "fuchsia", "white",
/// "silver", "grey", "gray", "black", "orange", "brown", "maroon", "green", "olive", "navy", "teal",
/// "aqua", "magenta"; any case).
namespace ColorUtility {
/// On failure returns false and leaves `color` unchanged.
bool TryParseHtmlString(const std::string& text, Color& color);
/// Six upper-case hex digits, no "#".
std::string ToHtmlStringRGB(const Color& color);
/// Eight upper-case hex digits, no "#".
std::string ToHtmlStringRGBA(const Color& color);
}  // namespace ColorUtility

}  // namespace Engine
