#pragma once
// Canvas: the root of an interface tree, and how it reaches the screen.
//
// Render modes:
//   ScreenSpaceOverlay  drawn over every camera. Its RectTransform is the screen rect divided by
//                       scaleFactor(), centred at (width/2, height/2, 0) in pixels with scale
//                       scaleFactor(), so one world unit is one screen pixel. It follows
//                       Screen::resolutionChanged and SetScaleFactor at once.
//   ScreenSpaceCamera   drawn by worldCamera after its sprites, on a plane planeDistance in front
//                       of it, sized to the camera's pixel rect / scaleFactor(); without a
//                       worldCamera it is drawn as an overlay.
//   WorldSpace          a rect in the world, drawn by every camera (or only worldCamera when set).
// Only a root canvas (the topmost active, enabled one) places itself; a nested canvas is part of
// its root's tree and draws in hierarchy order with it, unless overrideSorting gives it its own
// sortingOrder among the canvases of the same camera (or the overlays).
//
// Draw order: canvases by sortingOrder (ties: the order they were enabled), inside a canvas the
// hierarchy order (parents before children, siblings in sibling order). Main thread only.

#include <cstdint>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
    ENGINE_TYPE(Canvas, "Engine.Canvas", Behaviour)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of a ScreenSpaceCamera canvas (and the event camera of a WorldSpace one).
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    /// A nested canvas with this set sorts by its own sortingOrder instead of drawing inline.
    bool overrideSorting = false;
    /// Snaps graphic rects to whole pixels (screen-space canvases).
    bool pixelPerfect = false;
    /// Pixels per canvas unit that sprites are measured against (Image::pixelsPerUnit()).
    float referencePixelsPerUnit = 100.0f;

    /// Its object's transform as a RectTransform (every canvas gets one on Awake).
    RectTransform* rectTransform() const;

    /// True when no active, enabled canvas is above it.
    bool isRootCanvas() const;
    /// The topmost active, enabled canvas at or above it (itself for a root).
    Canvas* rootCanvas() const;
    /// The render mode that applies: the root canvas's.
    RenderMode effectiveRenderMode() const;
    /// The camera it is drawn with: nullptr for overlays (and camera canvases without a camera).
    Camera* renderCamera() const;

    /// Screen pixels per canvas unit: a root's own factor; nested canvases report their root's.
    float scaleFactor() const;
    /// Values <= 0 are refused with an error line. An overlay or camera root resizes at once.
    void SetScaleFactor(float value);
    /// The sortingOrder that applies: its own for roots and overrideSorting canvases, else the root's.
    int renderOrder() const;

    /// A screen-space root's area in screen pixels (origin bottom-left); for others the screen
    /// rect of its rect's corners.
    Rect pixelRect() const;

    /// Enabled canvases on active objects, in the order they were enabled.
    static std::vector<Canvas*> activeCanvases();

    /// Appends the draw commands of this canvas's tree (not of nested canvases that sort on their
    /// own) as seen by `camera` (nullptr: the screen, for overlays); colours multiplied by the
    /// effective CanvasGroup alpha; RectMask2D clipping; adjacent meshes of the same texture and
    /// clip share one command. Nothing when the canvas is not active and enabled.
    void BuildDrawCommands(DrawList& list, const Camera* camera) const;
    /// All canvases that `camera` draws (nullptr: the overlays), in draw order. This is the canvas
    /// pass of the render pipeline.
    static void BuildAllDrawCommands(DrawList& list, const Camera* camera);

    /// Runs the pending layout and graphic rebuilds now (CanvasUpdateRegistry::PerformUpdate).
    static void ForceUpdateCanvases();
    /// Raised at the start of each canvas update, before layout.
    static inline Event<> willRenderCanvases;

    /// Fields: the public settings above plus "scaleFactor".
    static void Reflect(Reflector<Canvas>& r);

    /// Places every screen-space root now (normally on enable, on resize and each canvas update).
    static void UpdateScreenCanvases();
    /// Forgets the list of canvases (tests).
    static void Reset();

protected:
    /// Gives the object a RectTransform when it has a plain Transform.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Sizes and places a screen-space root (nothing for world-space or nested canvases).
    void PlaceOnScreen();

    float m_scaleFactor = 1.0f;
    std::uint64_t m_enableSerial = 0;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
