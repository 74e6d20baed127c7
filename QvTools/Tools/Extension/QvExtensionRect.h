#pragma once
// Layout rectangles of editor tooling: {x, y, width, height} with y growing downward (the top edge
// is the minimum y). Splits, growth, containment and a one-line description. Pure; any thread.

#include <string>
#include <vector>

#include "Engine/Core/Rect.h"

namespace QvTool::QvExtension {

/// The 16 x 16 square of the `index`-th small button from the right edge:
/// (x + w - index * h - 2 * index - offectX, y).
Engine::Rect H_CR(const Engine::Rect& rect, int index, float offectX = 0.0f);
/// (x, y, width, height).
Engine::Rect H_Size(const Engine::Rect& rect, float width, float height);
/// Resized to width x height, or grown by the amounts, about the centre.
Engine::Rect SetSize(const Engine::Rect& rect, float width, float height);
Engine::Rect AddSize(const Engine::Rect& rect, float addWidth, float addHeight);
/// What lies right of the first `width`: (x + width, y, w - width, h).
Engine::Rect H_Right(const Engine::Rect& rect, float width);
/// The last `width`: (x + w - width, y, width, h); `left` gets the rest (x, y, w - width, h).
Engine::Rect H_WidthRight(const Engine::Rect& rect, float width);
Engine::Rect H_WidthRight(const Engine::Rect& rect, float width, Engine::Rect& left);
/// The first `width` (x, y, width, h); `right` gets the rest.
Engine::Rect H_WidthLeft(const Engine::Rect& rect, float width, Engine::Rect& right);
/// The first `top` rows (x, y, w, top); `down` gets the rest below.
Engine::Rect V_HeightTop(const Engine::Rect& rect, float top, Engine::Rect& down);
/// Splits at the fraction `percentLeft` of the width.
void H_Division(const Engine::Rect& rect, float percentLeft, Engine::Rect& left, Engine::Rect& right);
/// `count` equal columns side by side from x (empty for `count` <= 0).
std::vector<Engine::Rect> H_Division(const Engine::Rect& rect, int count);
/// Grown by `outline` on every side (towards the outside also when a size is negative); unchanged
/// for 0.
Engine::Rect Outline(const Engine::Rect& rect, float outline);
/// Width and height each increased by `shadow`; unchanged for 0.
Engine::Rect Shadow(const Engine::Rect& rect, float shadow);
/// The same area with non-negative width and height.
Engine::Rect Abs(const Engine::Rect& rect);
/// Whether both the minimum and the maximum corner of `other` lie in Abs(rect), a point counting
/// as inside when min <= p < max on both axes.
bool Contains(const Engine::Rect& rect, const Engine::Rect& other);
/// Moved by, or to, the position.
Engine::Rect AddPosition(const Engine::Rect& rect, const Engine::Vector2& pos);
Engine::Rect AddPosition(const Engine::Rect& rect, float x, float y);
Engine::Rect SetPosition(const Engine::Rect& rect, const Engine::Vector2& pos);
Engine::Rect SetPosition(const Engine::Rect& rect, float x, float y);
/// Middles of the left, right, top (minimum y) and bottom edges.
Engine::Vector2 GetLeftPos(const Engine::Rect& rect);
Engine::Vector2 GetRightPos(const Engine::Rect& rect);
Engine::Vector2 GetTopPos(const Engine::Rect& rect);
Engine::Vector2 GetBottomPos(const Engine::Rect& rect);
/// "<name> <rect> | Center <c> | Size <s> | Min <min> | Max <max> |<xMin>,<xMax>, <yMin>, <yMax> ",
/// rectangles as "(x:1.00, y:2.00, width:3.00, height:4.00)", vectors as "(1.00, 2.00)" and
/// numbers in their shortest invariant text.
std::string GetInfo(const Engine::Rect& rect, const std::string& name);

}  // namespace QvTool::QvExtension
