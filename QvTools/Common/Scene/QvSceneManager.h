#pragma once
// QvSceneManager: the self-creating scene service for additive loading.
//
// Made on first access (instance()), it moves its object, named "QvSceneManager", into a scene of
// its own, "QvSceneManager" (made at run time, or the one already loaded under that name), and from
// then until its destruction makes every scene that finishes loading additively the active scene;
// single-mode loads are left alone. It is not kept across loads: when a single load (or unloading
// its scene) destroys it, the next access makes it again, with one subscription as before.
// Its loads and unloads run as routines on the service, resumed once per frame; they end with it.
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Routine.h"
#include "QvTools/Common/Singleton/Singleton_Dynamic.h"

namespace QvTool {

class QvSceneManager : public Singleton_Dynamic<QvSceneManager> {
    ENGINE_TYPE(QvSceneManager, "QvTool.QvSceneManager", Singleton_Dynamic<QvSceneManager>)
public:
    /// The name of the service's object and scene.
    static constexpr const char* kSceneName = "QvSceneManager";

    /// Starts the additive load of `sceneName` and returns its operation. Inside the call, and then
    /// at frame step 5 of each frame until the operation is done, `onLoadProgress` (when given) gets
    /// its progress; at the first step that finds it done, `onLoadCallback` (when given) runs once,
    /// with the new scene already active. A scene the build lacks gives nullptr after the engine's
    /// error line naming it, and neither callback runs.
    std::shared_ptr<Engine::AsyncOperation> LoadSceneAdditiveAsync(const std::string& sceneName,
                                                                   std::function<void()> onLoadCallback = {},
                                                                   std::function<void(float)> onLoadProgress = {});
    /// Unloads the loaded scene `sceneName` at the end of this frame, then calls `onUnloadCallback`
    /// (when given) in the next frame. For "QvSceneManager" it logs the error
    /// "You can't unload QvSceneManager!!" and does nothing else; a scene that is not loaded gives the
    /// engine's error line and no callback.
    void UnloadSceneAsync(const std::string& sceneName, std::function<void()> onUnloadCallback = {});

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    Engine::Routine ReportLoad(std::shared_ptr<Engine::AsyncOperation> operation, std::function<void()> onLoadCallback,
                               std::function<void(float)> onLoadProgress);
    Engine::Routine Unload(std::string sceneName, std::function<void()> onUnloadCallback);
};

}  // namespace QvTool
