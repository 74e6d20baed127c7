#include "Engine/Render/ShapeSprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

constexpr float kSqrt3 = 1.7320508f;

/// Signed distance to a convex polygon given counter-clockwise: the largest distance past any edge
/// line. Exact inside and along the edges, slightly short past the corners (which the one-pixel
/// anti-aliasing band never notices).
float ConvexDistance(const std::vector<Vector2>& poly, const Vector2& p) {
    float d = -1e30f;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vector2& a = poly[i];
        const Vector2& b = poly[(i + 1) % poly.size()];
        const Vector2 edge = b - a;
        const Vector2 outward = Vector2(edge.y, -edge.x).normalized();
        d = std::max(d, Vector2::Dot(p - a, outward));
    }
    return d;
}

float BoxDistance(const Vector2& p, const Vector2& half, float radius) {
    const Vector2 q = Vector2(std::abs(p.x), std::abs(p.y)) - half + Vector2(radius, radius);
    const Vector2 outside = Vector2::Max(q, Vector2::zero());
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

std::vector<Vector2> HexagonPoints(const Vector2& half, bool pointyTop) {
    if (pointyTop)
        return {{0.0f, -half.y}, {half.x, -half.y / 2}, {half.x, half.y / 2}, {0.0f, half.y}, {-half.x, half.y / 2}, {-half.x, -half.y / 2}};
    return {{-half.x / 2, -half.y}, {half.x / 2, -half.y}, {half.x, 0.0f}, {half.x / 2, half.y}, {-half.x / 2, half.y}, {-half.x, 0.0f}};
}

std::vector<Vector2> TrianglePoints(const Vector2& h, const std::string& direction) {
    if (direction == "down") return {{-h.x, h.y}, {0.0f, -h.y}, {h.x, h.y}};
    if (direction == "left") return {{h.x, -h.y}, {h.x, h.y}, {-h.x, 0.0f}};
    if (direction == "right") return {{-h.x, -h.y}, {h.x, 0.0f}, {-h.x, h.y}};
    return {{-h.x, -h.y}, {h.x, -h.y}, {0.0f, h.y}};
}

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

bool ReadColor(const nlohmann::json& in, Color& out) {
    return in.is_string() && ColorUtility::TryParseHtmlString(in.get<std::string>(), out);
}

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

bool ShapeSprite::Parse(const nlohmann::json& in, ShapeDescription& out, std::string& error) {
    if (!in.is_object()) return error = "a shape sprite is a JSON object", false;
    const std::string shape = in.value("shape", std::string());
    static const std::pair<const char*, ShapeKind> kinds[] = {{"hexagon", ShapeKind::Hexagon}, {"circle", ShapeKind::Circle},
                                                              {"rect", ShapeKind::Rect}, {"roundedRect", ShapeKind::RoundedRect},
                                                              {"triangle", ShapeKind::Triangle}};
    auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return shape == k.first; });
    if (kind == std::end(kinds)) return error = "shape: unknown shape '" + shape + "'", false;
    out.shape = kind->second;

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
        out.outlineWidth = o["width"].get<float>();
        if (o.contains("color") && !ReadColor(o["color"], out.outlineColor)) return error = "outline/color: an HTML colour", false;
    }
    if (in.contains("pixelsPerUnit")) {
        if (!in["pixelsPerUnit"].is_number() || in["pixelsPerUnit"].get<float>() <= 0.0f) return error = "pixelsPerUnit: a number > 0", false;
        out.pixelsPerUnit = in["pixelsPerUnit"].get<float>();
    }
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

float ShapeSprite::Distance(const ShapeDescription& shape, const Vector2& p) {
    const Vector2 half = shape.size * 0.5f;
    switch (shape.shape) {
        case ShapeKind::Hexagon: return ConvexDistance(HexagonPoints(half, shape.pointyTop), p);
        case ShapeKind::Circle: {
            // An ellipse measured in the units of its shorter axis.
            const float r = std::min(half.x, half.y);
            return (Vector2(p.x / half.x, p.y / half.y).magnitude() - 1.0f) * r;
        }
        case ShapeKind::Rect: return BoxDistance(p, half, 0.0f);
        case ShapeKind::RoundedRect: return BoxDistance(p, half, std::min({shape.radius, half.x, half.y}));
        case ShapeKind::Triangle: return ConvexDistance(TrianglePoints(half, shape.direction), p);
    }
    return 1.0f;
}

std::unique_ptr<Texture2D> ShapeSprite::Render(const ShapeDescription& shape) {
    const int w = std::max(1, static_cast<int>(std::ceil(shape.size.x - 1e-3f)));
    const int h = std::max(1, static_cast<int>(std::ceil(shape.size.y - 1e-3f)));
    auto texture = std::make_unique<Texture2D>(w, h);
    texture->filterMode = shape.filterMode;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vector2 p(x + 0.5f - w * 0.5f, y + 0.5f - h * 0.5f);
            const float d = Distance(shape, p);
            const float outer = Coverage(d);
            if (outer <= 0.0f) continue;
            Color c = shape.color;
            if (shape.outlineWidth > 0.0f) c = Color::Lerp(shape.outlineColor, shape.color, Coverage(d + shape.outlineWidth));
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
    if (!shape.hasBorder && shape.shape == ShapeKind::RoundedRect) border = Vector4(shape.radius, shape.radius, shape.radius, shape.radius);
    auto sprite = std::make_unique<Sprite>();
    const Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    if (!sprite->Init(texture.get(), rect, shape.pivot, shape.pixelsPerUnit, border)) return nullptr;
    sprite->AdoptTexture(std::move(texture));
    return sprite;
}

}  // namespace Engine
