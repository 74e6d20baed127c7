/*
 * Computes the clip rectangle in the mask's local space and tests raycasts against it, after
 * bringing the screen point into that same space.
 */
#include "Engine/UI/RectMask2D.h"

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

Rect RectMask2D::clipRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const Rect r = rt->rect();
    // A rect from (0, 0) to (100, 50) with padding (10, 5, 20, 0) gives x from 10 to 80 and y from
    // 5 to 50.
    return Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = rectTransform();
    // Without a rect there is nothing to filter by, so the point is let through.
    if (!rt) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
    return clipRect().Contains(local);
}

void RectMask2D::Reflect(Reflector<RectMask2D>& r) { r.Field("padding", &RectMask2D::padding); }

}  // namespace Engine
