#pragma once
// GraphicRaycaster: on a canvas, hits the graphics under a screen point.
//
// A graphic is hit when it is active, enabled, a raycast target, placed in its canvas's draw order
// and Graphic::Raycast accepts the point (its rect in the event camera's view, every raycast filter
// on it and above, CanvasGroups with blocksRaycasts false, RectMask2D clipping). Colour plays no
// part: a graphic of alpha 0.01 still takes the hit. Hits come topmost (highest depth) first.
// Nested canvases without a raycaster of their own are hit through this one.
//
// With ignoreReversedGraphics, graphics facing away from the camera are skipped. On camera and
// world canvases, blockingObjects TwoD (or All) lets a 2-D collider in front of the canvas along
// the ray hide what lies behind it. Main thread only.

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Events/BaseRaycaster.h"

namespace Engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
    ENGINE_TYPE(GraphicRaycaster, "Engine.GraphicRaycaster", BaseRaycaster)
public:
    enum class BlockingObjects { None, TwoD, ThreeD, All };

    bool ignoreReversedGraphics = true;
    BlockingObjects blockingObjects = BlockingObjects::None;

    /// nullptr for overlay canvases (and camera canvases without a camera); a world canvas without
    /// a worldCamera uses Camera::main().
    Camera* eventCamera() const override;
    /// Overlay canvases: their sorting order, and their place in the draw order among equals.
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    /// The raycaster of the root canvas, when it has one.
    const BaseRaycaster* rootRaycaster() const override;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

    static void Reflect(Reflector<GraphicRaycaster>& r);

private:
    Canvas* canvas() const;
    /// On a canvas seen without a camera (hits compare by canvas order, not camera depth).
    bool isOverlay() const;
    /// Graphics this raycaster answers for: its canvas's and those of nested canvases it covers,
    /// raycast targets or not. Kept while the hierarchy and the canvases' overrideSorting stand
    /// still, so that a raycast at rest walks no tree.
    const std::vector<Graphic*>& Candidates() const;
    /// The canvases the candidates were found through, with their overrideSorting then.
    std::vector<std::pair<const Canvas*, bool>> CanvasesSeen() const;
    /// Distance along `ray` to the nearest blocking 2-D collider under the point; FLT_MAX for none.
    float BlockingDistance(const Ray& ray) const;

    mutable std::vector<Graphic*> m_candidates;
    mutable std::vector<std::pair<const Canvas*, bool>> m_candidateCanvases;
    mutable std::uint64_t m_candidatesVersion = 0;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::GraphicRaycaster::BlockingObjects, None, TwoD, ThreeD, All)
