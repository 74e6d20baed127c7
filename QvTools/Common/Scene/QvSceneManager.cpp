/*
 * Loads and unloads scenes additively and reports progress and completion through callbacks. Init
 * gives the service a scene of its own and subscribes to sceneLoaded, and OnDestroy ends that
 * subscription. The two public calls each start a routine that follows the engine's operation and
 * then runs the caller's callback.
 */
#include "QvTools/Common/Scene/QvSceneManager.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {

void QvSceneManager::Init() {
    Engine::Scene own = Engine::SceneManager::GetSceneByName(kSceneName);
    // A service remade after its object alone was destroyed finds its scene still loaded.
    if (!own.IsValid()) own = Engine::SceneManager::CreateScene(kSceneName);
    sceneObject()->name = kSceneName;
    Engine::SceneManager::MoveGameObjectToScene(sceneObject(), own);
    Engine::SceneManager::sceneLoaded.Add(this, &QvSceneManager::OnSceneLoaded);
}

// Must name the same object and method as the Add in Init, or the event would keep calling a
// destroyed service.
void QvSceneManager::OnDestroy() { Engine::SceneManager::sceneLoaded.Remove(this, &QvSceneManager::OnSceneLoaded); }

void QvSceneManager::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode) {
    if (mode == Engine::LoadSceneMode::Additive) Engine::SceneManager::SetActiveScene(scene);
}

std::shared_ptr<Engine::AsyncOperation> QvSceneManager::LoadSceneAdditiveAsync(const std::string& sceneName,
                                                                               std::function<void()> onLoadCallback,
                                                                               std::function<void(float)> onLoadProgress) {
    auto operation = Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    // A refused load would never finish: no completion may be reported for it.
    if (!operation) return nullptr;
    // The operation is copied, not moved, since it is also returned to the caller.
    StartRoutine(ReportLoad(operation, std::move(onLoadCallback), std::move(onLoadProgress)));
    return operation;
}

Engine::Routine QvSceneManager::ReportLoad(std::shared_ptr<Engine::AsyncOperation> operation,
                                           std::function<void()> onLoadCallback,
                                           std::function<void(float)> onLoadProgress) {
    // The test comes before the report, so onLoadProgress gets no call once the load is done: if
    // the third test finds it done, there were two progress calls, then onLoadCallback.
    while (!operation->isDone()) {
        if (onLoadProgress) onLoadProgress(operation->progress());
        co_await Engine::NextFrame();
    }
    if (onLoadCallback) onLoadCallback();
}

void QvSceneManager::UnloadSceneAsync(const std::string& sceneName, std::function<void()> onUnloadCallback) {
    StartRoutine(Unload(sceneName, std::move(onUnloadCallback)));
}

// The name is taken by value so that the routine's own copy outlives the caller's string across
// the wait.
Engine::Routine QvSceneManager::Unload(std::string sceneName, std::function<void()> onUnloadCallback) {
    if (sceneName == kSceneName) {
        Engine::Debug::LogError("You can't unload QvSceneManager!!");
        co_return;
    }
    auto operation = Engine::SceneManager::UnloadSceneAsync(sceneName);
    if (!operation) co_return;
    co_await operation;
    // Calling an empty std::function throws, hence the test.
    if (onUnloadCallback) onUnloadCallback();
}

}  // namespace QvTool
