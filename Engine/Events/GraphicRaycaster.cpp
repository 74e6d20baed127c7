/*
 * Finds the graphics of a canvas under a screen point. Raycast rejects points outside the view,
 * computes how far the ray may go before a 2D collider blocks it, filters the cached candidate
 * graphics, sorts them by depth and turns the survivors into results. The candidate cache depends
 * on the hierarchy version and on each related canvas's overrideSorting, so it is rebuilt when
 * either changes. The camera and priority queries supply what EventSystem uses to rank these hits
 * against those of other raycasters.
 */
#include "Engine/Events/GraphicRaycaster.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "Engine/Core/HierarchyVersion.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicRegistry.h"

namespace Engine {
namespace {

/// The first canvas at or above `canvas` whose object has an enabled graphic raycaster.
const Canvas* OwnerOf(const Canvas* canvas) {
    // The walk starts at the canvas itself, so a nested canvas with an enabled raycaster owns its
    // own graphics, while one without passes them to the nearest covering canvas above.
    for (Transform* t = canvas->transform(); t; t = t->parent()) {
        const auto* c = t->sceneObject()->GetComponent<Canvas>();
        const auto* r = t->sceneObject()->GetComponent<GraphicRaycaster>();
        if (c && r && r->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

bool GraphicRaycaster::isOverlay() const { return canvas() && eventCamera() == nullptr; }

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    if (!c) return nullptr;
    const RenderMode mode = c->effectiveRenderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) return nullptr;
    const Canvas* root = c->rootCanvas();
    // The camera comes from the root canvas, so nested canvases share it.
    Camera* camera = root ? root->worldCamera.Get() : nullptr;
    if (mode == RenderMode::WorldSpace && !camera) return Camera::main();
    return camera;
}

int GraphicRaycaster::sortOrderPriority() const {
    return isOverlay() ? canvas()->renderOrder() : INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
    if (!isOverlay()) return INT_MIN;
    const Canvas* root = canvas()->rootCanvas();
    const auto all = Canvas::activeCanvases();
    // Position in the active canvas list, used to break ties between equal sort orders: the third
    // canvas gets 2 and ranks above those with 0 and 1. A root that is not in the list gets the
    // list's size.
    return static_cast<int>(std::find(all.begin(), all.end(), root) - all.begin());
}

const BaseRaycaster* GraphicRaycaster::rootRaycaster() const {
    const Canvas* c = canvas();
    const Canvas* root = c ? c->rootCanvas() : nullptr;
    const auto* raycaster = root ? root->GetComponent<GraphicRaycaster>() : nullptr;
    return raycaster ? raycaster : this;
}

std::vector<std::pair<const Canvas*, bool>> GraphicRaycaster::CanvasesSeen() const {
    // Which canvas sorts a graphic depends on the overrideSorting of the canvases below this one
    // and above it.
    std::vector<std::pair<const Canvas*, bool>> seen;
    const Canvas* own = canvas();
    for (const Canvas* c : own->GetComponentsInChildren<Canvas>(true)) seen.emplace_back(c, c->overrideSorting);
    for (const Transform* t = own->transform()->parent(); t; t = t->parent())
        for (const Canvas* c : t->sceneObject()->GetComponents<Canvas>()) seen.emplace_back(c, c->overrideSorting);
    return seen;
}

const std::vector<Graphic*>& GraphicRaycaster::Candidates() const {
    // The version is compared first, so the stored canvas pointers are followed only while the
    // hierarchy is unchanged since they were collected.
    if (m_candidatesVersion == HierarchyVersion::current() &&
        std::all_of(m_candidateCanvases.begin(), m_candidateCanvases.end(),
                    [](const auto& seen) { return seen.first->overrideSorting == seen.second; }))
        return m_candidates;
    const Canvas* own = canvas();
    m_candidates.clear();
    for (const Canvas* c : own->GetComponentsInChildren<Canvas>()) {
        // The raycaster's own canvas is taken without the ownership test; nested ones count only
        // when this canvas is their nearest owner, which keeps a graphic from being reported by
        // two raycasters.
        if (c != own && OwnerOf(c) != own) continue;
        for (Graphic* g : GraphicRegistry::GetGraphicsForCanvas(c)) m_candidates.push_back(g);
    }
    m_candidateCanvases = CanvasesSeen();
    m_candidatesVersion = HierarchyVersion::current();
    return m_candidates;
}

float GraphicRaycaster::BlockingDistance(const Ray& ray) const {
    float nearest = FLT_MAX;
    // A ray almost parallel to the XY plane would make the division by direction.z below blow up,
    // so it counts as unblocked.
    if (std::abs(ray.direction.z) < 1e-6f) return nearest;
    for (const Collider2D* collider : Physics2D::allColliders()) {
        // Distance to the plane at the collider's z: origin z -10, direction z 1 and collider z 5
        // give 15. The overlap is then tested in XY where the ray crosses that plane.
        const float distance = (collider->transform()->position().z - ray.origin.z) / ray.direction.z;
        if (distance < 0 || distance >= nearest) continue;
        const Vector3 point = ray.GetPoint(distance);
        if (collider->OverlapPoint(Vector2(point.x, point.y))) nearest = distance;
    }
    return nearest;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    Camera* camera = eventCamera();
    const Vector2 position = eventData.position;
    const Vector3 screen(position.x, position.y, 0.0f);
    const Vector2 viewport = camera ? Vector2(camera->ScreenToViewportPoint(screen))
                                    : Vector2(position.x / static_cast<float>(Screen::width()),
                                              position.y / static_cast<float>(Screen::height()));
    // The edges 0 and 1 still count as inside. With a camera this is its own viewport, so a camera
    // covering part of the screen ignores points elsewhere.
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return;

    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray();
    const bool blocks = blockingObjects == BlockingObjects::TwoD || blockingObjects == BlockingObjects::All;
    // Without a camera there is no meaningful ray, so nothing blocks; FLT_MAX lets every distance
    // through.
    const float hitDistance = camera && blocks ? BlockingDistance(ray) : FLT_MAX;

    std::vector<Graphic*> hits;
    for (Graphic* g : Candidates()) {
        if (!g->raycastTarget || g->depth() < 0) continue;
        if (camera && camera->WorldToScreenPoint(g->transform()->position()).z > camera->farClipPlane) continue;
        if (g->Raycast(position, camera)) hits.push_back(g);
    }
    // Topmost first; the stable sort leaves graphics of equal depth in candidate order.
    std::stable_sort(hits.begin(), hits.end(), [](const Graphic* a, const Graphic* b) { return a->depth() > b->depth(); });

    for (Graphic* g : hits) {
        const Transform* t = g->transform();
        const Vector3 forward = t->forward();
        if (ignoreReversedGraphics) {
            // Measured from the near plane rather than the camera position. With the camera at z
            // -10 looking along +z and a near plane of 1, a graphic at z 0 with forward +z gives 9
            // and is kept; turned around, it gives -9 and is skipped.
            const bool facing = camera ? Vector3::Dot(t->position() - camera->transform()->position() -
                                                          camera->transform()->forward() * camera->nearClipPlane,
                                                      forward) >= 0
                                       : Vector3::Dot(Vector3::forward(), forward) > 0;
            if (!facing) continue;
        }
        float distance = 0;
        if (camera) {
            const float facingRay = Vector3::Dot(forward, ray.direction);
            // A graphic seen edge-on has no usable crossing point, and dividing by this value
            // would give a huge or infinite distance.
            if (std::abs(facingRay) < 1e-6f) continue;
            // Ray and plane intersection: a ray from z -9 along +z meets a graphic at z 0 after 9
            // units. A negative result lies behind the ray's origin.
            distance = Vector3::Dot(forward, t->position() - ray.origin) / facingRay;
            if (distance < 0) continue;
        }
        // On a tie the collider wins. Overlay hits have distance 0 and always pass.
        if (distance >= hitDistance) continue;

        RaycastResult hit;
        hit.gameObject = g->sceneObject();
        hit.module = this;
        hit.distance = distance;
        // Counts hits already appended by earlier raycasters too, so the final tie-break in the
        // event system follows discovery order across all of them.
        hit.index = static_cast<int>(results.size());
        hit.depth = g->depth();
        // Taken from this raycaster's canvas, even for a graphic on a nested canvas; such graphics
        // are told apart by depth.
        hit.sortingOrder = own->renderOrder();
        hit.worldPosition = camera ? ray.GetPoint(distance) : Vector3(position.x, position.y, 0.0f);
        hit.worldNormal = -forward;
        hit.screenPosition = position;
        results.push_back(hit);
    }
}

void GraphicRaycaster::Reflect(Reflector<GraphicRaycaster>& r) {
    r.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics)
        .Field("blockingObjects", &GraphicRaycaster::blockingObjects);
}

}  // namespace Engine
