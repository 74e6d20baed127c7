/*
 * Anchors, pivot, anchored position and size delta are the source, and the local position and rect
 * are derived from them. A setter such as SetPivot stores its value and calls Apply, which moves
 * the transform and, when the rect differs from the last one seen, notifies listeners and then
 * applies the child rects, so a resize travels down the tree. Setting the local position works the
 * other way and solves for the anchored position. Listeners may destroy objects, so Refs are
 * checked after notifying.
 */
#include "Engine/UI/RectTransform.h"

#include <vector>

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {
namespace {

int Index(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? 0 : 1; }

/// Calls `hook` on the interface components of `t` and of every object below it.
void NotifySubtree(Transform& t, void (UIBehaviour::*hook)()) {
    Ref<Transform> alive(&t);
    UIBehaviour::Notify(*t.sceneObject(), hook);
    // The hooks may have destroyed this object. The children are listed only after them, so the
    // walk follows the hierarchy as the hooks left it.
    if (!alive) return;
    std::vector<Ref<Transform>> children;
    for (int i = 0; i < t.childCount(); ++i) children.emplace_back(t.GetChild(i));
    for (const Ref<Transform>& child : children)
        if (Transform* c = child.Get()) NotifySubtree(*c, hook);
}

void NotifyChildrenChanged(Transform* parent) {
    if (parent) UIBehaviour::Notify(*parent->sceneObject(), &UIBehaviour::OnTransformChildrenChanged);
}

}  // namespace

// Only the number is copied and `dst` keeps its own owner, which then applies it. A value without
// an owner is plain storage.
void FieldTraits<RectTransformValue>::Copy(RectTransformValue& dst, const RectTransformValue& src, const RefRemap&) {
    dst.value = src.value;
    if (dst.owner) dst.owner->Apply();
}

void FieldTraits<RectTransformValue>::ToJson(const RectTransformValue& value, nlohmann::json& out) {
    FieldTraits<Vector2>::ToJson(value.value, out);
}

// Each field applies as soon as it is read, so loading several can pass through in-between rects
// and notify for them. A failed read applies nothing.
bool FieldTraits<RectTransformValue>::FromJson(RectTransformValue& value, const nlohmann::json& in, std::string& error) {
    if (!FieldTraits<Vector2>::FromJson(value.value, in, error)) return false;
    if (value.owner) value.owner->Apply();
    return true;
}

void RectTransform::Reflect(Reflector<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot)
        .Field("anchoredPosition", &RectTransform::m_anchoredPosition)
        .Field("sizeDelta", &RectTransform::m_sizeDelta);
}

// Starting from the rect of the default values keeps the first Apply from reporting a change that
// did not happen. The fields that rect() reads must be initialised before m_lastRect.
RectTransform::RectTransform() : m_lastRect(rect()) {}

void RectTransform::SetAnchorMin(const Vector2& value) {
    m_anchorMin.value = value;
    Apply();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    m_anchorMax.value = value;
    Apply();
}

void RectTransform::SetPivot(const Vector2& value) {
    m_pivot.value = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    m_anchoredPosition.value = value;
    Apply();
}

Vector3 RectTransform::anchoredPosition3D() const {
    return {m_anchoredPosition.value.x, m_anchoredPosition.value.y, localPosition().z};
}

// The depth exists only in the local position. The base setter is called directly because the
// anchored position is already known, and Apply is not needed since rect() does not depend on it.
void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    m_anchoredPosition.value = Vector2(value.x, value.y);
    const Vector2 at = AnchorReference() + m_anchoredPosition.value;
    Transform::SetLocalPosition(Vector3(at.x, at.y, value.z));
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    m_sizeDelta.value = value;
    Apply();
}

// The lower left corner measured from the lower left anchor: size delta 100, pivot 0.5 and
// anchored position 0 give -50.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta(), pivot());
}

// Moves the lower left corner and keeps the upper right one. With size delta 100, pivot 0.5 and
// position 0, going from -50 to -30 is a change of 20: the size becomes 80, the position 10, and
// offsetMax stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 change = value - offsetMin();
    m_sizeDelta.value -= change;
    m_anchoredPosition.value += Vector2::Scale(change, Vector2::one() - pivot());
    Apply();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta(), Vector2::one() - pivot());
}

// The mirror case, weighted by the pivot itself so that offsetMin stays put: from 50 to 70 gives
// size 120, position 10 and offsetMin 10 - 60 = -50.
void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 change = value - offsetMax();
    m_sizeDelta.value += change;
    m_anchoredPosition.value += Vector2::Scale(change, pivot());
    Apply();
}

Rect RectTransform::parentRect() const {
    // Asked up the whole chain of parents for every rect: the type description answers faster
    // than a dynamic_cast.
    const Transform* p = parent();
    // Under no parent or a plain transform the parent rect is empty, so anchors add nothing and
    // the size is sizeDelta alone.
    if (!p || !p->GetType().IsSubclassOf(RectTransform::StaticType())) return Rect();
    return static_cast<const RectTransform*>(p)->rect();
}

// The pivot is the origin of the rect. In a parent 400 wide, anchors 0.25 and 0.75 with size delta
// 20 give 400 * 0.5 + 20 = 220, and pivot 0.5 starts it at x = -110.
Rect RectTransform::rect() const {
    const Vector2 parentSize = parentRect().size();
    const Vector2 size = Vector2::Scale(parentSize, anchorMax() - anchorMin()) + sizeDelta();
    return Rect(-Vector2::Scale(pivot(), size), size);
}

// The point in the parent's space from which anchoredPosition is measured. For a parent spanning
// -200 to 200, anchors 0.25 and 0.75 with pivot 0.5 meet at 0.5, which is x = 0.
Vector2 RectTransform::AnchorReference() const {
    const Rect p = parentRect();
    const Vector2 anchor = anchorMin() + Vector2::Scale(anchorMax() - anchorMin(), pivot());
    return p.position() + Vector2::Scale(p.size(), anchor);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4 toWorld = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = toWorld.MultiplyPoint3x4(corners[i]);
}

// Solves rect() for the size delta: a width of 300 with anchors 0 and 1 in a parent 400 wide
// stores -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    const float anchored = parentRect().size()[i] * (anchorMax()[i] - anchorMin()[i]);
    m_sizeDelta.value[i] = size - anchored;
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    m_anchorMin.value[i] = anchor;
    m_anchorMax.value[i] = anchor;
    m_sizeDelta.value[i] = size;
    // The position is that of the pivot, measured inwards from the chosen edge. Inset 10, size 100
    // and pivot 0.5 give 60 from the left edge and -60 from the right; the other axis is
    // untouched.
    m_anchoredPosition.value[i] = fromEnd ? -inset - size * (1.0f - pivot()[i]) : inset + size * pivot()[i];
    Apply();
}

void RectTransform::SetParent(Transform* newParent, bool worldPositionStays) {
    Transform* oldParent = parent();
    if (newParent == oldParent) return;
    Ref<RectTransform> self(this);
    Transform::SetParent(newParent, worldPositionStays);
    // When the base call did not bring about the requested parent, nobody is notified.
    if (parent() != newParent) return;
    // The anchors now refer to another parent rect, so position and size are derived again before
    // the hooks run and can read them.
    Apply();
    if (!self) return;
    NotifySubtree(*this, &UIBehaviour::OnTransformParentChanged);
    if (self) NotifySubtree(*this, &UIBehaviour::OnCanvasHierarchyChanged);
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(newParent);
}

void RectTransform::SetSiblingIndex(int index) {
    const int before = GetSiblingIndex();
    Transform::SetSiblingIndex(index);
    // The index is read back after the move, so a call that changes nothing sends no notification.
    if (GetSiblingIndex() != before) NotifyChildrenChanged(parent());
}

// The inverse of Apply: the anchored position is what remains after the anchor reference. The rect
// does not change, so nobody is notified.
void RectTransform::SetLocalPosition(const Vector3& value) {
    Transform::SetLocalPosition(value);
    m_anchoredPosition.value = Vector2(value.x, value.y) - AnchorReference();
}

// Keeps the local position left by the base call and fits the anchored position to it. The rect is
// recorded without notifying, and the children are applied because their parentRect() now reads
// this one.
void RectTransform::TakePlaceOf(Transform& old) {
    Transform::TakePlaceOf(old);
    m_anchoredPosition.value = Vector2(localPosition().x, localPosition().y) - AnchorReference();
    m_lastRect = rect();
    ApplyChildren();
}

void RectTransform::Apply() {
    const Vector2 at = AnchorReference() + anchoredPosition();
    Transform::SetLocalPosition(Vector3(at.x, at.y, localPosition().z));
    const Rect now = rect();
    // A plain move ends here, because children depend on this rect and not on where it lies.
    if (now == m_lastRect) return;
    // Stored before notifying, so a listener that calls a setter again is compared with the new
    // rect and does not repeat this notification.
    m_lastRect = now;
    Ref<RectTransform> self(this);
    NotifyDimensionsChanged();
    if (self) ApplyChildren();
}

void RectTransform::NotifyDimensionsChanged() {
    Ref<RectTransform> self(this);
    onDimensionsChanged.Invoke();
    // The event's handlers run before the component hooks and may destroy this object.
    if (self) UIBehaviour::Notify(*sceneObject(), &UIBehaviour::OnRectTransformDimensionsChange);
}

// The children are gathered first because applying one can run listeners that change the list. A
// child without a RectTransform is skipped, so the cascade does not pass through it.
void RectTransform::ApplyChildren() {
    std::vector<Ref<RectTransform>> children;
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) children.emplace_back(child);
    for (const Ref<RectTransform>& child : children)
        if (RectTransform* c = child.Get()) c->Apply();
}

}  // namespace Engine
