#pragma once
// CanvasScaler: sets the scale factor of the root canvas on its object from the screen.
//
//   ConstantPixelSize     scaleFactor as set.
//   ScaleWithScreenSize   from referenceResolution: MatchWidthOrHeight blends log2(width ratio)
//                         and log2(height ratio) by matchWidthOrHeight (0 width, 1 height) and takes
//                         2 to that power; Expand takes the smaller ratio, Shrink the larger.
//   ConstantPhysicalSize  screen dpi (fallbackScreenDPI when unknown) over the dots per
//                         physicalUnit (72 per point, 1 per inch, ...); the canvas's
//                         referencePixelsPerUnit becomes referencePixelsPerUnit * that / defaultSpriteDPI.
// It applies on enable, on Screen::resolutionChanged and each frame in Update; disabling it
// returns the canvas to factor 1. It also hands referencePixelsPerUnit to the canvas. Only
// screen-space root canvases are scaled. Main thread only.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class Canvas;

class CanvasScaler : public UIBehaviour {
    ENGINE_TYPE(CanvasScaler, "Engine.CanvasScaler", UIBehaviour)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;

    /// The factor the settings give for a screen of that size and dpi.
    float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;
    /// Applies the factor for the current screen to the canvas now.
    void Handle();

    /// Fields: every setting above.
    static void Reflect(Reflector<CanvasScaler>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Canvas* canvas() const;
    /// Dots per physicalUnit.
    float targetDPI() const;

    EventToken m_resizeToken = 0;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
ENGINE_ENUM_NAMES(Engine::CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
ENGINE_ENUM_NAMES(Engine::CanvasScaler::Unit, Centimeters, Millimeters, Inches, Points, Picas)
