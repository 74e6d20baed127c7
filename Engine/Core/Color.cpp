/*
 * Converts colours between float components, bytes, HSV and HTML text. Text is parsed into bytes
 * first, either from hex digits or from a table of names, and then widened to floats; formatting
 * goes the other way, through Color32, so values outside 0..1 are clamped in the output. The
 * functions share no mutable state.
 */
#include "Engine/Core/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "Engine/Core/Mathf.h"

namespace Engine {
namespace {

// Clamping comes first, since casting an out-of-range float to a byte is undefined. For example
// 0.2 gives 51 and 1.7 gives 255.
std::uint8_t ToByte(float component) { return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(component) * 255.0f)); }

// Returns 0 to 15, or -1 for a character that isn't a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the digits without "#". The colour is written only after every digit has parsed, so a
// failure leaves it untouched.
bool ParseHex(std::string_view digits, Color& color) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) return false;
    // Alpha starts opaque and is overwritten only when a fourth component is present.
    std::array<std::uint8_t, 4> bytes = {0, 0, 0, 255};
    const std::size_t count = shortForm ? digits.size() : digits.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // The short form reads the same digit twice: "8" becomes 8 * 16 + 8 = 136, and "F" becomes
        // 255.
        int high = HexDigit(digits[shortForm ? i : 2 * i]);
        int low = HexDigit(digits[shortForm ? i : 2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    color = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

struct NamedColor {
    std::string_view name;
    Color32 value;
};

constexpr NamedColor kNamedColors[] = {
    {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},     {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},       {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},  {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},   {"black", {0, 0, 0, 255}},        {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},    {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},    {"navy", {0, 0, 128, 255}},       {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},     {"magenta", {255, 0, 255, 255}},
};

// Sizes are compared first because std::equal reads as many characters of b as a has. The casts
// matter too: std::tolower is undefined for negative char values other than EOF.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

bool Color::operator==(const Color& o) const { return Vector4(*this) == Vector4(o); }

float Color::maxColorComponent() const { return std::max({r, g, b}); }

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
Color Color::LerpUnclamped(const Color& from, const Color& to, float t) { return from + (to - from) * t; }

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float max = rgb.maxColorComponent();
    const float min = std::min({rgb.r, rgb.g, rgb.b});
    const float delta = max - min;
    v = max;
    // Greys and black leave here, which also keeps the divisions below from dividing by zero.
    if (delta <= 0.0f || max <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / max;
    // Position on the six-part hue circle: red is centred on 0, green on 2 and blue on 4, shifted
    // by up to 1 either way by the other two components.
    float sector;
    if (rgb.r == max) sector = (rgb.g - rgb.b) / delta;
    else if (rgb.g == max) sector = 2.0f + (rgb.b - rgb.r) / delta;
    else sector = 4.0f + (rgb.r - rgb.g) / delta;
    // Reds leaning to blue give a negative sector, which wraps: (1, 0, 0.5) gives -0.5, so the hue
    // is about 0.917.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
    if (h >= 1.0f) h = 0.0f;
}

// The whole part of the sector picks which components get v and p, and the fraction f blends the
// remaining one through q or t. For h = 0.5, s = v = 1 the sector is 3 and f is 0, giving (0, 1,
// 1), cyan.
Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Should the sector reach 6, index 5 with f = 1 makes q equal to p, which is the same red as
    // sector 0.
    const int index = std::min(static_cast<int>(sector), 5);
    const float f = sector - index;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (index) {
        case 0: c = {v, t, p}; break;
        case 1: c = {q, v, p}; break;
        case 2: c = {p, v, t}; break;
        case 3: c = {p, q, v}; break;
        case 4: c = {t, p, v}; break;
        default: c = {v, p, q}; break;
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
    return c;
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
    t = Mathf::Clamp01(t);
    // The byte difference is a signed int, so fading downwards works. The cast truncates, unlike
    // ToByte: halfway from 0 to 255 is 127.
    auto mix = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x + (y - x) * t); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

bool ColorUtility::TryParseHtmlString(const std::string& text, Color& color) {
    std::string_view view(text);
    // Text starting with "#" is judged as hex alone and never looked up as a name.
    if (!view.empty() && view.front() == '#') return ParseHex(view.substr(1), color);
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(view, named.name)) {
            color = named.value;
            return true;
        }
    }
    return false;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    Color32 c(color);
    // Six digits and the terminating zero.
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    Color32 c(color);
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

}  // namespace Engine
