#pragma once
// Finding components across the loaded scenes: scene order, then the keep scene, then roots in
// order, each tree depth first in sibling order, components in order. Without includeInactive,
// objects that are not active in the hierarchy are skipped (disabled behaviours on active objects
// are found). The template forms match the C++ type, the TypeInfo forms the type and its subclasses.
// Main thread only.

#include <vector>

#include "Engine/Core/SceneObject.h"

namespace Engine {

/// The building block of the searches: appends matches, stopping after the first when `firstOnly`.
void CollectObjectsOfType(const ComponentFilter& filter, bool includeInactive, bool firstOnly,
                          std::vector<Component*>& out);

Component* FindObjectOfType(const TypeInfo& type, bool includeInactive = false);
std::vector<Component*> FindObjectsOfType(const TypeInfo& type, bool includeInactive = false);

/// nullptr when there is none.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<Component*> found;
    CollectObjectsOfType(ComponentFilter::Of<T>(), includeInactive, true, found);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Component*> found;
    CollectObjectsOfType(ComponentFilter::Of<T>(), includeInactive, false, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

}  // namespace Engine
