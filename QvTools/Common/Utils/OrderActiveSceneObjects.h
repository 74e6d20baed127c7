#pragma once
// OrderActiveSceneObjects: switches `targets` on one after another, `distanceFrame` frames apart,
// after 1 + `startDelayFrame` frames, then raises onLoadEvent, so that the cost of activating heavy
// objects is spread over frames when a scene opens. Missing and already active targets are passed
// over without a wait, and there is no wait after the last element. It runs at most once (from
// Start with `activeOnStart`, or DoStart); the routine stops with the component. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Routine.h"

namespace QvTool {

class OrderActiveSceneObjects : public Engine::Behaviour {
    ENGINE_TYPE(OrderActiveSceneObjects, "QvTool.OrderActiveSceneObjects", Engine::Behaviour)
public:
    bool activeOnStart = true;
    std::vector<Engine::Ref<Engine::SceneObject>> targets;
    int startDelayFrame = 5;
    int distanceFrame = 5;
    Engine::EventList<> onLoadEvent;
    bool isLoading = false;

    void DoStart();

    /// Fields "activeOnStart", "targets", "startDelayFrame", "distanceFrame", "onLoadEvent";
    /// bindable method "DoStart".
    static void Reflect(Engine::Reflector<OrderActiveSceneObjects>& r);

protected:
    void Start() override {
        if (activeOnStart) DoStart();
    }

private:
    Engine::Routine ActivateInOrder();
};

}  // namespace QvTool
