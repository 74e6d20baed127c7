#pragma once
// Instantiate: clones of scene objects and their trees.
//
// A clone copies, for the object and each descendant: name (the clone's root gets "(Clone)"
// appended), tag, layer, active flags, the transform's local values and every component, made from
// its TypeInfo with its reflected fields copied. A reference that points inside the original tree
// (to an object, transform or component) points to its counterpart in the clone; references to
// anything outside stay as they are. A component type that cannot be created by its TypeInfo is
// left out with an error line.
//
// The clone's Awake and OnEnable run inside the call, once the whole tree and all fields exist,
// when the clone ends up active in the hierarchy; a clone of an inactive original stays inactive
// and does not wake. Destroy and DestroyImmediate are declared with Object (Object.h).
// Main thread only.

#include <concepts>
#include <type_traits>
#include <utility>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;

/// A root of the active scene with the original's local position, rotation and scale.
SceneObject* Instantiate(const SceneObject& original);
/// Under `parent` (a root of the active scene for nullptr): with the original's local values, or,
/// with `worldPositionStays`, with its world position, rotation and scale.
SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays = false);
/// A root of the active scene at a world position and rotation.
SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation);
/// Under `parent` at a world position and rotation.
SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent);

/// The same for a component's object; these return the clone's counterpart of the component
/// (nullptr when it was destroyed while the clone woke).
Component* Instantiate(const Component& original);
Component* Instantiate(const Component& original, Transform* parent, bool worldPositionStays = false);
Component* Instantiate(const Component& original, const Vector3& position, const Quaternion& rotation);
Component* Instantiate(const Component& original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent);

template <class T, class... Args>
    requires(std::derived_from<T, Component> && !std::is_same_v<T, Component>)
T* Instantiate(const T& original, Args&&... args) {
    return static_cast<T*>(Instantiate(static_cast<const Component&>(original), std::forward<Args>(args)...));
}

}  // namespace Engine
