#pragma once
// Instancing forwards, cloning, and small transform and hierarchy queries. Each one given a missing
// object does nothing or returns none (nullptr, an empty list or text). Main thread only.

#include <concepts>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace QvTool::QvExtension {

/// QvTools::AddSceneObj(parent, tmpl, isChangeLayer, isPreSize).
Engine::SceneObject* AddSceneObject(Engine::SceneObject* parent, const Engine::SceneObject* tmpl, bool isChangeLayer,
                                    bool isPreSize);

/// QvTools::AddChild on the parent object's transform (a root clone for nullptr).
template <std::derived_from<Engine::Component> T>
T* AddChild(Engine::SceneObject* parent, const T* tmpl, bool isChangeLayer, bool isPreSize) {
    return QvTools::AddChild(parent ? parent->transform() : nullptr, tmpl, isChangeLayer, isPreSize);
}
template <std::derived_from<Engine::Component> T>
T* AddChild(Engine::Transform* parent, const T* tmpl, bool isChangeLayer, bool isPreSize) {
    return QvTools::AddChild(parent, tmpl, isChangeLayer, isPreSize);
}

/// A sibling clone of `g`: under its parent, with its local position and rotation (local scale its
/// own with `isPreSize`, else one; the parent's layer with `isChangeLayer`). A root's clone is a
/// root of the active scene with its local values.
Engine::SceneObject* Clone(const Engine::SceneObject* g, bool isChangeLayer, bool isPreSize);
/// The same for a component's object (QvTools::AddChildByClone); returns the clone's component.
template <std::derived_from<Engine::Component> T>
T* Clone(const T* com, bool isChangeLayer, bool isPreSize) {
    return QvTools::AddChildByClone(com, isChangeLayer, isPreSize);
}

/// Local position and Euler angles zero, local scale one.
void ResetLocal(Engine::Transform* t);
/// Sets the world position of a transform, or of a component's transform.
void SetPosition(Engine::Component* component, const Engine::Vector3& pos);

/// A world point for `child` through `t`: the local positions of `child` and of each ancestor below
/// `t` added up (their rotations and scales ignored), taken from `t`'s local space to world space.
/// `child`'s world position when it does not lie below `t` (also for `t` itself or no `t`); zero
/// without `child`.
Engine::Vector3 TransformPoint(const Engine::Transform* t, const Engine::Transform* child);

/// The direct children in sibling order.
std::vector<Engine::Transform*> GetChildren(const Engine::Transform* parent);

/// "/" and the names from the root down to `t`, joined by "/": "/A/B" for B under the root A.
std::string GetPath(const Engine::Transform* t);

/// The object's name, then " -> " and each ancestor's name up to the root: "B -> A";
/// "Null SceneObject" without an object. The component form describes the component's object.
std::string GetHierarchyInfo(const Engine::SceneObject* go);
std::string GetHierarchyInfo(const Engine::Component* com);

}  // namespace QvTool::QvExtension
