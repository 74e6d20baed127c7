#pragma once
// Bounds: an axis-aligned box given by its centre and half-size (extents). Pure; any thread.

#include "Engine/Core/Math.h"

namespace Engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);
    /// Grows the box to hold `point`.
    void Encapsulate(const Vector3& point);
    /// Inside or on the faces.
    bool Contains(const Vector3& point) const;
};

}  // namespace Engine
