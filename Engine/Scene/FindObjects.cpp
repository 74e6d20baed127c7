/*
 * Hands the roots of the loaded scenes, then those of the keep scene, to CollectInChildren, which
 * appends matches to one shared vector. The TypeInfo searches wrap this walk and return its first
 * hit or the whole result.
 */
#include "Engine/Scene/FindObjects.h"

#include "Engine/Scene/SceneManager.h"

namespace Engine {
namespace {

bool CollectInScene(Scene scene, const ComponentFilter& filter, bool includeInactive, bool firstOnly,
                    std::vector<Component*>& out) {
    for (SceneObject* root : scene.GetRootGameObjects()) {
        root->CollectInChildren(filter, includeInactive, firstOnly, out);
        // Looks at the whole of `out`, not just this root's matches, so a `firstOnly` search has
        // to start with an empty vector.
        if (firstOnly && !out.empty()) return true;
    }
    return false;
}

}  // namespace

void CollectObjectsOfType(const ComponentFilter& filter, bool includeInactive, bool firstOnly,
                          std::vector<Component*>& out) {
    // A true result means the first match was found, which ends the search before later scenes and
    // the keep scene.
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (CollectInScene(SceneManager::GetSceneAt(i), filter, includeInactive, firstOnly, out)) return;
    CollectInScene(SceneManager::GetDontDestroyOnLoadScene(), filter, includeInactive, firstOnly, out);
}

Component* FindObjectOfType(const TypeInfo& type, bool includeInactive) {
    std::vector<Component*> found;
    CollectObjectsOfType({&type, nullptr}, includeInactive, true, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Component*> FindObjectsOfType(const TypeInfo& type, bool includeInactive) {
    std::vector<Component*> found;
    CollectObjectsOfType({&type, nullptr}, includeInactive, false, found);
    return found;
}

}  // namespace Engine
