#pragma once
// Transform: an object's place in the scene tree and its position, rotation and scale.
//
// Naming: every value is an accessor pair, a getter named for the value and a Set function
// (`localPosition()` / `SetLocalPosition(v)`), because setting any of them has effects beyond the
// stored value in subclasses (an interface rectangle keeps its anchored values in step). Local
// values are stored; world values are computed from the parents on every call, and their setters
// compute the local value that gives them. Rotations in Euler angles are in degrees, applied Z,
// then X, then Y (rotation = Y * X * Z); eulerAngles read back in [0, 360).
//
// Roots: a root's siblings are the other roots of its scene. Subclasses (RectTransform) replace an
// object's transform through SceneObject::ReplaceTransform and override the virtual members.
// Main thread only.

#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

struct SceneRecord;

class Transform : public Component {
    ENGINE_TYPE(Transform, "Engine.Transform", Component)
public:
    Transform() = default;

    Transform* parent() const { return m_parent; }
    /// Moves this object (with its children) under `parent`, as its last child, or to the roots of its
    /// scene when `parent` is nullptr; under a parent of another scene the object moves to that scene.
    /// With `worldPositionStays` the world position, rotation and (as far as a scale can be kept under
    /// a rotated parent) scale stay; otherwise the local values do. Activation follows the new parent
    /// (OnEnable/OnDisable as needed). The current parent does nothing; the object itself or one of its
    /// descendants as parent is refused with an error line.
    virtual void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(m_children.size()); }
    /// Throws std::out_of_range (IndexOutOfRangeException) for an index outside [0, childCount()).
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    /// Moves it among its siblings; the index is clamped to the valid range.
    virtual void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The topmost ancestor (itself for a root).
    Transform* root() const;
    /// The descendant at a path of child names relative to this transform ("A/B"), inactive ones
    /// included; the first child of each name is taken. nullptr when there is none.
    Transform* Find(std::string_view path) const;
    /// True when `ancestor` is this transform or one of its ancestors.
    bool IsChildOf(const Transform* ancestor) const;

    Vector3 localPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(const Vector3& value);
    Quaternion localRotation() const { return m_localRotation; }
    virtual void SetLocalRotation(const Quaternion& value);
    Vector3 localScale() const { return m_localScale; }
    virtual void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    /// The world scale, read from the world matrix in the frame of the world rotation (exact without
    /// skew, an approximation under rotated, non-uniformly scaled parents).
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Rotation only: unaffected by scale and position.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    /// Rotation and scale, no position.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    Vector3 forward() const { return TransformDirection(Vector3::forward()); }
    Vector3 up() const { return TransformDirection(Vector3::up()); }
    Vector3 right() const { return TransformDirection(Vector3::right()); }

    /// Fields "localPosition", "localRotation", "localScale".
    static void Reflect(Reflector<Transform>& r);

protected:
    /// Takes over `old`'s place: parent, children, sibling index, scene root entry and local values.
    virtual void TakePlaceOf(Transform& old);

private:
    friend class SceneObject;
    friend class SceneManager;

    /// The list this transform is in: its parent's children or its scene's roots.
    std::vector<Transform*>& Siblings() const;
    /// Takes it out of its sibling list (parent's children or scene roots); the parent becomes nullptr.
    void Detach();

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
};

}  // namespace Engine
