/*
 * Clones a tree in two phases: BuildTree creates objects and components and records which copy
 * belongs to which original, then Clone copies the fields, places the root and sets its active
 * flag. A reference field may point anywhere in the tree, so all counterparts must exist before
 * the first CopyFields. The public overloads differ in the Placement they pass; the component
 * forms go through CloneOf, which clones the whole owning object.
 */
#include "Engine/Scene/Instantiate.h"

#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/ReflectionInfo.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {
namespace {

// Where the clone's root goes. A `pose` takes precedence over `worldPositionStays`; with neither,
// the original's local values apply under `parent`.
struct Placement {
    Transform* parent = nullptr;
    bool worldPositionStays = false;
    std::optional<std::pair<Vector3, Quaternion>> pose;
};

/// Pairs of original and clone components, filled while the tree is built.
using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

/// Builds the clone of `original` (and its descendants) under `parent`, without waking anything: the
/// caller keeps the clone's root inactive until all fields are copied.
SceneObject* BuildTree(const SceneObject& original, Transform* parent, RefRemap& remap, ComponentPairs& pairs) {
    SceneObject* clone = SceneObject::Create(original.name);
    clone->tag = original.tag;
    clone->layer = original.layer;
    // A null parent marks the root of the clone, which is held inactive. Descendants can take
    // their own flag at once: they are parented before their components are added, so those arrive
    // in an inactive hierarchy.
    if (parent) {
        clone->SetActive(original.activeSelf());
        clone->transform()->SetParent(parent, false);
    } else {
        clone->SetActive(false);
    }
    remap.Add(original, *clone);
    for (int i = 0; i < original.componentCount(); ++i) {
        const Component* source = original.GetComponentAtIndex(i);
        const TypeInfo& type = source->GetType();
        Component* copy = nullptr;
        // Component 0 is the transform, which a new object already has: it is reused when the type
        // matches and replaced otherwise, never added a second time.
        if (i == 0) copy = &type == &clone->transform()->GetType() ? clone->transform() : clone->ReplaceTransform(type);
        else if (!type.create) Debug::LogError("Instantiate: '" + type.fullName + "' cannot be created; left out of the clone", source);
        else copy = clone->AddComponent(type);
        if (!copy) continue;
        // The cast holds because `copy` was made from the source's own TypeInfo.
        if (auto* behaviour = dynamic_cast<const Behaviour*>(source)) static_cast<Behaviour*>(copy)->SetEnabled(behaviour->enabled());
        remap.Add(*source, *copy);
        pairs.emplace_back(source, copy);
    }
    for (int i = 0; i < original.transform()->childCount(); ++i)
        BuildTree(*original.transform()->GetChild(i)->sceneObject(), clone->transform(), remap, pairs);
    return clone;
}

SceneObject* Clone(const SceneObject& original, const Placement& placement, const Component* wanted = nullptr,
                   Component** counterpart = nullptr) {
    RefRemap remap;
    ComponentPairs pairs;
    SceneObject* clone = BuildTree(original, nullptr, remap, pairs);
    // Done here rather than in BuildTree, which recurses, so that descendants keep their plain
    // names.
    clone->name = original.name + "(Clone)";
    for (const auto& [source, copy] : pairs) CopyFields(*source, *copy, remap);

    Transform* t = clone->transform();
    if (placement.pose) {
        // Parenting comes first because the pose is in world space; set earlier, it would be kept
        // as local values and shift with the parent.
        t->SetParent(placement.parent, false);
        t->SetPosition(placement.pose->first);
        t->SetRotation(placement.pose->second);
    } else if (placement.parent && placement.worldPositionStays) {
        const Transform* source = original.transform();
        // The clone is still a root, so local and world values coincide. An original at local x 2
        // under an unrotated, unscaled parent at x 10 puts the clone at x 12, and SetParent(...,
        // true) then keeps it there.
        t->SetPosition(source->position());
        t->SetRotation(source->rotation());
        t->SetLocalScale(source->lossyScale());
        t->SetParent(placement.parent, true);
    } else {
        t->SetParent(placement.parent, false);
    }

    // Held as Refs because waking the clone runs hooks that may destroy it or the wanted
    // component; Get() then gives nullptr instead of a dangling pointer.
    Ref<Component> found = wanted ? Ref<Component>(static_cast<Component*>(remap.CopyOf(*wanted))) : nullptr;
    Ref<SceneObject> ref(clone);
    // Last step, since an active original makes Awake and OnEnable run inside this call.
    clone->SetActive(original.activeSelf());
    if (counterpart) *counterpart = found.Get();
    return ref.Get();
}

Component* CloneOf(const Component& original, const Placement& placement) {
    Component* counterpart = nullptr;
    Clone(*original.sceneObject(), placement, &original, &counterpart);
    return counterpart;
}

}  // namespace

SceneObject* Instantiate(const SceneObject& original) { return Clone(original, {}); }

SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    return Clone(original, {parent, worldPositionStays, std::nullopt});
}

SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation) {
    return Clone(original, {nullptr, false, std::pair(position, rotation)});
}

SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return Clone(original, {parent, false, std::pair(position, rotation)});
}

Component* Instantiate(const Component& original) { return CloneOf(original, {}); }

Component* Instantiate(const Component& original, Transform* parent, bool worldPositionStays) {
    return CloneOf(original, {parent, worldPositionStays, std::nullopt});
}

Component* Instantiate(const Component& original, const Vector3& position, const Quaternion& rotation) {
    return CloneOf(original, {nullptr, false, std::pair(position, rotation)});
}

Component* Instantiate(const Component& original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    return CloneOf(original, {parent, false, std::pair(position, rotation)});
}

}  // namespace Engine
