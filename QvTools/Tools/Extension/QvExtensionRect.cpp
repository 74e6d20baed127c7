/*
 * Computes new rectangles from old ones for laying out controls: cutting strips off an edge,
 * dividing into columns, resizing, moving, and testing containment. Each function takes its input
 * by const reference and returns the result; the splitting ones hand the remainder back through an
 * output reference. Sizes are not clamped, so asking for more than the rectangle has leaves a
 * remainder with a negative size, which Abs can normalise.
 */
#include "QvTools/Tools/Extension/QvExtensionRect.h"

#include <cstdio>

#include "QvTools/Tools/Utility/InvariantNumber.h"

namespace QvTool::QvExtension {
namespace {

constexpr float kButtonSize = 16.0f;

// The longest finite float needs 43 characters in this form (sign, 39 digits, point, two
// decimals), so the buffer does not cut it short.
std::string Fixed2(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

std::string VectorText(const Engine::Vector2& v) { return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ")"; }

std::string RectText(const Engine::Rect& r) {
    return "(x:" + Fixed2(r.x) + ", y:" + Fixed2(r.y) + ", width:" + Fixed2(r.width) +
           ", height:" + Fixed2(r.height) + ")";
}

// Half-open on both axes, as the editor's own point test.
bool Inside(const Engine::Rect& r, const Engine::Vector2& p) {
    return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}

}  // namespace

// Neighbouring buttons are rect.height + 2 apart, although each square is 16 wide. For a rectangle
// at x 0, 200 wide and 18 high, index 1 starts at 180 and index 2 at 160. Index 0 would start on
// the right edge itself, so counting begins at 1.
Engine::Rect H_CR(const Engine::Rect& rect, int index, float offectX) {
    const float i = static_cast<float>(index);
    return {rect.x + rect.width - i * rect.height - 2.0f * i - offectX, rect.y, kButtonSize, kButtonSize};
}

Engine::Rect H_Size(const Engine::Rect& rect, float width, float height) { return {rect.x, rect.y, width, height}; }

Engine::Rect SetSize(const Engine::Rect& rect, float width, float height) {
    Engine::Rect result(rect.x, rect.y, width, height);
    // The size must be in place before the centre is set: a 10 x 10 rectangle at (0, 0) resized to
    // 20 x 20 ends at (-5, -5).
    result.SetCenter(rect.center());
    return result;
}

// The amounts are totals, shared by both sides: adding 4 moves each edge by 2, whereas Outline
// with 4 moves each edge by 4.
Engine::Rect AddSize(const Engine::Rect& rect, float addWidth, float addHeight) {
    return SetSize(rect, rect.width + addWidth, rect.height + addHeight);
}

Engine::Rect H_Right(const Engine::Rect& rect, float width) {
    return {rect.x + width, rect.y, rect.width - width, rect.height};
}

Engine::Rect H_WidthRight(const Engine::Rect& rect, float width) {
    return {rect.x + rect.width - width, rect.y, width, rect.height};
}

Engine::Rect H_WidthRight(const Engine::Rect& rect, float width, Engine::Rect& left) {
    // `left` must not be the same object as `rect`, which is read again after this write. The same
    // holds for the first output written in the other splits.
    left = {rect.x, rect.y, rect.width - width, rect.height};
    return H_WidthRight(rect, width);
}

Engine::Rect H_WidthLeft(const Engine::Rect& rect, float width, Engine::Rect& right) {
    right = H_Right(rect, width);
    return {rect.x, rect.y, width, rect.height};
}

Engine::Rect V_HeightTop(const Engine::Rect& rect, float top, Engine::Rect& down) {
    down = {rect.x, rect.y + top, rect.width, rect.height - top};
    return {rect.x, rect.y, rect.width, top};
}

void H_Division(const Engine::Rect& rect, float percentLeft, Engine::Rect& left, Engine::Rect& right) {
    // A fraction, not a percentage: 0.3 of a width of 200 gives 60 and 140.
    const float leftWidth = rect.width * percentLeft;
    left = {rect.x, rect.y, leftWidth, rect.height};
    right = {rect.x + leftWidth, rect.y, rect.width - leftWidth, rect.height};
}

std::vector<Engine::Rect> H_Division(const Engine::Rect& rect, int count) {
    std::vector<Engine::Rect> rects;
    if (count <= 0) return rects;
    const float width = rect.width / static_cast<float>(count);
    // Each x is computed from the index instead of adding widths up, so rounding errors do not
    // accumulate: a width of 100 in 4 columns starts at 0, 25, 50 and 75.
    for (int i = 0; i < count; ++i) rects.emplace_back(rect.x + width * static_cast<float>(i), rect.y, width, rect.height);
    return rects;
}

Engine::Rect Outline(const Engine::Rect& rect, float outline) {
    if (outline == 0.0f) return rect;
    // A negative size runs backwards from x, so the sign flips to keep growing outwards. With x 10
    // and width -10 the span is 0 to 10; an outline of 2 gives x 12 and width -14, a span of -2 to
    // 12.
    const float ox = rect.width <= 0.0f ? -outline : outline;
    const float oy = rect.height <= 0.0f ? -outline : outline;
    return {rect.x - ox, rect.y - oy, rect.width + 2.0f * ox, rect.height + 2.0f * oy};
}

Engine::Rect Shadow(const Engine::Rect& rect, float shadow) {
    if (shadow == 0.0f) return rect;
    return {rect.x, rect.y, rect.width + shadow, rect.height + shadow};
}

Engine::Rect Abs(const Engine::Rect& rect) {
    Engine::Rect result = rect;
    if (result.width < 0.0f) {
        // The position moves while the width is still negative: x 10 with width -4 becomes x 6
        // with width 4.
        result.x += result.width;
        result.width = -result.width;
    }
    if (result.height < 0.0f) {
        result.y += result.height;
        result.height = -result.height;
    }
    return result;
}

bool Contains(const Engine::Rect& rect, const Engine::Rect& other) {
    const Engine::Rect area = Abs(rect);
    // The maximum edge is exclusive, so a rectangle does not contain itself: for 10 x 10 at the
    // origin the corner (10, 10) falls outside. `other` needs no normalising, since two opposite
    // corners inside the area put all of it inside.
    return Inside(area, {other.x, other.y}) && Inside(area, {other.x + other.width, other.y + other.height});
}

Engine::Rect AddPosition(const Engine::Rect& rect, const Engine::Vector2& pos) { return AddPosition(rect, pos.x, pos.y); }

Engine::Rect AddPosition(const Engine::Rect& rect, float x, float y) {
    return {rect.x + x, rect.y + y, rect.width, rect.height};
}

Engine::Rect SetPosition(const Engine::Rect& rect, const Engine::Vector2& pos) { return SetPosition(rect, pos.x, pos.y); }

Engine::Rect SetPosition(const Engine::Rect& rect, float x, float y) { return {x, y, rect.width, rect.height}; }

Engine::Vector2 GetLeftPos(const Engine::Rect& rect) { return {rect.x, rect.y + rect.height / 2.0f}; }

Engine::Vector2 GetRightPos(const Engine::Rect& rect) { return {rect.x + rect.width, rect.y + rect.height / 2.0f}; }

Engine::Vector2 GetTopPos(const Engine::Rect& rect) { return {rect.x + rect.width / 2.0f, rect.y}; }

Engine::Vector2 GetBottomPos(const Engine::Rect& rect) { return {rect.x + rect.width / 2.0f, rect.y + rect.height}; }

// The leading groups are rounded to two decimals; the last four numbers repeat the edges
// unrounded, so small differences show there. The text ends in a space.
std::string GetInfo(const Engine::Rect& rect, const std::string& name) {
    const auto number = [](float v) { return InvariantNumber::FormatFloat(v); };
    return name + " " + RectText(rect) + " | Center " + VectorText(rect.center()) + " | Size " +
           VectorText(rect.size()) + " | Min " + VectorText(rect.min()) + " | Max " + VectorText(rect.max()) + " |" +
           number(rect.xMin()) + "," + number(rect.xMax()) + ", " + number(rect.yMin()) + ", " + number(rect.yMax()) +
           " ";
}

}  // namespace QvTool::QvExtension
