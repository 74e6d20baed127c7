#pragma once
// ColorTools: colours from HTML colour text, alpha replacement, and HSV saturation and hue changes.
//
// Every operation that goes through HSV rebuilds the colour with HDR allowed and alpha 1: the
// input's alpha is not kept. Pure functions (GetColor logs, RandomHue draws from the engine's
// shared generator); main thread for RandomHue, any thread for the rest.

#include <string_view>

#include "Engine/Core/Color.h"

namespace QvTool::ColorTools {

/// The colour of an HTML colour text ("#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA"); "#" is put in
/// front when the text does not start with it. Unparsable text logs the error
/// "Don't parse to Color with : " + the text with its "#", and gives (0, 0, 0, 0).
Engine::Color GetColor(std::string_view htmlText);
/// The same with the alpha replaced (also on failure).
Engine::Color GetColor(std::string_view htmlText, float alpha);
Engine::Color WithAlpha(Engine::Color col, float alpha);

/// HSV saturation set to `value` / 100.
Engine::Color SetSaturationInt(const Engine::Color& color, int value);
/// HSV saturation x 255.
float GetSaturation(const Engine::Color& color);
/// Saturation + `add`, clamped to 0..1.
Engine::Color AddSaturation(const Engine::Color& col, float add);
/// AddSaturation by `add` percent.
Engine::Color AddSaturationInt(const Engine::Color& col, int add);
/// Hue + `add`, clamped to 0..1 (not wrapped).
Engine::Color AddHue(const Engine::Color& col, float add);
/// The hue replaced by a uniform draw in [min, max].
Engine::Color RandomHue(const Engine::Color& col, float min = 0.0f, float max = 1.0f);

}  // namespace QvTool::ColorTools
