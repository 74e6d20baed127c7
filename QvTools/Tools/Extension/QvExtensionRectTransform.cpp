/*
 * Measures, resizes and places UI rectangles. The size setters work through the current anchors,
 * and the layout helpers build on them or on the child rectangles to fit a group to its content,
 * align one rectangle beside another or centre a set of children. The world-space getters all read
 * their corners through WorldCorners, which fills one shared array. Here y grows upward, so the
 * top is the maximum y. Most functions quietly accept a null rectangle; AlignToPos logs an error
 * instead.
 */
#include "QvTools/Tools/Extension/QvExtensionRectTransform.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace QvTool::QvExtension {
namespace {

using Axis = Engine::RectTransform::Axis;

// One array for the whole program, overwritten by each WorldCorners call, so it must not be used
// from several threads at once.
std::array<Engine::Vector3, 4>& CornerCache() {
    static std::array<Engine::Vector3, 4> corners{};
    return corners;
}

// The sum of the counted children's sizes along `axis` (0 width, 1 height) and how many counted.
std::pair<float, int> SumChildren(const Engine::Transform* parent, int axis, bool checkIgnoreLayout) {
    float sum = 0.0f;
    int count = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        const auto* child = dynamic_cast<const Engine::RectTransform*>(parent->GetChild(i));
        // Tests the child's own active flag, not whether its parents are active too.
        if (!child || !child->sceneObject()->activeSelf()) continue;
        if (checkIgnoreLayout) {
            const auto* element = child->sceneObject()->GetComponent<Engine::LayoutElement>();
            if (element && element->ignoreLayout()) continue;
        }
        const Engine::Rect rect = child->rect();
        sum += axis == 0 ? rect.width : rect.height;
        ++count;
    }
    return {sum, count};
}

// Resizes the group's own rectangle to its children's summed sizes plus gaps and padding. Sizes
// are added up along the requested axis whichever way the group stacks its children.
void CalcAlong(Engine::HorizontalOrVerticalLayoutGroup* layoutGroup, int axis, bool checkIgnoreLayout) {
    if (!layoutGroup) return;
    // When the group itself sets the children's size on this axis, their sizes are its output, so
    // they are not used to size it.
    if (axis == 0 ? layoutGroup->childControlWidth() : layoutGroup->childControlHeight()) return;
    auto* rt = dynamic_cast<Engine::RectTransform*>(layoutGroup->transform());
    if (!rt) return;
    auto [size, count] = SumChildren(rt, axis, checkIgnoreLayout);
    // There is one gap fewer than there are children: three children of 100 with spacing 10 and a
    // total padding of 10 give 300 + 20 + 10 = 330.
    if (layoutGroup->spacing() != 0.0f) size += layoutGroup->spacing() * static_cast<float>(count - 1);
    const Engine::RectOffset& padding = layoutGroup->padding();
    size += static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    rt->SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

}  // namespace

float GetWidth(const Engine::RectTransform* rt) { return rt ? rt->rect().width : 0.0f; }

float GetHeight(const Engine::RectTransform* rt) { return rt ? rt->rect().height : 0.0f; }

Engine::Vector2 GetSize(const Engine::RectTransform* rt) { return rt ? rt->rect().size() : Engine::Vector2::zero(); }

void SetWidth(Engine::RectTransform* rt, float width) {
    if (rt) rt->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
}

void SetHeight(Engine::RectTransform* rt, float height) {
    if (rt) rt->SetSizeWithCurrentAnchors(Axis::Vertical, height);
}

void SetSize(Engine::RectTransform* rt, const Engine::Vector2& size) {
    SetWidth(rt, size.x);
    SetHeight(rt, size.y);
}

void SetSize(Engine::RectTransform* rt, const Engine::RectTransform* target) {
    // Without the target check a null target would count as size zero and collapse `rt`. GetSize
    // returns a copy, so both sides are known before the first resize can affect the target.
    if (rt && target) SetSize(rt, GetSize(target));
}

Engine::RectTransform* GetRectTransform(const Engine::Component* b) {
    return b ? dynamic_cast<Engine::RectTransform*>(b->transform()) : nullptr;
}

// The reference stays valid, but its contents change with the next call for any rectangle; copy
// the corners to compare two. The order is bottom left, top left, top right, bottom right.
const std::array<Engine::Vector3, 4>& WorldCorners(const Engine::RectTransform* rt) {
    std::array<Engine::Vector3, 4>& corners = CornerCache();
    if (rt) {
        rt->GetWorldCorners(corners.data());
    } else {
        // Clears what an earlier call left behind, so a null rectangle yields zeros and not
        // another one's corners.
        corners.fill(Engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    return corners;
}

Engine::Vector3 WorldButtomLeft(const Engine::RectTransform* rt) { return WorldCorners(rt)[0]; }

Engine::Vector3 WorldTopLeft(const Engine::RectTransform* rt) { return WorldCorners(rt)[1]; }

Engine::Vector3 WorldTopRight(const Engine::RectTransform* rt) { return WorldCorners(rt)[2]; }

Engine::Vector3 WorldButtomRight(const Engine::RectTransform* rt) { return WorldCorners(rt)[3]; }

// Takes only the height from the corner; x and z are the transform's own position, so the point
// need not be the middle of the edge. WorldButtom works the same way.
Engine::Vector3 WorldTop(const Engine::RectTransform* rt) {
    if (!rt) return {};
    const Engine::Vector3 position = rt->position();
    return {position.x, WorldTopLeft(rt).y, position.z};
}

Engine::Vector3 WorldButtom(const Engine::RectTransform* rt) {
    if (!rt) return {};
    const Engine::Vector3 position = rt->position();
    return {position.x, WorldButtomRight(rt).y, position.z};
}

// Here the corner gives x and z, and the transform's position gives y, as in WorldRight.
Engine::Vector3 WorldLeft(const Engine::RectTransform* rt) {
    if (!rt) return {};
    const Engine::Vector3 topLeft = WorldTopLeft(rt);
    return {topLeft.x, rt->position().y, topLeft.z};
}

Engine::Vector3 WorldRight(const Engine::RectTransform* rt) {
    if (!rt) return {};
    const Engine::Vector3 buttomRight = WorldButtomRight(rt);
    return {buttomRight.x, rt->position().y, buttomRight.z};
}

// Spans the bottom-left and top-right corners: (10, 20) and (110, 70) give x 10, y 20, width 100,
// height 50. It is no bounding box for a rotated rectangle; a half turn makes width and height
// negative.
Engine::Rect GetWorldRect(const Engine::RectTransform* rt) {
    const std::array<Engine::Vector3, 4>& corners = WorldCorners(rt);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

bool Contains(const Engine::RectTransform* rt, const Engine::Vector2& pos) {
    return rt && Engine::RectTransformUtility::RectangleContainsScreenPoint(*rt, pos, nullptr);
}

void CalcWidth(Engine::HorizontalOrVerticalLayoutGroup* layoutGroup, bool checkIgnoreLayout) {
    CalcAlong(layoutGroup, 0, checkIgnoreLayout);
}

void CalcHeight(Engine::HorizontalOrVerticalLayoutGroup* layoutGroup, bool checkIgnoreLayout) {
    CalcAlong(layoutGroup, 1, checkIgnoreLayout);
}

void RefershLayoutGroup(Engine::LayoutGroup* layoutGroup) {
    if (!layoutGroup) return;
    if (auto* rt = dynamic_cast<Engine::RectTransform*>(layoutGroup->transform())) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

// Places `rt` beside `target` on the side that `direction` names, using only their anchored
// positions and size deltas. Anchors, pivots and parents are not compared, so the result suits
// rectangles that share them.
void AlignToPos(Engine::RectTransform* rt, const Engine::RectTransform* target, Engine::TextAnchor direction,
                float space) {
    if (!rt || !target) {
        Engine::Debug::LogError("Rect is null!");
        return;
    }
    // An enum can carry a value outside its named ones, and the row and column arithmetic below
    // holds only for 0 to 8.
    const int value = static_cast<int>(direction);
    if (value < 0 || value > static_cast<int>(Engine::TextAnchor::LowerRight)) {
        Engine::Debug::LogError("Error Param", rt);
        return;
    }
    const Engine::Vector2 a = target->anchoredPosition();
    // Half of both widths makes the edges touch, and `space` adds the gap. With widths 100 and 200
    // and a space of 10, value 5 (middle right) gives column 1 and row 0, so `rt` lands 160 to the
    // right of the target.
    const float hx = (rt->sizeDelta().x + target->sizeDelta().x) / 2.0f + space;
    const float hy = (rt->sizeDelta().y + target->sizeDelta().y) / 2.0f + space;
    // Reading order: value / 3 is the row (upper, middle, lower), value % 3 the column.
    const float column = static_cast<float>(value % 3 - 1);
    // Row 0 becomes +1 because up is positive y. The middle centre gives 0 on both axes and puts
    // `rt` right on the target, without any space.
    const float row = static_cast<float>(1 - value / 3);
    rt->SetAnchoredPosition({a.x + column * hx, a.y + row * hy});
}

// Shifts the children so that the middle of their common bounds falls on the parent's local
// origin. All bounds are gathered before the first child moves, and every child gets the same
// offset, inactive ones included, so their arrangement is kept.
void SetChildrenToCenterPos(Engine::RectTransform* rectTransform, bool onlyActiveObj) {
    if (!rectTransform) return;
    std::vector<Engine::RectTransform*> children;
    for (int i = 0; i < rectTransform->childCount(); ++i) {
        if (auto* child = dynamic_cast<Engine::RectTransform*>(rectTransform->GetChild(i))) children.push_back(child);
    }
    if (children.empty()) return;
    const Engine::Vector3 firstTopLeft = GetRtLocalTopLeft(children.front());
    const Engine::Vector3 firstButtomRight = GetRtLocalButtomRight(children.front());
    float left = firstTopLeft.x, top = firstTopLeft.y, right = firstButtomRight.x, buttom = firstButtomRight.y;
    for (std::size_t i = 1; i < children.size(); ++i) {
        if (onlyActiveObj && !children[i]->sceneObject()->activeSelf()) continue;
        const Engine::Vector3 topLeft = GetRtLocalTopLeft(children[i]);
        const Engine::Vector3 buttomRight = GetRtLocalButtomRight(children[i]);
        left = std::min(left, topLeft.x);
        top = std::max(top, topLeft.y);
        right = std::max(right, buttomRight.x);
        buttom = std::min(buttom, buttomRight.y);
    }
    // Bounds from -50 to 150 and from 20 to 80 give an offset of (50, 50) and end up as -100 to
    // 100 and -30 to 30. The z part brings the first child to z 0 and keeps the others' depth
    // relative to it.
    const Engine::Vector3 offset((left + right) / 2.0f, (top + buttom) / 2.0f, children.front()->localPosition().z);
    for (Engine::RectTransform* child : children) child->SetLocalPosition(child->localPosition() - offset);
}

Engine::Vector3 GetRtLocalTopLeft(const Engine::RectTransform* rt) {
    if (!rt) return {};
    const Engine::Rect rect = rt->rect();
    // Adds the rectangle's corner to the local position without applying the child's rotation or
    // scale: position (10, 0) with xMin -50 and yMax 25 gives (-40, 25).
    return rt->localPosition() + Engine::Vector3(rect.xMin(), rect.yMax(), 0.0f);
}

Engine::Vector3 GetRtLocalButtomRight(const Engine::RectTransform* rt) {
    if (!rt) return {};
    const Engine::Rect rect = rt->rect();
    return rt->localPosition() + Engine::Vector3(rect.xMax(), rect.yMin(), 0.0f);
}

}  // namespace QvTool::QvExtension
