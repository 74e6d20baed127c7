#pragma once
// An axis-aligned rectangle: position (x, y) of its minimum corner and its size.
//
// xMin is x and xMax is x + width (likewise for y), also when width or height is negative; such a
// rectangle contains nothing unless a test is asked to allow inverse rectangles. Setting xMin,
// xMax, yMin or yMax moves that edge and keeps the opposite one. Equality is exact. Pure; callable
// from any thread.

#include "Engine/Core/Math.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}

    bool operator==(const Rect&) const = default;

    static constexpr Rect zero() { return {}; }
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    float xMin() const { return x; }
    float xMax() const { return x + width; }
    float yMin() const { return y; }
    float yMax() const { return y + height; }

    void SetPosition(const Vector2& p) { x = p.x; y = p.y; }
    void SetSize(const Vector2& s) { width = s.x; height = s.y; }
    /// Moves the rectangle so that its centre is `c`; the size stays.
    void SetCenter(const Vector2& c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }
    void SetXMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMin(float value);
    void SetYMax(float value) { height = value - y; }
    void SetMin(const Vector2& p) { SetXMin(p.x); SetYMin(p.y); }
    void SetMax(const Vector2& p) { SetXMax(p.x); SetYMax(p.y); }

    /// Inside when min <= p < max on both axes. With `allowInverse`, a rectangle of negative size
    /// is tested as the area it covers; without, it contains nothing.
    bool Contains(const Vector2& point, bool allowInverse = false) const;
    bool Contains(const Vector3& point, bool allowInverse = false) const { return Contains(Vector2(point.x, point.y), allowInverse); }
    /// True when the interiors intersect (touching edges do not overlap). `allowInverse` as above.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;
};

/// A rectangle of whole pixels: (x, y) its minimum corner, then its size. Equality is exact.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const RectInt&) const = default;

    int xMin() const { return x; }
    int yMin() const { return y; }
    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    /// Inside when min <= p < max on both axes.
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

}  // namespace Engine
