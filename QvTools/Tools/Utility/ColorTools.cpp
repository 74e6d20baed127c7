/*
 * Turns colour text into colours and adjusts colours in HSV space. The HSV changes share one path:
 * ToHsv splits the colour, one component is altered, and FromHsv rebuilds it. Hsv has no alpha
 * field, so the input's alpha is lost on the way.
 */
#include "QvTools/Tools/Utility/ColorTools.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Random.h"

namespace QvTool::ColorTools {
namespace {

struct Hsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};

Hsv ToHsv(const Engine::Color& color) {
    Hsv hsv;
    Engine::Color::RGBToHSV(color, hsv.h, hsv.s, hsv.v);
    return hsv;
}

Engine::Color FromHsv(const Hsv& hsv) { return Engine::Color::HSVToRGB(hsv.h, hsv.s, hsv.v, true); }

}  // namespace

Engine::Color GetColor(std::string_view htmlText) {
    std::string text(htmlText);
    if (!text.starts_with('#')) text.insert(0, "#");
    Engine::Color color;
    if (Engine::ColorUtility::TryParseHtmlString(text, color)) return color;
    Engine::Debug::LogError("Don't parse to Color with : " + text);
    return Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

Engine::Color GetColor(std::string_view htmlText, float alpha) { return WithAlpha(GetColor(htmlText), alpha); }

Engine::Color WithAlpha(Engine::Color col, float alpha) {
    col.a = alpha;
    return col;
}

Engine::Color SetSaturationInt(const Engine::Color& color, int value) {
    Hsv hsv = ToHsv(color);
    hsv.s = static_cast<float>(value) / 100.0f;
    return FromHsv(hsv);
}

float GetSaturation(const Engine::Color& color) { return ToHsv(color).s * 255.0f; }

Engine::Color AddSaturation(const Engine::Color& col, float add) {
    Hsv hsv = ToHsv(col);
    hsv.s = Engine::Mathf::Clamp01(hsv.s + add);
    return FromHsv(hsv);
}

Engine::Color AddSaturationInt(const Engine::Color& col, int add) {
    return AddSaturation(col, static_cast<float>(add) / 100.0f);
}

Engine::Color AddHue(const Engine::Color& col, float add) {
    Hsv hsv = ToHsv(col);
    // The hue stops at the end of the range: 0.9 + 0.2 gives 1, not 0.1.
    hsv.h = Engine::Mathf::Clamp01(hsv.h + add);
    return FromHsv(hsv);
}

Engine::Color RandomHue(const Engine::Color& col, float min, float max) {
    Hsv hsv = ToHsv(col);
    // Saturation and value stay, so a grey, with saturation 0, remains grey whatever hue is drawn.
    hsv.h = Engine::Random::Range(min, max);
    return FromHsv(hsv);
}

}  // namespace QvTool::ColorTools
