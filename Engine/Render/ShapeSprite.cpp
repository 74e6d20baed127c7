/*
 * Turns a JSON description of a simple shape into a sprite drawn in code. Parse checks the JSON
 * and fills a ShapeDescription; Create has Render paint the texture and wraps it in a Sprite that
 * owns it. Render measures the signed distance from each pixel centre to the shape's edge, in
 * pixels and negative inside, and turns it into coverage for smooth edges. Shapes are centred on
 * the origin, which is why the geometry helpers take half sizes.
 */
#include "Engine/Render/ShapeSprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

// A regular hexagon is sqrt(3)/2 as wide across its flat sides as it is from corner to corner.
constexpr float kSqrt3 = 1.7320508f;

// Folds the point into one quadrant and measures from the box shrunk by the radius, then takes the
// radius off again. With half (10, 5) and radius 0, the point (12, 0) gives q (2, -5) and distance
// 2, while the centre gives q (-10, -5) and distance -5. With radius 2, the corner (10, 5) gives q
// (2, 2) and about 0.83: it lies outside the rounding.
float BoxDistance(const Vector2& p, const Vector2& half, float radius) {
    const Vector2 q = Vector2(std::abs(p.x), std::abs(p.y)) - half + Vector2(radius, radius);
    const Vector2 outside = Vector2::Max(q, Vector2::zero());
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Corners go counter-clockwise with y up, as SetPolygon needs; clockwise ones would turn the
// normals inwards and swap inside and outside.
std::vector<Vector2> HexagonPoints(const Vector2& half, bool pointyTop) {
    if (pointyTop)
        return {{0.0f, -half.y}, {half.x, -half.y / 2}, {half.x, half.y / 2}, {0.0f, half.y}, {-half.x, half.y / 2}, {-half.x, -half.y / 2}};
    return {{-half.x / 2, -half.y}, {half.x / 2, -half.y}, {half.x, 0.0f}, {half.x / 2, half.y}, {-half.x / 2, half.y}, {-half.x, 0.0f}};
}

// Counter-clockwise for every direction. Anything but down, left or right points up.
std::vector<Vector2> TrianglePoints(const Vector2& h, const std::string& direction) {
    if (direction == "down") return {{-h.x, h.y}, {0.0f, -h.y}, {h.x, h.y}};
    if (direction == "left") return {{h.x, -h.y}, {h.x, h.y}, {-h.x, 0.0f}};
    if (direction == "right") return {{-h.x, -h.y}, {h.x, 0.0f}, {-h.x, h.y}};
    return {{-h.x, -h.y}, {h.x, -h.y}, {0.0f, h.y}};
}

/// A shape's signed distance, with what does not depend on the point (the edge normals of a
/// polygon) worked out once rather than for every pixel.
class DistanceField {
public:
    // Keeps a reference to the description, which must outlive the field.
    explicit DistanceField(const ShapeDescription& shape) : m_shape(shape), m_half(shape.size * 0.5f) {
        if (shape.shape == ShapeKind::Hexagon) SetPolygon(HexagonPoints(m_half, shape.pointyTop));
        else if (shape.shape == ShapeKind::Triangle) SetPolygon(TrianglePoints(m_half, shape.direction));
    }

    float At(const Vector2& p) const {
        switch (m_shape.shape) {
            case ShapeKind::Hexagon:
            case ShapeKind::Triangle: return Convex(p);
            case ShapeKind::Circle: {
                // An ellipse measured in the units of its shorter axis.
                const float r = std::min(m_half.x, m_half.y);
                // Scaling by the half sizes makes the ellipse a unit circle. With half (20, 10)
                // the edge point (20, 0) gives 0 and the centre gives -10. For a true circle the
                // result is exact; for a stretched one it is approximate away from the edge.
                return (Vector2(p.x / m_half.x, p.y / m_half.y).magnitude() - 1.0f) * r;
            }
            case ShapeKind::Rect: return BoxDistance(p, m_half, 0.0f);
            // The radius is held to the shorter half side: a 40x20 shape with radius 50 gets 10,
            // which makes its short ends semicircles.
            case ShapeKind::RoundedRect: return BoxDistance(p, m_half, std::min({m_shape.radius, m_half.x, m_half.y}));
        }
        // A kind outside the enum counts as outside everywhere, so nothing is painted.
        return 1.0f;
    }

private:
    /// `points` go counter-clockwise.
    void SetPolygon(std::vector<Vector2> points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vector2 edge = points[(i + 1) % points.size()] - points[i];
            // An edge turned a quarter clockwise points out of a counter-clockwise polygon: a
            // bottom edge running along (1, 0) gives (0, -1).
            m_outward.push_back(Vector2(edge.y, -edge.x).normalized());
        }
        m_points = std::move(points);
    }

    /// Signed distance to the convex polygon: the largest distance past any edge line. Exact inside
    /// and along the edges, slightly short past the corners (which the one-pixel anti-aliasing band
    /// never notices).
    float Convex(const Vector2& p) const {
        // Starts below any real distance, so the first edge replaces it.
        float d = -1e30f;
        for (std::size_t i = 0; i < m_points.size(); ++i) d = std::max(d, Vector2::Dot(p - m_points[i], m_outward[i]));
        return d;
    }

    const ShapeDescription& m_shape;
    Vector2 m_half;
    std::vector<Vector2> m_points;
    std::vector<Vector2> m_outward;
};

// Spreads the edge over one pixel: a distance of -0.5 or less is fully covered, 0 is half covered
// and 0.5 or more is not covered.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

bool ReadColor(const nlohmann::json& in, Color& out) {
    return in.is_string() && ColorUtility::TryParseHtmlString(in.get<std::string>(), out);
}

// A single number sets both components; an array must hold exactly two numbers. Anything else
// leaves out unchanged.
bool ReadVector2(const nlohmann::json& in, Vector2& out) {
    if (in.is_number()) {
        out = Vector2(in.get<float>(), in.get<float>());
        return true;
    }
    if (in.is_array() && in.size() == 2 && in[0].is_number() && in[1].is_number()) {
        out = Vector2(in[0].get<float>(), in[1].get<float>());
        return true;
    }
    return false;
}

}  // namespace

// Keys that are absent keep the values out came with. On failure, error names the problem and out
// may already hold the keys read before it, so discard it.
bool ShapeSprite::Parse(const nlohmann::json& in, ShapeDescription& out, std::string& error) {
    // The comma operator stores the message first and then yields false as the result.
    if (!in.is_object()) return error = "a shape sprite is a JSON object", false;
    const std::string shape = in.value("shape", std::string());
    static const std::pair<const char*, ShapeKind> kinds[] = {{"hexagon", ShapeKind::Hexagon}, {"circle", ShapeKind::Circle},
                                                              {"rect", ShapeKind::Rect}, {"roundedRect", ShapeKind::RoundedRect},
                                                              {"triangle", ShapeKind::Triangle}};
    auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return shape == k.first; });
    if (kind == std::end(kinds)) return error = "shape: unknown shape '" + shape + "'", false;
    out.shape = kind->second;

    // Read before size, because a hexagon given by one number takes its proportions from the
    // orientation.
    if (in.contains("orientation")) {
        const std::string o = in["orientation"].is_string() ? in["orientation"].get<std::string>() : "";
        if (o != "pointy" && o != "flat") return error = "orientation: \"pointy\" or \"flat\"", false;
        out.pointyTop = o == "pointy";
    }
    if (in.contains("size")) {
        Vector2 size;
        // The texture is rendered at load, so a hostile size must not ask for gigabytes.
        if (!ReadVector2(in["size"], size) || !(size.x >= 1.0f && size.y >= 1.0f && size.x <= kMaxSize && size.y <= kMaxSize))
            return error = "size: a number or [w, h], from 1 to " + std::to_string(static_cast<int>(kMaxSize)), false;
        out.size = size;
        // One number is the corner-to-corner length, and the other side is derived to keep the
        // hexagon regular: 100 becomes about 86.6x100 pointy or 100x86.6 flat. A [w, h] pair is
        // used as given and may stretch it.
        if (out.shape == ShapeKind::Hexagon && in["size"].is_number())
            out.size = out.pointyTop ? Vector2(size.y * kSqrt3 / 2.0f, size.y) : Vector2(size.x, size.x * kSqrt3 / 2.0f);
    }
    if (in.contains("color") && !ReadColor(in["color"], out.color)) return error = "color: an HTML colour such as \"#FFFFFFFF\"", false;
    if (in.contains("radius")) {
        if (!in["radius"].is_number() || in["radius"].get<float>() < 0.0f) return error = "radius: a number >= 0", false;
        out.radius = in["radius"].get<float>();
    }
    if (in.contains("direction")) {
        const std::string d = in["direction"].is_string() ? in["direction"].get<std::string>() : "";
        if (d != "up" && d != "down" && d != "left" && d != "right") return error = "direction: up, down, left or right", false;
        out.direction = d;
    }
    if (in.contains("outline")) {
        const auto& o = in["outline"];
        if (!o.is_object() || !o.contains("width") || !o["width"].is_number()) return error = "outline: {\"width\": n, \"color\": c}", false;
        // The colour is optional, and a width of 0 or less draws no outline.
        out.outlineWidth = o["width"].get<float>();
        if (o.contains("color") && !ReadColor(o["color"], out.outlineColor)) return error = "outline/color: an HTML colour", false;
    }
    if (in.contains("pixelsPerUnit")) {
        if (!in["pixelsPerUnit"].is_number() || in["pixelsPerUnit"].get<float>() <= 0.0f) return error = "pixelsPerUnit: a number > 0", false;
        out.pixelsPerUnit = in["pixelsPerUnit"].get<float>();
    }
    // The array test comes first because ReadVector2 would also take a single number.
    if (in.contains("pivot") && (!in["pivot"].is_array() || !ReadVector2(in["pivot"], out.pivot))) return error = "pivot: [x, y]", false;
    if (in.contains("border")) {
        const auto& b = in["border"];
        if (b.is_number()) {
            const float v = b.get<float>();
            out.border = Vector4(v, v, v, v);
        } else if (b.is_array() && b.size() == 4 && std::all_of(b.begin(), b.end(), [](const auto& e) { return e.is_number(); })) {
            out.border = Vector4(b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>());
        } else {
            return error = "border: a number or [left, bottom, right, top]", false;
        }
        // Records that a border was given, so an explicit 0 on a rounded rectangle is not replaced
        // by its radius in Create.
        out.hasBorder = true;
    }
    if (in.contains("filterMode")) {
        const std::string f = in["filterMode"].is_string() ? in["filterMode"].get<std::string>() : "";
        auto mode = EnumFromName<FilterMode>(f);
        if (!mode) return error = "filterMode: \"Point\" or \"Bilinear\"", false;
        out.filterMode = *mode;
    }
    return true;
}

// Prepares the whole field for one point; for many points build one DistanceField and reuse it, as
// Render does.
float ShapeSprite::Distance(const ShapeDescription& shape, const Vector2& p) { return DistanceField(shape).At(p); }

std::unique_ptr<Texture2D> ShapeSprite::Render(const ShapeDescription& shape) {
    // Rounds up so that a fractional size fits, 86.6 becoming 87. The small subtraction keeps
    // float error from adding a pixel: 64.0005 stays 64.
    const int w = std::max(1, static_cast<int>(std::ceil(shape.size.x - 1e-3f)));
    const int h = std::max(1, static_cast<int>(std::ceil(shape.size.y - 1e-3f)));
    auto texture = std::make_unique<Texture2D>(w, h);
    texture->filterMode = shape.filterMode;
    const DistanceField field(shape);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The pixel's centre measured from the texture's centre: in a width of 4, x runs from
            // -1.5 to 1.5.
            const Vector2 p(x + 0.5f - w * 0.5f, y + 0.5f - h * 0.5f);
            const float d = field.At(p);
            const float outer = Coverage(d);
            if (outer <= 0.0f) continue;
            Color c = shape.color;
            // The outline lies inside the edge, so it does not enlarge the shape. With width 2, a
            // distance of -1 gives Coverage(1) = 0, all outline; -2 gives an even mix; -3 gives 1,
            // all fill.
            if (shape.outlineWidth > 0.0f) c = Color::Lerp(shape.outlineColor, shape.color, Coverage(d + shape.outlineWidth));
            // Only alpha fades at the edge; the colour itself stays as chosen.
            c.a *= outer;
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();
    return texture;
}

std::unique_ptr<Sprite> ShapeSprite::Create(const ShapeDescription& shape) {
    std::unique_ptr<Texture2D> texture = Render(shape);
    Vector4 border = shape.border;
    // By default the border takes in the rounded corners, so stretching the middle of the sprite
    // leaves them unstretched.
    if (!shape.hasBorder && shape.shape == ShapeKind::RoundedRect) border = Vector4(shape.radius, shape.radius, shape.radius, shape.radius);
    auto sprite = std::make_unique<Sprite>();
    const Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // Init gets a plain pointer while the texture is still owned here, so a failure frees both the
    // sprite and the texture.
    if (!sprite->Init(texture.get(), rect, shape.pivot, shape.pixelsPerUnit, border)) return nullptr;
    // Moving the owner does not move the texture, so the pointer given to Init stays valid for as
    // long as the sprite keeps it.
    sprite->AdoptTexture(std::move(texture));
    return sprite;
}

}  // namespace Engine
