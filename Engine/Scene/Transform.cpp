/*
 * Keeps the scene tree linked and computes world placement from it. A link is stored twice, as a
 * parent pointer in the child and as an entry in the parent's child list or the scene's roots, so
 * code that moves a transform must change both and then advance HierarchyVersion. World values are
 * worked out by walking up the parents. Setting one converts it to a local value and passes that
 * to the virtual local setters, so subclasses see the change.
 */
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HierarchyVersion.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/SceneRecord.h"

namespace Engine {
namespace {

// An axis scaled to zero cannot be divided out, so the value passes through instead of turning
// infinite or NaN: 6 by 2 gives 3, 6 by 0 gives 6.
float SafeDivide(float value, float by) { return by == 0.0f ? value : value / by; }

}  // namespace

void Transform::Reflect(Reflector<Transform>& r) {
    r.Field("localPosition", &Transform::m_localPosition)
        .Field("localRotation", &Transform::m_localRotation)
        .Field("localScale", &Transform::m_localScale);
}

std::vector<Transform*>& Transform::Siblings() const {
    return m_parent ? m_parent->m_children : sceneObject()->m_scene->roots;
}

void Transform::Detach() {
    // The transform must be in this list. The base() of a reverse iterator is one past the element
    // found, hence std::prev: for B in [A, B, C], base() is at C.
    auto& siblings = Siblings();
    // Looked for from the end: a root made a moment ago and given a parent, and the roots of a
    // scene being torn down (see SceneManager::DestroyRoots), are last.
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
    // Cleared after the erase, because Siblings() picks the list by m_parent. The transform is now
    // in no list until the caller links it again.
    m_parent = nullptr;
    HierarchyVersion::Advance();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // IsChildOf counts the transform itself, so one test refuses both cases. A cycle would make
    // upward walks such as root() endless.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Transform::SetParent: '" + name() + "' cannot become a child of itself or of its descendant '" +
                            parent->name() + "'",
                        sceneObject());
        return;
    }
    // Read before Detach, since these values are computed through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    SceneObject* object = sceneObject();
    SceneRecord* oldScene = object->m_scene;
    // Roots of the scene stay roots of the same scene; children follow their new parent's scene.
    Detach();
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(this);
        if (parent->sceneObject()->m_scene != oldScene) object->SetSceneRecursive(parent->sceneObject()->m_scene);
    } else {
        oldScene->roots.push_back(this);
    }
    HierarchyVersion::Advance();

    if (worldPositionStays) {
        const Quaternion parentRotation = parent ? parent->rotation() : Quaternion();
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // Under an unrotated parent at x 10 with scale 2, world x 14 becomes local x 2.
        SetLocalPosition(parent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
        SetLocalRotation(Quaternion::Inverse(parentRotation) * worldRotation);
        SetLocalScale(Vector3(SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                              SafeDivide(worldScale.z, parentScale.z)));
    }
    // Comes last, so activation is worked out with the new parent, scene and placement already
    // set.
    object->PropagateActive();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform child out of bounds: index " + std::to_string(index) + " of '" + name() +
                                "' with " + std::to_string(childCount()) + " children");
    return m_children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, last);
    if (from == to) return;
    auto at = siblings.begin();
    // Moves one entry and shifts those between by one place, keeping their order. In [A, B, C, D],
    // moving B from 1 to 3 gives [A, C, D, B]; moving D from 3 to 1 gives [A, D, B, C].
    if (from < to) std::rotate(at + from, at + from + 1, at + to + 1);
    else std::rotate(at + to, at + from, at + from + 1);
    HierarchyVersion::Advance();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Skipping empty parts makes "/A//B/" equal to "A/B". An empty path returns this
        // transform.
        if (part.empty()) continue;
        // There is no going back to a later child of the same name: if the second "A" has a "B"
        // but the first has none, "A/B" gives nullptr.
        auto it = std::find_if(current->m_children.begin(), current->m_children.end(),
                               [part](const Transform* child) { return child->name() == part; });
        if (it == current->m_children.end()) return nullptr;
        current = *it;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetLocalPosition(const Vector3& value) { m_localPosition = value; }
void Transform::SetLocalRotation(const Quaternion& value) { m_localRotation = value.normalized(); }
void Transform::SetLocalScale(const Vector3& value) { m_localScale = value; }
Vector3 Transform::localEulerAngles() const { return m_localRotation.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    return m_parent ? Quaternion(m_parent->rotation() * m_localRotation) : m_localRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    SetLocalRotation(m_parent ? Quaternion(Quaternion::Inverse(m_parent->rotation()) * value) : value);
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

Vector3 Transform::lossyScale() const {
    const glm::mat3 world = glm::mat3(glm::mat4(localToWorldMatrix()));
    // The transpose of a rotation matrix is its inverse, so this removes the world rotation and
    // leaves the scale on the diagonal. Scale 2 under a parent of scale 3 reads 6.
    const glm::mat3 unrotated = glm::transpose(glm::mat3_cast(glm::quat(rotation()))) * world;
    return Vector3(unrotated[0][0], unrotated[1][1], unrotated[2][2]);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    return m_parent ? Matrix4x4(m_parent->localToWorldMatrix() * local) : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::TakePlaceOf(Transform& old) {
    m_localPosition = old.m_localPosition;
    m_localRotation = old.m_localRotation;
    m_localScale = old.m_localScale;
    m_parent = old.m_parent;
    // Must be fetched while old.m_parent is still set, or a child would be looked for among the
    // scene's roots. Overwriting the entry in place keeps the sibling index.
    auto& siblings = old.Siblings();
    *std::find(siblings.begin(), siblings.end(), &old) = this;
    m_children = std::move(old.m_children);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    old.m_children.clear();
    old.m_parent = nullptr;
    for (Transform* child : m_children) child->m_parent = this;
    HierarchyVersion::Advance();
}

}  // namespace Engine
