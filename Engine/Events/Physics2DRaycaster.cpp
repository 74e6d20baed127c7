/*
 * Turns a screen point into a ray through the camera on the same object and tests each collider in
 * the physics list against it, with no spatial lookup. Hits are appended to the caller's list in
 * collider order, unsorted and without clearing what is there. Points outside the viewport and
 * missing or inactive cameras add nothing.
 */
#include "Engine/Events/Physics2DRaycaster.h"

#include <cmath>

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SortingLayer.h"

namespace Engine {

Camera* Physics2DRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const Vector3 screen(eventData.position.x, eventData.position.y, 0.0f);
    const Vector3 viewport = camera->ScreenToViewportPoint(screen);
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return;

    const Ray ray = camera->ScreenPointToRay(screen);
    const float maxDistance = camera->farClipPlane - camera->nearClipPlane;
    // Unsigned masks make bit 31 an ordinary bit. An eventMask of -1 becomes all ones and leaves
    // the culling mask as it is.
    const unsigned mask = static_cast<unsigned>(camera->cullingMask) & static_cast<unsigned>(eventMask);
    // Also keeps the division by direction.z below away from zero.
    if (std::abs(ray.direction.z) < 1e-6f) return;  // looking along the planes: nothing to meet

    int index = 0;
    for (Collider2D* collider : Physics2D::allColliders()) {
        SceneObject* object = collider->sceneObject();
        // The range test comes first because shifting a 32-bit value by a negative count or by 32
        // and more is undefined.
        if (object->layer < 0 || object->layer >= 32 || !(mask & (1u << object->layer))) continue;
        // With the origin at z -10, direction.z 0.5 and the collider at z 0, the distance is 20; a
        // plane behind the origin gives a negative one.
        const float distance = (collider->transform()->position().z - ray.origin.z) / ray.direction.z;
        if (distance < 0 || distance > maxDistance) continue;
        const Vector3 point = ray.GetPoint(distance);
        if (!collider->OverlapPoint(Vector2(point.x, point.y))) continue;

        RaycastResult hit;
        hit.gameObject = object;
        hit.module = this;
        hit.distance = distance;
        hit.index = index++;
        hit.worldPosition = point;
        hit.worldNormal = Vector3::back();
        hit.screenPosition = eventData.position;
        if (const Renderer* renderer = object->GetComponent<Renderer>()) {
            hit.sortingLayer = SortingLayer::GetLayerValueFromID(renderer->sortingLayerID());
            hit.sortingOrder = renderer->sortingOrder;
        }
        results.push_back(hit);
    }
}

void Physics2DRaycaster::Reflect(Reflector<Physics2DRaycaster>& r) {
    r.Field("eventMask", &Physics2DRaycaster::eventMask);
}

}  // namespace Engine
