#pragma once
// RectTransform: the transform of an interface element, a rectangle placed relative to its
// parent's rectangle.
//
// Anchors (anchorMin, anchorMax: fractions of the parent rect) fix two reference points in the
// parent; the element's own corners sit at offsetMin and offsetMax from them. anchoredPosition is
// the pivot's position relative to the anchor reference point (the anchors' point interpolated at
// the pivot); sizeDelta is how much bigger the rect is than the distance between the anchors.
// rect() is in local space, relative to the pivot, and is computed from the parent rect on every
// call, so a change anywhere above is seen at once.
//
// The stored values are anchorMin, anchorMax, pivot, anchoredPosition and sizeDelta. The
// localPosition (x, y) of the Transform is kept in step with them: setting localPosition or a
// world position changes anchoredPosition, and every change of the anchored values, of the parent
// or of the parent rect moves the transform (children follow a parent resize per their anchors).
// Under a parent without a RectTransform (or none), the parent rect is zero-sized at the parent
// origin.
//
// When a rect changes, onDimensionsChanged fires and UIBehaviour::OnRectTransformDimensionsChange
// is called on the object's active, enabled interface components, then the same goes down to the
// children whose rect changed with it.
//
// Object files: {"type": "Engine.RectTransform", "anchorMin": [x, y], "anchorMax", "pivot",
// "anchoredPosition", "sizeDelta"} replaces the object's transform. Set "anchoredPosition", not
// "localPosition": the anchored values win, only localPosition.z is kept. A rect stretched
// between anchors still starts with the default sizeDelta of 100 x 100, so give "sizeDelta": [0, 0]
// for one that fills its anchors. Instantiate copies them the same way. Main thread only.

#include "Engine/Core/Event.h"
#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/Rect.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

class RectTransform;

/// A stored RectTransform value as object files and Instantiate see it: writing it through
/// reflection brings its owner back in step at once.
struct RectTransformValue {
    Vector2 value;
    RectTransform* owner = nullptr;
};

template <>
struct FieldTraits<RectTransformValue> {
    static void Copy(RectTransformValue& dst, const RectTransformValue& src, const RefRemap&);
    static void ToJson(const RectTransformValue& value, nlohmann::json& out);
    static bool FromJson(RectTransformValue& value, const nlohmann::json& in, std::string& error);
};

class RectTransform : public Transform {
    ENGINE_TYPE(RectTransform, "Engine.RectTransform", Transform)
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();

    Vector2 anchorMin() const { return m_anchorMin.value; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return m_anchorMax.value; }
    void SetAnchorMax(const Vector2& value);
    /// The point the rect turns and scales about, as a fraction of the rect. Changing it keeps
    /// anchoredPosition, so the rect moves.
    Vector2 pivot() const { return m_pivot.value; }
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const { return m_anchoredPosition.value; }
    void SetAnchoredPosition(const Vector2& value);
    /// anchoredPosition with localPosition.z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 sizeDelta() const { return m_sizeDelta.value; }
    void SetSizeDelta(const Vector2& value);
    /// The lower-left corner relative to the lower-left anchor; setting it keeps the other corner.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    /// The upper-right corner relative to the upper-right anchor; setting it keeps the other corner.
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    /// The rectangle in local space: (x, y) is its lower-left corner relative to the pivot.
    Rect rect() const;
    /// The parent's rect, or a zero rect when the parent has no RectTransform.
    Rect parentRect() const;

    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    /// The same corners in world space.
    void GetWorldCorners(Vector3 corners[4]) const;

    /// Makes the rect `size` long on `axis` with the current anchors (sizeDelta changes).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rect to one edge of the parent (both anchors on that edge on its axis), `inset`
    /// from it, `size` long. The other axis is left alone.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    void SetParent(Transform* parent, bool worldPositionStays = true) override;
    void SetSiblingIndex(int index) override;
    void SetLocalPosition(const Vector3& value) override;

    Event<> onDimensionsChanged;

    /// Fields "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta".
    static void Reflect(Reflector<RectTransform>& r);

protected:
    void TakePlaceOf(Transform& old) override;

private:
    friend struct FieldTraits<RectTransformValue>;

    /// The anchors' point at the pivot, in the parent's local space.
    Vector2 AnchorReference() const;
    /// Moves the transform to the anchored position and sends the dimension notices down the tree
    /// where the rect changed. Called after every change of the stored values or the parent.
    void Apply();
    void NotifyDimensionsChanged();
    void ApplyChildren();

    RectTransformValue m_anchorMin{Vector2(0.5f, 0.5f), this};
    RectTransformValue m_anchorMax{Vector2(0.5f, 0.5f), this};
    RectTransformValue m_pivot{Vector2(0.5f, 0.5f), this};
    RectTransformValue m_anchoredPosition{Vector2(0.0f, 0.0f), this};
    RectTransformValue m_sizeDelta{Vector2(100.0f, 100.0f), this};
    /// The rect as last notified, to tell whether it changed.
    Rect m_lastRect;
};

}  // namespace Engine

