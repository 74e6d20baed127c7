/*
 * Draws one random delay per launch and hands the timer helper a callback that raises the event.
 * isLaunching is set from the request until that callback.
 */
#include "QvTools/Common/Particle/RandomWaitDoEvent.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvTool {

void RandomWaitDoEvent::DoLaunch() {
    if (isLaunching) return;
    isLaunching = true;
    const float delay = Engine::Random::Range(minTime, maxTime);
    // The callback holds a Ref instead of a bare pointer, so it can tell when the component is
    // gone.
    QvExtension::LaunchAfterTime(this, delay, ignoreScaleTime, [self = Engine::Ref<RandomWaitDoEvent>(this)] {
        if (!self) return;
        // Cleared before the event is raised, so a listener may call DoLaunch again.
        self->isLaunching = false;
        self->onLaunch.Invoke();
    });
}

void RandomWaitDoEvent::Start() {
    if (launchOnStart) DoLaunch();
}

void RandomWaitDoEvent::Reflect(Engine::Reflector<RandomWaitDoEvent>& r) {
    r.Field("launchOnStart", &RandomWaitDoEvent::launchOnStart)
        .Field("minTime", &RandomWaitDoEvent::minTime)
        .Field("maxTime", &RandomWaitDoEvent::maxTime)
        .Field("ignoreScaleTime", &RandomWaitDoEvent::ignoreScaleTime)
        .Field("onLaunch", &RandomWaitDoEvent::onLaunch);
    r.Method("DoLaunch", &RandomWaitDoEvent::DoLaunch);
}

}  // namespace QvTool
