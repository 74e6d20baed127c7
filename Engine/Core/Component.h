#pragma once
// Component: the base of everything attached to a SceneObject.
//
// A component belongs to one object for its whole life. It is made by SceneObject::AddComponent
// (or by Instantiate and the object-file loader), never by hand, and ends with Destroy,
// DestroyImmediate or its object. Inside its constructor it has no object yet (sceneObject() is
// nullptr); Awake is the place for set-up that needs the object. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/TypeInfo.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;

/// What a component search matches: a registered type and its subclasses, or, for classes without
/// a type of their own (interfaces), a test of the C++ type.
struct ComponentFilter {
    const TypeInfo* type = nullptr;
    bool (*test)(const Component&) = nullptr;

    bool Matches(const Component& c) const;
    template <class T>
    static ComponentFilter Of() {
        return {nullptr, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
    }
};

class Component : public Object {
    ENGINE_TYPE(Component, "Engine.Component", Object)
public:
    SceneObject* sceneObject() const { return m_sceneObject; }
    Transform* transform() const;
    /// The name of its object.
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    // The searches of its object (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Scheduler;
    friend void Destroy(Object* target, float delaySeconds);
    friend void DestroyImmediate(Object* target);

    SceneObject* m_sceneObject = nullptr;
    bool m_destroying = false;     ///< DestroyImmediate has begun
    bool m_destroyQueued = false;  ///< Destroy has queued it (or its object) for the end of the frame
};

inline bool ComponentFilter::Matches(const Component& c) const { return type ? c.GetType().IsSubclassOf(*type) : test(c); }

}  // namespace Engine

// The template searches need the whole SceneObject.
#include "Engine/Core/SceneObject.h"
