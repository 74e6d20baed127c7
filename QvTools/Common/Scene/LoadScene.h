#pragma once
// LoadScene: the start-up loader placed in the first scene. When it starts (with loadOnStart), it
// waits startDelayTime seconds of the engine's scaled game time and then replaces every open scene
// with the game scene: build index sceneIndex when useSceneIndex, else the scene named sceneName.
// With loadOnStart cleared it waits for DoLoad (bindable, e.g. from a button). A time scale of 0
// holds the wait; the wait ends with the component. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Time/Routine.h"

namespace QvTool {

class LoadScene : public Engine::Behaviour {
    ENGINE_TYPE(LoadScene, "QvTool.LoadScene", Engine::Behaviour)
public:
    bool useSceneIndex = false;
    std::string sceneName = "Game";
    int sceneIndex = 1;
    bool loadOnStart = true;
    /// Seconds of scaled game time between Start and the load.
    float startDelayTime = 2;

    /// Queues a single-mode load of the chosen scene for the end of this frame and logs the info line
    /// "LoadScene: loading scene '<name>'". A scene the build lacks is reported by the engine (an
    /// error line naming it) and nothing is queued. Each call queues another load.
    void DoLoad();

    /// Fields "useSceneIndex", "sceneName", "sceneIndex", "loadOnStart", "startDelayTime";
    /// bindable "DoLoad".
    static void Reflect(Engine::Reflector<LoadScene>& r);

protected:
    void Start() override;

private:
    Engine::Routine LoadAfterDelay();
};

}  // namespace QvTool
