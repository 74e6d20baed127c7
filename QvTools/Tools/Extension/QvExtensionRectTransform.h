#pragma once
// Interface rectangles and layout groups: sizes, world corners and edges, screen-point tests,
// sizing a layout group to its children, placing one rectangle beside another and centring
// children. A missing rectangle (nullptr) gives zero values and changes nothing; only AlignToPos
// logs. Main thread only.
//
// The corner getters go through one shared 4-entry cache (bottom left, top left, top right, bottom
// right) that every corner call refills; what WorldCorners() returns is valid until the next call.

#include <array>

#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {
class Component;
class HorizontalOrVerticalLayoutGroup;
class LayoutGroup;
class RectTransform;
}  // namespace Engine

namespace QvTool::QvExtension {

/// The local rectangle's width, height and (width, height).
float GetWidth(const Engine::RectTransform* rt);
float GetHeight(const Engine::RectTransform* rt);
Engine::Vector2 GetSize(const Engine::RectTransform* rt);
/// Set that size with the current anchors; SetSize sets the width, then the height.
void SetWidth(Engine::RectTransform* rt, float width);
void SetHeight(Engine::RectTransform* rt, float height);
void SetSize(Engine::RectTransform* rt, const Engine::Vector2& size);
/// `rt` takes the size of the target's local rectangle; nothing when either is missing.
void SetSize(Engine::RectTransform* rt, const Engine::RectTransform* target);
/// The component's transform when it is an interface rectangle, else nullptr.
Engine::RectTransform* GetRectTransform(const Engine::Component* b);

/// Fills the shared cache with the rectangle's world corners and returns it (zeros for nullptr).
const std::array<Engine::Vector3, 4>& WorldCorners(const Engine::RectTransform* rt);
Engine::Vector3 WorldButtomLeft(const Engine::RectTransform* rt);
Engine::Vector3 WorldTopLeft(const Engine::RectTransform* rt);
Engine::Vector3 WorldTopRight(const Engine::RectTransform* rt);
Engine::Vector3 WorldButtomRight(const Engine::RectTransform* rt);
/// Middles of the top and bottom edges at the world position's x and z: (position x, top-left y,
/// position z) and (position x, bottom-right y, position z).
Engine::Vector3 WorldTop(const Engine::RectTransform* rt);
Engine::Vector3 WorldButtom(const Engine::RectTransform* rt);
/// (top-left x, position y, top-left z) and (bottom-right x, position y, bottom-right z).
Engine::Vector3 WorldLeft(const Engine::RectTransform* rt);
Engine::Vector3 WorldRight(const Engine::RectTransform* rt);
/// (corner 0 x, corner 0 y, corner 2 x - corner 0 x, corner 2 y - corner 0 y).
Engine::Rect GetWorldRect(const Engine::RectTransform* rt);
/// Whether the screen point lies in the rectangle, seen without a camera; false for nullptr.
bool Contains(const Engine::RectTransform* rt, const Engine::Vector2& pos);

/// Sizes the group's rectangle along its axis to its children: the sum of the widths (heights) of
/// the children whose own active flag is set, that are interface rectangles and, with
/// `checkIgnoreLayout`, that have no live layout element ignoring layout; plus spacing between
/// them and the group's padding on that axis. Nothing when the group controls its children's size
/// on that axis, or is missing.
void CalcWidth(Engine::HorizontalOrVerticalLayoutGroup* layoutGroup, bool checkIgnoreLayout);
void CalcHeight(Engine::HorizontalOrVerticalLayoutGroup* layoutGroup, bool checkIgnoreLayout);
/// Rebuilds the layout under the group's rectangle now. Nothing for nullptr.
void RefershLayoutGroup(Engine::LayoutGroup* layoutGroup);

/// Puts `rt`'s anchored position beside the target's, on the side `direction` names, the two
/// half-sizes (by size delta) plus `space` apart on each axis it moves along (middle centre takes the
/// target's position). Logs "Rect is null!" when either is missing and "Error Param" for a value
/// that is no anchor; both leave `rt` unchanged.
void AlignToPos(Engine::RectTransform* rt, const Engine::RectTransform* target, Engine::TextAnchor direction,
                float space);

/// Moves the children so that their common bounds (by local corners; with `onlyActiveObj` only
/// those whose own active flag is set widen them, the first always counts) are centred on the
/// parent, and by minus the first child's local z. Children that are not interface rectangles are
/// left out entirely. Nothing without such children.
void SetChildrenToCenterPos(Engine::RectTransform* rectTransform, bool onlyActiveObj);

/// Local position + (rectangle x minimum, y maximum, 0), and + (x maximum, y minimum, 0).
Engine::Vector3 GetRtLocalTopLeft(const Engine::RectTransform* rt);
Engine::Vector3 GetRtLocalButtomRight(const Engine::RectTransform* rt);

}  // namespace QvTool::QvExtension
