/*
 * Turns screen points into points on an interface rectangle by meeting a ray with the rectangle's
 * plane. The containment test asks for the local point, which asks for the world point, so these
 * share one intersection and its one failure case. Without a camera the ray runs along +z, and
 * world x and y are taken as screen pixels.
 */
#include "Engine/UI/RectTransformUtility.h"

#include <cmath>

#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

/// The ray through a screen point: from the camera, or straight along +z for an overlay.
Ray RayThrough(const Vector2& screenPoint, const Camera* cam) {
    if (cam) return cam->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return Ray(Vector3(screenPoint.x, screenPoint.y, -1.0f), Vector3::forward());
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rt, const Vector2& screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    const Ray ray = RayThrough(screenPoint, cam);
    const Vector3 normal = rt.rotation() * Vector3::back();
    const float facing = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane would make the division below blow up; worldPoint is
    // still unwritten here.
    if (std::fabs(facing) < 1e-6f) return false;
    // Distance along the ray to the plane through the pivot. It may be negative: an overlay rect
    // at z = -5 gives -4 from the ray's start at z = -1, and still yields a point.
    const float distance = Vector3::Dot(rt.position() - ray.origin, normal) / facing;
    worldPoint = ray.origin + ray.direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, const Vector2& screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rt, screenPoint, cam, world)) return false;
    const Vector3 local = rt.InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, const Vector2& screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rt, screenPoint, cam, local) && rt.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
    if (!cam) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 screen = cam->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

}  // namespace Engine
