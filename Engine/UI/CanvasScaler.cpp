/*
 * Works out how many screen pixels one canvas unit covers and gives that to the canvas on the same
 * object. ComputeScaleFactor only calculates, while Handle feeds it the current screen and applies
 * the result. Enabling, a resize and each Update all go through Handle, so a changed setting takes
 * effect at the next Update.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

void CanvasScaler::Reflect(Reflector<CanvasScaler>& r) {
    r.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("physicalUnit", &CanvasScaler::physicalUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI)
        .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
}

float CanvasScaler::targetDPI() const {
    switch (physicalUnit) {
        case Unit::Centimeters: return 2.54f;
        case Unit::Millimeters: return 25.4f;
        case Unit::Inches: return 1.0f;
        case Unit::Points: return 72.0f;
        case Unit::Picas: return 6.0f;
    }
    // Reached only by a value outside the enum, which then counts as points.
    return 72.0f;
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return scaleFactor;
        // At 96 dpi with points this gives 96 / 72, about 1.33 pixels per unit.
        case ScaleMode::ConstantPhysicalSize: return (dpi > 0.0f ? dpi : fallbackScreenDPI) / targetDPI();
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Keeps the divisions and logarithms below to positive numbers.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f) return 1.0f;
    const float w = screenWidth / referenceResolution.x;
    const float h = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space makes a 2x-wide and a 2x-tall screen meet at the same factor.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 1600x600 screen against 800x600 has w = 2 and h = 1; a match of 0.5 gives 2 to the power
    // 0.5, about 1.41, where a plain average would give 1.5.
    return std::exp2(std::log2(w) * (1.0f - match) + std::log2(h) * match);
}

Canvas* CanvasScaler::canvas() const { return GetComponent<Canvas>(); }

void CanvasScaler::Handle() {
    Canvas* c = canvas();
    // Nested and world-space canvases are left alone entirely, including their
    // referencePixelsPerUnit.
    if (!c || !c->isRootCanvas() || c->renderMode == RenderMode::WorldSpace) return;
    const float factor = ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), Screen::dpi());
    // An unchanged factor is skipped because this runs every frame and SetScaleFactor resizes the
    // canvas. A factor of 0 or less leaves the previous one in place.
    if (factor > 0.0f && factor != c->scaleFactor()) c->SetScaleFactor(factor);
    // With the default settings, physical size in points gives 100 * 72 / 96 = 75.
    const float ppu = uiScaleMode == ScaleMode::ConstantPhysicalSize ? referencePixelsPerUnit * targetDPI() / defaultSpriteDPI
                                                                    : referencePixelsPerUnit;
    c->referencePixelsPerUnit = ppu;
}

void CanvasScaler::OnEnable() {
    Handle();
    // Owned by this scaler, so a destroyed one is never called.
    m_resizeToken = Screen::resolutionChanged.Add(static_cast<const Object*>(this), Event<>::Handler([this] {
        if (isActiveAndEnabled()) Handle();
    }));
}

void CanvasScaler::OnDisable() {
    Screen::resolutionChanged.Remove(m_resizeToken);
    m_resizeToken = 0;
    // A nested canvas reports its root's factor, so the root test is needed to leave nested
    // canvases untouched.
    if (Canvas* c = canvas(); c && c->scaleFactor() != 1.0f && c->isRootCanvas()) c->SetScaleFactor(1.0f);
}

void CanvasScaler::Update() { Handle(); }

}  // namespace Engine
