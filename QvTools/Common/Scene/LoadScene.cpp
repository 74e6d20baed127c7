/*
 * Changes to the configured scene, either a set delay after Start or when DoLoad is called
 * directly. Both ways end in DoLoad, which reads the target fields at that moment, so changes made
 * to them during the wait still count.
 */
#include "QvTools/Common/Scene/LoadScene.h"

#include "Engine/Core/Debug.h"
#include "Engine/Scene/BuildList.h"
#include "Engine/Scene/SceneManager.h"

namespace QvTool {

void LoadScene::Start() {
    if (loadOnStart) StartRoutine(LoadAfterDelay());
}

Engine::Routine LoadScene::LoadAfterDelay() {
    co_await Engine::WaitSeconds(startDelayTime);
    DoLoad();
}

void LoadScene::DoLoad() {
    const bool queued = useSceneIndex ? Engine::SceneManager::LoadScene(sceneIndex) : Engine::SceneManager::LoadScene(sceneName);
    if (!queued) return;
    // Looked up only after the load was accepted, so a refused index never reaches NameAt.
    const std::string& name = useSceneIndex ? Engine::BuildList::NameAt(sceneIndex) : sceneName;
    Engine::Debug::Log("LoadScene: loading scene '" + name + "'");
}

void LoadScene::Reflect(Engine::Reflector<LoadScene>& r) {
    r.Field("useSceneIndex", &LoadScene::useSceneIndex)
        .Field("sceneName", &LoadScene::sceneName)
        .Field("sceneIndex", &LoadScene::sceneIndex)
        .Field("loadOnStart", &LoadScene::loadOnStart)
        .Field("startDelayTime", &LoadScene::startDelayTime);
    r.Method("DoLoad", &LoadScene::DoLoad);
}

}  // namespace QvTool
