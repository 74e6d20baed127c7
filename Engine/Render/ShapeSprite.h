#pragma once
// ShapeSprite: sprites generated from a description instead of a picture (hexagons, circles,
// rectangles, rounded rectangles, triangles), with anti-aliased edges.
//
// Each pixel's coverage comes from its centre's signed distance to the outline (full inside by
// more than half a pixel, none outside by more than half), so the same description always gives
// the same pixels. Colours are straight alpha: the fill colour with alpha scaled by coverage. The
// file form (".sprite.json") is described in Engine/Render/README.md. Main thread only.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Color.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {

enum class ShapeKind { Hexagon, Circle, Rect, RoundedRect, Triangle };

struct ShapeDescription {
    ShapeKind shape = ShapeKind::Rect;
    /// Size of the shape (and its texture) in pixels; a hexagon given one size is regular, that
    /// size being its point-to-point extent.
    Vector2 size{64.0f, 64.0f};
    Color color = Color::white();
    /// Hexagons: a point at the top (true) or a flat top (false).
    bool pointyTop = true;
    /// Rounded rectangles: corner radius in pixels.
    float radius = 8.0f;
    /// Triangles: the direction the apex points: "up", "down", "left", "right".
    std::string direction = "up";
    /// An inner band of another colour along the outline, `outlineWidth` pixels wide (0: none).
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};
    /// Slicing border (left, bottom, right, top); rounded rectangles default to their radius.
    Vector4 border;
    bool hasBorder = false;
    FilterMode filterMode = FilterMode::Bilinear;
};

struct ShapeSprite {
    /// The largest side of a shape's texture, in pixels.
    static constexpr float kMaxSize = 4096.0f;

    /// Reads a description from its JSON form; false with `error` naming the offending key.
    static bool Parse(const nlohmann::json& in, ShapeDescription& out, std::string& error);
    /// Renders the shape into a new texture of its size (at least 1x1).
    static std::unique_ptr<Texture2D> Render(const ShapeDescription& shape);
    /// A sprite owning a newly rendered texture of the shape.
    static std::unique_ptr<Sprite> Create(const ShapeDescription& shape);
    /// Signed distance in pixels from the shape's outline at `p` (relative to its centre, y up);
    /// negative inside.
    static float Distance(const ShapeDescription& shape, const Vector2& p);
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::ShapeKind, Hexagon, Circle, Rect, RoundedRect, Triangle)
