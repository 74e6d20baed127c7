// Sections: creation, activation, components, find, destruction (Destroy and DestroyImmediate too).

#include "Engine/Core/SceneObject.h"

#include <algorithm>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/HierarchyVersion.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneRecord.h"

namespace Engine {
namespace {

// Guards the static_casts to Behaviour in this file; a component that fails this test has no hooks
// to run and nothing to unschedule.
bool IsBehaviour(const Component& c) { return c.GetType().IsSubclassOf(Behaviour::StaticType()); }

void LogTransformDestroy(const Transform& t) {
    Debug::LogError("Cannot destroy the Transform of '" + t.name() + "' alone; destroy its SceneObject instead",
                    t.sceneObject());
}

}  // namespace

SceneObject::SceneObject(const std::string& objectName) : name(objectName) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(const std::string& objectName) {
    return CreateIn(SceneManager::ActiveRecord(), objectName);
}

SceneObject* SceneObject::Create(const std::string& objectName, Scene scene) {
    // A Scene is a handle, so its record can be null as well as present but not loaded; both are
    // refused before anything is allocated.
    SceneRecord* record = scene.record();
    if (!record || !record->isLoaded) {
        Debug::LogError("SceneObject::Create: the scene for '" + objectName + "' is not loaded");
        return nullptr;
    }
    return CreateIn(*record, objectName);
}

SceneObject* SceneObject::CreateIn(SceneRecord& scene, const std::string& objectName) {
    // The object is a bare allocation that ends with `delete this` in Free. The scene's roots list
    // holds its transform, not the object itself.
    auto* object = new SceneObject(objectName);
    object->m_scene = &scene;
    auto transform = std::make_unique<Transform>();
    transform->m_sceneObject = object;
    object->m_transform = transform.get();
    // The transform has to be the first component: ReplaceTransform swaps the front slot, and
    // Free, which empties the list from the back, relies on it to go last.
    object->m_components.push_back(std::move(transform));
    scene.roots.push_back(object->m_transform);
    HierarchyVersion::Advance();
    return object;
}

void SceneObject::Reflect(Reflector<SceneObject>& r) { r.Method("SetActive", &SceneObject::SetActive); }

// An object whose scene record is not loaded reports an empty Scene rather than a handle to it.
Scene SceneObject::scene() const { return m_scene && m_scene->isLoaded ? Scene(m_scene->handle) : Scene(); }

// SECTION activation

void SceneObject::SetActive(bool value) {
    if (m_activeSelf == value) return;
    m_activeSelf = value;
    PropagateActive();
}

void SceneObject::PropagateActive() {
    const Transform* parent = m_transform->parent();
    std::vector<Ref<Behaviour>> changed;
    // Works in two phases: the flags of the whole subtree are brought up to date first, and only
    // then do hooks run, so a hook never sees a half-updated tree. The behaviours are kept as Refs
    // because an earlier hook may destroy a later one. A root has no parent and counts as having
    // an active one.
    RefreshActive(parent ? parent->sceneObject()->m_activeInHierarchy : true, changed);
    // Hooks may change the tree again; each sync reads the state as it is by then.
    for (const auto& ref : changed)
        if (Behaviour* b = ref.Get()) b->SyncState();
}

void SceneObject::RefreshActive(bool parentActive, std::vector<Ref<Behaviour>>& changed) {
    const bool active = parentActive && m_activeSelf;
    // Descendants depend on this object only through this value, so when it stays the same the
    // walk can stop here. Example: under an inactive parent, SetActive(true) gives false && true =
    // false, which equals the stored value; only m_activeSelf has changed and no behaviour is
    // synced.
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    HierarchyVersion::Advance();
    for (const auto& c : m_components)
        if (IsBehaviour(*c)) changed.emplace_back(static_cast<Behaviour*>(c.get()));
    for (Transform* child : m_transform->m_children) child->sceneObject()->RefreshActive(active, changed);
}

void SceneObject::SetSceneRecursive(SceneRecord* scene) {
    // The scene pointer is stored in each object, not looked up through the root, so a move
    // between scenes has to rewrite the whole subtree.
    m_scene = scene;
    for (Transform* child : m_transform->m_children) child->sceneObject()->SetSceneRecursive(scene);
}

std::vector<Ref<Behaviour>> SceneObject::Behaviours() const {
    // Returns a snapshot of Refs, so callers can run hooks that add or remove components without
    // invalidating their loop; entries that die meanwhile test false.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& c : m_components)
        if (IsBehaviour(*c)) behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
    return behaviours;
}

// SECTION components

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_sceneObject = this;
    // A component added to an object already queued for destruction shares its fate. With the flag
    // copied, a later Destroy without delay on the component returns early instead of queueing it
    // a second time.
    c->m_destroyQueued = m_destroyQueued;
    m_components.push_back(std::move(component));
    HierarchyVersion::Advance();
    if (!IsBehaviour(*c)) return c;
    // SyncState can run hooks that destroy this very component, which would leave `c` dangling.
    // The Ref turns that case into the nullptr the caller receives.
    Ref<Component> ref(c);
    static_cast<Behaviour*>(c)->SyncState();
    return ref.Get();
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsSubclassOf(Component::StaticType())) {
        Debug::LogError("AddComponent: '" + type.fullName + "' is not a component", this);
        return nullptr;
    }
    if (type.IsSubclassOf(Transform::StaticType())) {
        // Asks whether the current transform already satisfies `type`. An object with a Transform
        // subclass therefore refuses a plain Transform, while a plain Transform asked for a
        // subclass goes on to ReplaceTransform.
        if (m_transform->GetType().IsSubclassOf(type)) {
            Debug::LogError("AddComponent: '" + name + "' already has a " + type.name, this);
            return nullptr;
        }
        return ReplaceTransform(type);
    }
    if (!type.create) {
        Debug::LogError("AddComponent: '" + type.fullName + "' cannot be created", this);
        return nullptr;
    }
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(type.create())));
}

Transform* SceneObject::ReplaceTransform(const TypeInfo& type) {
    // Types are compared by the address of their TypeInfo, so only the exact current type is
    // refused here. This is narrower than the test in AddComponent, which also refuses bases of
    // the current type.
    if (!type.IsSubclassOf(Transform::StaticType()) || !type.create || &m_transform->GetType() == &type) {
        Debug::LogError("ReplaceTransform: '" + name + "' cannot take a transform of type '" + type.fullName + "'", this);
        return nullptr;
    }
    std::unique_ptr<Transform> fresh(static_cast<Transform*>(type.create()));
    fresh->m_sceneObject = this;
    // The new transform must take over while the old one is still alive, since assigning to the
    // front slot below frees the old one. m_transform is redirected before that, so it does not
    // point at a freed transform.
    fresh->TakePlaceOf(*m_transform);
    m_transform = fresh.get();
    m_components.front() = std::move(fresh);
    HierarchyVersion::Advance();
    return m_transform;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : m_components)
        if (c->GetType().IsSubclassOf(type)) return c.get();
    return nullptr;
}

std::vector<Component*> SceneObject::GetComponents(const TypeInfo& type) const {
    std::vector<Component*> out;
    for (const auto& c : m_components)
        if (c->GetType().IsSubclassOf(type)) out.push_back(c.get());
    return out;
}

Component* SceneObject::GetComponentAtIndex(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return m_components[static_cast<std::size_t>(index)].get();
}

void SceneObject::CollectInChildren(const ComponentFilter& filter, bool includeInactive, bool firstOnly,
                                    std::vector<Component*>& out) const {
    // An inactive object's descendants are inactive in the hierarchy too.
    if (!includeInactive && !m_activeInHierarchy) return;
    // The object's own components are tested before its children, which gives parent-first,
    // depth-first results.
    for (const auto& c : m_components) {
        if (!filter.Matches(*c)) continue;
        out.push_back(c.get());
        if (firstOnly) return;
    }
    for (const Transform* child : m_transform->m_children) {
        child->sceneObject()->CollectInChildren(filter, includeInactive, firstOnly, out);
        // The stop test looks at the whole of `out`, so a firstOnly search needs an empty vector
        // to start with; an entry left from before would end it after the first child.
        if (firstOnly && !out.empty()) return;
    }
}

void SceneObject::CollectInParent(const ComponentFilter& filter, bool includeInactive, bool firstOnly,
                                  std::vector<Component*>& out) const {
    for (const Transform* t = m_transform; t; t = t->parent()) {
        const SceneObject* object = t->sceneObject();
        // Skips this object but keeps climbing, unlike the downward search: an object switched off
        // by its own flag can still have active ancestors, and those are to be searched.
        if (!includeInactive && !object->m_activeInHierarchy) continue;
        for (const auto& c : object->m_components) {
            if (!filter.Matches(*c)) continue;
            out.push_back(c.get());
            if (firstOnly) return;
        }
    }
}

Component* SceneObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildren({&type, nullptr}, includeInactive, true, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Component*> SceneObject::GetComponentsInChildren(const TypeInfo& type, bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildren({&type, nullptr}, includeInactive, false, found);
    return found;
}

Component* SceneObject::GetComponentInParent(const TypeInfo& type, bool includeInactive) const {
    std::vector<Component*> found;
    CollectInParent({&type, nullptr}, includeInactive, true, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Component*> SceneObject::GetComponentsInParent(const TypeInfo& type, bool includeInactive) const {
    std::vector<Component*> found;
    CollectInParent({&type, nullptr}, includeInactive, false, found);
    return found;
}

// SECTION find

namespace {

SceneObject* FindByName(SceneObject& object, std::string_view name) {
    // Inactivity passes down the tree, so the whole branch can be dropped here.
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name == name) return &object;
    for (int i = 0; i < object.transform()->childCount(); ++i)
        if (SceneObject* found = FindByName(*object.transform()->GetChild(i)->sceneObject(), name)) return found;
    return nullptr;
}

/// Depth first: the first active object named `first` whose path `rest` leads to an active object.
SceneObject* FindByPath(SceneObject& object, std::string_view first, std::string_view rest, bool rootsOnly) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name == first) {
        // A matching first name does not settle the search: when the rest of the path leads
        // nowhere or to an inactive object, the walk goes on below. For "Board/Cell", a Board
        // without a Cell is passed over and a later Board that has one is found. Testing only the
        // end object is enough, because it is active in the hierarchy only if its ancestors are.
        Transform* end = rest.empty() ? object.transform() : object.transform()->Find(rest);
        if (end && end->sceneObject()->activeInHierarchy()) return end->sceneObject();
    }
    if (rootsOnly) return nullptr;
    for (int i = 0; i < object.transform()->childCount(); ++i)
        if (SceneObject* found = FindByPath(*object.transform()->GetChild(i)->sceneObject(), first, rest, false))
            return found;
    return nullptr;
}

std::vector<SceneObject*> AllRoots() {
    std::vector<SceneObject*> roots;
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        for (SceneObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) roots.push_back(root);
    // These roots are added last, so on equal names an object in one of the other scenes is found
    // first.
    for (SceneObject* root : SceneManager::GetDontDestroyOnLoadScene().GetRootGameObjects()) roots.push_back(root);
    return roots;
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view path) {
    const bool rootsOnly = !path.empty() && path.front() == '/';
    if (rootsOnly) path.remove_prefix(1);
    // Example: "/Board/Cell" sets rootsOnly and becomes "Board/Cell"; the slash is at 5, so first
    // is "Board" and rest is "Cell". "/Board" has no further slash, giving first "Board" and an
    // empty rest, which matches the root itself. Plain "Board" goes to FindByName.
    const auto slash = path.find('/');
    for (SceneObject* root : AllRoots()) {
        SceneObject* found = slash == std::string_view::npos && !rootsOnly
                                 ? FindByName(*root, path)
                                 : FindByPath(*root, path.substr(0, slash),
                                              slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1),
                                              rootsOnly);
        if (found) return found;
    }
    return nullptr;
}

// SECTION destruction

void SceneObject::QueueDestroyRecursive() {
    // Flags the whole subtree, so a later Destroy without delay on any part of it is ignored;
    // Destroy then queues only the top object. Behaviours are unscheduled now, ahead of the actual
    // teardown.
    m_destroyQueued = true;
    for (const auto& c : m_components) {
        c->m_destroyQueued = true;
        if (IsBehaviour(*c)) Scheduler::Unschedule(static_cast<Behaviour&>(*c));
    }
    for (Transform* child : m_transform->m_children) child->sceneObject()->QueueDestroyRecursive();
}

void SceneObject::MarkDestroying(std::vector<Ref<SceneObject>>& tree) {
    // Parents are appended before their children, and DestroyTree runs hooks in that order. The
    // flags are set on the whole tree before any hook runs, so a hook that destroys part of it
    // again returns at once.
    tree.emplace_back(this);
    m_destroying = true;
    for (const auto& c : m_components) c->m_destroying = true;
    for (Transform* child : m_transform->m_children) child->sceneObject()->MarkDestroying(tree);
}

void SceneObject::DestroyTree(SceneObject& root) {
    if (root.m_destroying) return;
    std::vector<Ref<SceneObject>> tree;
    root.MarkDestroying(tree);
    // Two separate passes: the tree's behaviours are synced before NotifyDestroy is called on
    // them. Each pass takes a new snapshot of components, so a behaviour added by a hook in the
    // first pass is still notified in the second.
    for (const auto& ref : tree)
        if (SceneObject* object = ref.Get())
            for (const auto& b : object->Behaviours())
                if (b) b->SyncState();
    for (const auto& ref : tree)
        if (SceneObject* object = ref.Get())
            for (const auto& b : object->Behaviours())
                if (b) b->NotifyDestroy();
    // The hooks may have destroyed parts of the tree already (a parent's teardown frees this one) or
    // moved objects out of it; whatever of it is still alive is freed now.
    for (const auto& ref : tree) {
        if (SceneObject* object = ref.Get()) {
            // Free does not unlink an object from its own parent, so Detach has to come first.
            // Freeing the root normally frees its descendants too: for A with child B, B's Ref is
            // already empty when the loop reaches it. Only objects that hooks moved out of the
            // tree get their own turn.
            object->m_transform->Detach();
            object->Free();
        }
    }
}

void SceneObject::Free() {
    std::vector<Transform*>& children = m_transform->m_children;
    // Children that joined during the teardown have had no OnDisable or OnDestroy: give them theirs.
    for (auto it = children.begin(); it != children.end();) {
        SceneObject* child = (*it)->sceneObject();
        // A marked child already belongs to a teardown in progress and is left for the loop below.
        if (child->m_destroying) {
            ++it;
            continue;
        }
        DestroyTree(*child);
        // DestroyTree changes the children list, both by removing the child and through its hooks,
        // which makes the iterator invalid. The scan restarts and ends once only marked children
        // are left.
        it = children.begin();
    }
    while (!children.empty()) {
        Transform* child = children.back();
        // The child is unlinked on both sides before it is freed, so this list holds no freed
        // transform and the child does not refer to a parent that is being torn down.
        children.pop_back();
        child->m_parent = nullptr;
        child->sceneObject()->Free();
    }
    // Components go last added first, the transform last of all; each leaves the list before its
    // destructor runs, so the object never holds a freed component.
    while (!m_components.empty()) {
        std::unique_ptr<Component> last = std::move(m_components.back());
        m_components.pop_back();
    }
    HierarchyVersion::Advance();
    // Must stay last, and callers must not touch the object after Free returns.
    delete this;
}

void SceneObject::DestroyComponent(Component& component) {
    if (component.m_destroying) return;
    if (auto* t = dynamic_cast<Transform*>(&component)) return LogTransformDestroy(*t);
    // Set before the hooks, so a hook that destroys the same component again returns at the top
    // instead of recursing.
    component.m_destroying = true;
    Ref<Component> ref(component);
    if (IsBehaviour(component)) {
        auto& b = static_cast<Behaviour&>(component);
        b.SyncState();
        // SyncState may already have freed the component, so the Ref is tested before this call
        // and once more after it.
        if (ref) b.NotifyDestroy();
    }
    // Its object's teardown may have freed it inside those hooks.
    Component* alive = ref.Get();
    if (!alive) return;
    auto& list = alive->m_sceneObject->m_components;
    // The component is looked up by address only now, because the hooks may have added or removed
    // others and shifted its position. Erasing the entry frees it.
    list.erase(std::find_if(list.begin(), list.end(), [alive](const auto& c) { return c.get() == alive; }));
    HierarchyVersion::Advance();
}

void DestroyImmediate(Object* target) {
    // Runs the hooks and frees the target before returning. Null fails both casts, as does an
    // object of another kind, and nothing happens.
    if (auto* object = dynamic_cast<SceneObject*>(target)) SceneObject::DestroyTree(*object);
    else if (auto* component = dynamic_cast<Component*>(target)) SceneObject::DestroyComponent(*component);
}

void Destroy(Object* target, float delaySeconds) {
    if (!target) return;
    if (auto* t = dynamic_cast<Transform*>(target)) return LogTransformDestroy(*t);
    auto* object = dynamic_cast<SceneObject*>(target);
    auto* component = object ? nullptr : dynamic_cast<Component*>(target);
    if (!object && !component) return;
    // A delayed request is only handed to the Scheduler: no flag is set and behaviours stay
    // scheduled, so an undelayed Destroy in the meantime is still accepted. Zero and negative
    // delays go on below.
    if (delaySeconds > 0) return Scheduler::QueueDestroy(*target, delaySeconds);
    if (object) {
        if (object->m_destroying || object->m_destroyQueued) return;
        object->QueueDestroyRecursive();
    } else {
        // A repeated request, or one for a component whose object is already queued, stops here,
        // so the target is not queued twice.
        if (component->m_destroying || component->m_destroyQueued) return;
        component->m_destroyQueued = true;
        if (IsBehaviour(*component)) Scheduler::Unschedule(static_cast<Behaviour&>(*component));
    }
    Scheduler::QueueDestroy(*target, 0);
}

}  // namespace Engine
