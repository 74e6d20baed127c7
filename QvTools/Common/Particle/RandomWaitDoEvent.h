#pragma once
// RandomWaitDoEvent: raises onLaunch after a random wait drawn from [minTime, maxTime] seconds, of
// real time (ignoreScaleTime) or scaled game time.
//
// DoLaunch while a wait runs starts nothing. Disabling the component does not cancel the wait: the
// event is raised all the same. Once the component is destroyed the wait ends silently. With
// launchOnStart it launches when it starts. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class RandomWaitDoEvent : public Engine::Behaviour {
    ENGINE_TYPE(RandomWaitDoEvent, "QvTool.RandomWaitDoEvent", Engine::Behaviour)
public:
    bool launchOnStart = true;
    float minTime = 1.0f;
    float maxTime = 5.0f;
    bool ignoreScaleTime = false;
    Engine::EventList<> onLaunch;
    bool isLaunching = false;

    void DoLaunch();

    static void Reflect(Engine::Reflector<RandomWaitDoEvent>& r);

protected:
    void Start() override;
};

}  // namespace QvTool
