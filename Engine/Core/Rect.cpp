/*
 * Implements edge moves and hit tests for rectangles whose size may be negative. The tests work on
 * a normalized copy when inverse rectangles are allowed, leaving the originals unchanged.
 */
#include "Engine/Core/Rect.h"

#include <algorithm>

namespace Engine {
namespace {

// The rectangle with non-negative size covering the same area.
Rect Normalized(const Rect& r) {
    return Rect::MinMaxRect(std::min(r.xMin(), r.xMax()), std::min(r.yMin(), r.yMax()), std::max(r.xMin(), r.xMax()),
                            std::max(r.yMin(), r.yMax()));
}

}  // namespace

void Rect::SetXMin(float value) {
    // Read before x changes, because xMax depends on x. With x 2 and width 6, moving the edge to 5
    // keeps 8 and leaves width 3.
    float right = xMax();
    x = value;
    width = right - x;
}

void Rect::SetYMin(float value) {
    float top = yMax();
    y = value;
    height = top - y;
}

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    const Rect r = allowInverse ? Normalized(*this) : *this;
    return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() && point.y < r.yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect a = allowInverse ? Normalized(*this) : *this;
    const Rect b = allowInverse ? Normalized(other) : other;
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

}  // namespace Engine
