/*
 * Converts between corner and centre forms of a box to set, grow and test it.
 */
#include "Engine/Render/Bounds.h"

namespace Engine {

void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
    // Corners 0 and 4 on an axis give centre 2, extent 2.
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

}  // namespace Engine
