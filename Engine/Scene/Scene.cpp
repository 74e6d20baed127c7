/*
 * Each query looks the handle's number up in the SceneManager again instead of keeping a pointer,
 * so a copy kept past an unload gets the empty answers.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneRecord.h"

namespace Engine {

SceneRecord* Scene::record() const { return m_handle ? SceneManager::FindRecord(m_handle) : nullptr; }

bool Scene::IsValid() const {
    // A record can still be found while its objects are being destroyed; isLoaded is already false
    // then.
    const SceneRecord* r = record();
    return r && r->isLoaded;
}

const std::string& Scene::name() const {
    static const std::string none;
    return IsValid() ? record()->name : none;
}

int Scene::buildIndex() const { return IsValid() ? record()->buildIndex : -1; }

int Scene::rootCount() const { return IsValid() ? static_cast<int>(record()->roots.size()) : 0; }

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> roots;
    if (!IsValid()) return roots;
    for (Transform* t : record()->roots) roots.push_back(t->sceneObject());
    return roots;
}

}  // namespace Engine
