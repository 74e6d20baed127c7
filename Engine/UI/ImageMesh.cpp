/*
 * Appends the geometry of an image to a VertexHelper, after whatever vertices it already holds.
 * Sliced, Tiled and the straight fills cut the rect and its uv range into pieces and pass each to
 * Quad. Radial fills work in a unit square instead: RadialFor gives the centre and start angle,
 * RadialFill finds the outline points swept and joins them in a fan, and AddUnitVert maps them to
 * the rect and uvs. Nothing is kept between calls.
 */
#include "Engine/UI/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
/// More tiles than this would overflow a 16-bit index buffer on real devices; tiles grow instead.
constexpr float kMaxTiles = 16000.0f;

/// A point of the unit square mapped into the rect and uv ranges.
void AddUnitVert(VertexHelper& vh, const Rect& rect, const Vector4& uv, const Vector2& unit, const Color32& color) {
    vh.AddVert(Vector3(rect.x + unit.x * rect.width, rect.y + unit.y * rect.height, 0.0f), color,
               Vector2(uv.x + unit.x * (uv.z - uv.x), uv.y + unit.y * (uv.w - uv.y)));
}

/// Where a ray from `c` (inside or on the unit square) leaves the square.
Vector2 RayExit(const Vector2& c, float angle) {
    const Vector2 d(std::cos(angle), std::sin(angle));
    // Near-zero components are skipped because cos(kPi / 2) is not exactly 0 in float. From the
    // centre (0, 0) a tiny negative d.x would give t = 0 and collapse the ray onto its start.
    constexpr float eps = 1e-6f;
    float t = std::numeric_limits<float>::max();
    if (d.x > eps) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -eps) t = std::min(t, -c.x / d.x);
    if (d.y > eps) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -eps) t = std::min(t, -c.y / d.y);
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

float Wrap(float angle) {
    angle = std::fmod(angle, kTwoPi);
    return angle < 0.0f ? angle + kTwoPi : angle;
}

struct Radial {
    Vector2 centre;
    float counterClockwiseStart;
    float total;
};

/// Centre and start of each radial fill, in the unit square (angles counter-clockwise from +x).
Radial RadialFor(Image::FillMethod method, int origin) {
    static const Radial r90[4] = {{{0, 0}, 0.0f, kPi / 2}, {{0, 1}, -kPi / 2, kPi / 2}, {{1, 1}, kPi, kPi / 2}, {{1, 0}, kPi / 2, kPi / 2}};
    static const Radial r180[4] = {{{0.5f, 0}, 0.0f, kPi}, {{0, 0.5f}, -kPi / 2, kPi}, {{0.5f, 1}, kPi, kPi}, {{1, 0.5f}, kPi / 2, kPi}};
    static const Radial r360[4] = {{{0.5f, 0.5f}, -kPi / 2, kTwoPi}, {{0.5f, 0.5f}, 0.0f, kTwoPi}, {{0.5f, 0.5f}, kPi / 2, kTwoPi},
                                   {{0.5f, 0.5f}, kPi, kTwoPi}};
    // Any int can arrive as the origin, and this keeps the table lookup in bounds.
    const int o = std::clamp(origin, 0, 3);
    switch (method) {
        case Image::FillMethod::Radial90: return r90[o];
        case Image::FillMethod::Radial180: return r180[o];
        default: return r360[o];
    }
}

void RadialFill(VertexHelper& vh, const Rect& rect, const Vector4& uv, const Radial& radial, float amount, bool clockwise,
                const Color32& color) {
    // The full sweep of a 90 or 180 degree fill ends where the other direction starts.
    const bool full = radial.total >= kTwoPi;
    // Radial90 with origin 0 covers the angles 0 to kPi / 2, so clockwise it starts at kPi / 2 and
    // runs back to 0. A full turn starts at the same angle both ways.
    const float start = clockwise && !full ? radial.counterClockwiseStart + radial.total : radial.counterClockwiseStart;
    const float sign = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * radial.total;
    const Vector2 c = radial.centre;

    std::vector<std::pair<float, Vector2>> corners;
    for (const Vector2 k : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        if (k.x == c.x && k.y == c.y) continue;
        const float angle = std::atan2(k.y - c.y, k.x - c.x);
        // The angle travelled from the start in the fill direction, so corners sort in sweep order
        // either way round. The margins below drop corners that coincide with the two ring ends,
        // which would otherwise add empty triangles.
        const float offset = Wrap(sign * (angle - start));
        if (offset > 1e-5f && offset < sweep - 1e-5f) corners.emplace_back(offset, k);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // For Radial90 with origin 0, clockwise, amount 1 gives the ring (0, 1), (1, 1), (1, 0) and so
    // two triangles around (0, 0). At amount 0.5 the sweep ends on (1, 1) and one triangle
    // remains.
    std::vector<Vector2> ring{RayExit(c, start)};
    for (const auto& corner : corners) ring.push_back(corner.second);
    ring.push_back(RayExit(c, start + sign * sweep));

    const int base = vh.currentVertCount();
    AddUnitVert(vh, rect, uv, c, color);
    for (const Vector2& p : ring) AddUnitVert(vh, rect, uv, p, color);
    for (int i = 1; i < static_cast<int>(ring.size()); ++i) {
        // Swapping the last two indices when the ring runs counter-clockwise keeps the same
        // winding as Quad.
        if (clockwise) vh.AddTriangle(base, base + i, base + i + 1);
        else vh.AddTriangle(base, base + i + 1, base + i);
    }
}

}  // namespace

void ImageMesh::Quad(VertexHelper& vh, const Rect& rect, const Vector4& uv, const Color32& color) {
    const int base = vh.currentVertCount();
    vh.AddVert(Vector3(rect.xMin(), rect.yMin(), 0.0f), color, Vector2(uv.x, uv.y));
    vh.AddVert(Vector3(rect.xMin(), rect.yMax(), 0.0f), color, Vector2(uv.x, uv.w));
    vh.AddVert(Vector3(rect.xMax(), rect.yMax(), 0.0f), color, Vector2(uv.z, uv.w));
    vh.AddVert(Vector3(rect.xMax(), rect.yMin(), 0.0f), color, Vector2(uv.z, uv.y));
    vh.AddTriangle(base, base + 1, base + 2);
    vh.AddTriangle(base + 2, base + 3, base);
}

void ImageMesh::Sliced(VertexHelper& vh, const Rect& rect, const Vector4& outerUV, const Vector4& innerUV, Vector4 border,
                       bool fillCenter, const Color32& color) {
    const float horizontal = border.x + border.z;
    if (horizontal > rect.width && horizontal > 0.0f) {
        // Opposite borders that do not fit are scaled alike: 40 and 80 in a width of 60 give k =
        // 0.5, so 20 and 40, and the middle column has no width. The max keeps k from turning
        // negative with a negative width.
        const float k = std::max(rect.width, 0.0f) / horizontal;
        border.x *= k;
        border.z *= k;
    }
    const float vertical = border.y + border.w;
    if (vertical > rect.height && vertical > 0.0f) {
        const float k = std::max(rect.height, 0.0f) / vertical;
        border.y *= k;
        border.w *= k;
    }
    const float xs[4] = {rect.xMin(), rect.xMin() + border.x, rect.xMax() - border.z, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + border.y, rect.yMax() - border.w, rect.yMax()};
    // The uv cuts stay at the sprite's own borders even when the borders were shrunk, so corners
    // are squeezed, not cropped.
    const float us[4] = {outerUV.x, innerUV.x, innerUV.z, outerUV.z};
    const float vs[4] = {outerUV.y, innerUV.y, innerUV.w, outerUV.w};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter && x == 1 && y == 1) continue;
            Quad(vh, Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]), Vector4(us[x], vs[y], us[x + 1], vs[y + 1]), color);
        }
    }
}

void ImageMesh::Tiled(VertexHelper& vh, const Rect& rect, const Vector4& uv, Vector2 tileSize, const Color32& color) {
    // A tile size of zero or below would never move the loops to the far edge.
    if (tileSize.x <= 0.0f || tileSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    const float count = std::ceil(rect.width / tileSize.x) * std::ceil(rect.height / tileSize.y);
    // The root spreads the growth over both axes: 400 x 160 = 64000 tiles double their sides and
    // become 200 x 80 = 16000, whose four vertices each still fit 16-bit indices.
    if (count > kMaxTiles) tileSize *= std::sqrt(count / kMaxTiles);
    for (float y = rect.yMin(); y < rect.yMax(); y += tileSize.y) {
        const float y1 = std::min(y + tileSize.y, rect.yMax());
        // The last row may be cut, and its uv is cut by the same share: 50 left of a 100 high tile
        // shows the lower half of the sprite.
        const float v1 = uv.y + (uv.w - uv.y) * (y1 - y) / tileSize.y;
        for (float x = rect.xMin(); x < rect.xMax(); x += tileSize.x) {
            const float x1 = std::min(x + tileSize.x, rect.xMax());
            const float u1 = uv.x + (uv.z - uv.x) * (x1 - x) / tileSize.x;
            Quad(vh, Rect::MinMaxRect(x, y, x1, y1), Vector4(uv.x, uv.y, u1, v1), color);
        }
    }
}

void ImageMesh::Filled(VertexHelper& vh, const Rect& rect, const Vector4& uv, Image::FillMethod method, float amount, int origin,
                       bool clockwise, const Color32& color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    Rect r = rect;
    Vector4 u = uv;
    switch (method) {
        case Image::FillMethod::Horizontal:
            // Any origin other than Right fills from the left. Rect and uv lose the same share:
            // 0.25 from the right of a rect spanning 0 to 200 starts at 150, with u starting at
            // 0.75 for a 0 to 1 range.
            if (origin == static_cast<int>(Image::OriginHorizontal::Right)) {
                r.SetXMin(rect.xMax() - rect.width * amount);
                u.x = uv.z - (uv.z - uv.x) * amount;
            } else {
                r.SetXMax(rect.xMin() + rect.width * amount);
                u.z = uv.x + (uv.z - uv.x) * amount;
            }
            Quad(vh, r, u, color);
            return;
        case Image::FillMethod::Vertical:
            if (origin == static_cast<int>(Image::OriginVertical::Top)) {
                r.SetYMin(rect.yMax() - rect.height * amount);
                u.y = uv.w - (uv.w - uv.y) * amount;
            } else {
                r.SetYMax(rect.yMin() + rect.height * amount);
                u.w = uv.y + (uv.w - uv.y) * amount;
            }
            Quad(vh, r, u, color);
            return;
        default: RadialFill(vh, rect, uv, RadialFor(method, origin), amount, clockwise, color);
    }
}

}  // namespace Engine
