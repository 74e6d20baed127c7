#pragma once
// SceneObject: a named node of a scene's tree that carries components.
//
// Every object has a Transform as its first component; the transform holds its place in the tree
// (parent, children, sibling order). Objects are made by Create, Instantiate or the object-file
// loader and owned by their scene: nobody deletes them by hand; Destroy and DestroyImmediate end
// them, and so does unloading their scene.
//
// Searches: "InChildren" looks at the object itself, then its descendants depth first in sibling
// order; "InParent" at the object itself, then up to its root. Without includeInactive they skip
// objects that are not active in the hierarchy. A type argument matches subclasses too; the
// template forms also accept classes that are not registered types (interfaces).
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class Behaviour;
class Transform;

class SceneObject final : public Object {
    ENGINE_TYPE(SceneObject, "Engine.SceneObject", Object)
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    /// A new active root object with only a Transform, in the active scene (which is created, as
    /// "Untitled", when no scene is loaded).
    static SceneObject* Create(const std::string& name = "New Game Object");
    /// The same in `scene`; nullptr and an error line when the scene is not loaded.
    static SceneObject* Create(const std::string& name, Scene scene);

    /// The first active object of that name in the loaded scenes (scene order, then depth first). A
    /// name with '/' is a path of names from an object down ("Board/Cell"; "/Board/Cell" starts at
    /// a root). nullptr when there is none.
    static SceneObject* Find(std::string_view name);

    bool activeSelf() const { return m_activeSelf; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Changing the flag so that the object becomes active in the hierarchy runs Awake (when it never
    /// ran) and OnEnable of its behaviours and its descendants'; becoming inactive runs OnDisable.
    /// Each walk goes parent first, depth first, components in order. Setting the current value does
    /// nothing.
    void SetActive(bool value);

    Transform* transform() const { return m_transform; }
    Scene scene() const;
    bool CompareTag(std::string_view value) const { return tag == value; }

    /// Adds a component (T must declare ENGINE_TYPE). Returns nullptr when it was destroyed during
    /// its own Awake or OnEnable. Adding a Transform subclass replaces the transform (see
    /// ReplaceTransform); adding a Transform the object already has is an error (nullptr).
    template <class T>
    T* AddComponent();
    /// The same for a type known by its TypeInfo; nullptr and an error line for a type that is not a
    /// creatable component.
    Component* AddComponent(const TypeInfo& type);

    /// Replaces the plain transform with one of a subclass (an interface rectangle), keeping parent,
    /// children, sibling index and local values. Refs to the old transform test false afterwards.
    /// nullptr and an error line when `type` is not a creatable Transform subclass or the transform
    /// already is one of that type.
    template <class T>
    T* ReplaceTransform();
    Transform* ReplaceTransform(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    std::vector<Component*> GetComponents(const TypeInfo& type) const;

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    std::vector<Component*> GetComponentsInChildren(const TypeInfo& type, bool includeInactive = false) const;

    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    Component* GetComponentInParent(const TypeInfo& type, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    std::vector<Component*> GetComponentsInParent(const TypeInfo& type, bool includeInactive = false) const;

    /// Components in order, the transform first.
    int componentCount() const { return static_cast<int>(m_components.size()); }
    /// nullptr when out of range.
    Component* GetComponentAtIndex(int index) const;

    /// The building blocks of the searches: appends matches from this object and its descendants
    /// (or ancestors), stopping after the first when `firstOnly`.
    void CollectInChildren(const ComponentFilter& filter, bool includeInactive, bool firstOnly,
                           std::vector<Component*>& out) const;
    void CollectInParent(const ComponentFilter& filter, bool includeInactive, bool firstOnly,
                         std::vector<Component*>& out) const;

    /// Bindable method "SetActive" (for event lists).
    static void Reflect(Reflector<SceneObject>& r);

private:
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;
    friend class Scheduler;
    friend void Destroy(Object* target, float delaySeconds);
    friend void DestroyImmediate(Object* target);

    explicit SceneObject(const std::string& name);
    ~SceneObject() override;
    static SceneObject* CreateIn(SceneRecord& scene, const std::string& name);

    Component* Attach(std::unique_ptr<Component> component);
    /// Recomputes activeInHierarchy below the parent and syncs the behaviours whose object changed.
    void PropagateActive();
    void RefreshActive(bool parentActive, std::vector<Ref<Behaviour>>& changed);
    void SetSceneRecursive(SceneRecord* scene);
    std::vector<Ref<Behaviour>> Behaviours() const;

    void QueueDestroyRecursive();
    static void DestroyTree(SceneObject& root);
    static void DestroyComponent(Component& component);
    void MarkDestroying(std::vector<Ref<SceneObject>>& tree);
    /// Frees this object and its descendants (children that joined during the teardown are destroyed
    /// properly first). Called only once the hooks are done.
    void Free();

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    SceneRecord* m_scene = nullptr;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroying = false;
    bool m_destroyQueued = false;
};

template <class T>
T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
    static_assert(std::is_same_v<typename T::EngineTypeSelf, T>, "declare ENGINE_TYPE in every component class");
    if constexpr (std::is_base_of_v<Transform, T>) return static_cast<T*>(AddComponent(T::StaticType()));
    else return static_cast<T*>(Attach(std::unique_ptr<Component>(new T())));
}

template <class T>
T* SceneObject::ReplaceTransform() {
    return static_cast<T*>(ReplaceTransform(T::StaticType()));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : m_components)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildren(ComponentFilter::Of<T>(), includeInactive, true, found);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildren(ComponentFilter::Of<T>(), includeInactive, false, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInParent(ComponentFilter::Of<T>(), includeInactive, true, found);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInParent(ComponentFilter::Of<T>(), includeInactive, false, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return m_sceneObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_sceneObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_sceneObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_sceneObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_sceneObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return m_sceneObject->GetComponentsInParent<T>(includeInactive);
}

}  // namespace Engine

#include "Engine/Scene/Transform.h"
