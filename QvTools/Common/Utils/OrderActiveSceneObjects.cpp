/*
 * Activates a list of objects in order from a single routine, pausing between them, and raises an
 * event at the end. DoStart guards the routine with isLoading, which stays set afterwards.
 */
#include "QvTools/Common/Utils/OrderActiveSceneObjects.h"

namespace QvTool {
void OrderActiveSceneObjects::DoStart() {
    if (isLoading) return;
    isLoading = true;
    StartRoutine(ActivateInOrder());
}

Engine::Routine OrderActiveSceneObjects::ActivateInOrder() {
    // With the defaults, 1 + 5 = 6 frames pass first; three inactive targets then switch on after
    // 6, 11 and 16 frames.
    for (int f = 0; f < 1 + startDelayFrame; ++f) co_await Engine::NextFrame();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Engine::SceneObject* target = targets[i].Get();
        if (!target || target->activeSelf()) continue;
        target->SetActive(true);
        if (i + 1 == targets.size()) break;
        for (int f = 0; f < distanceFrame; ++f) co_await Engine::NextFrame();
    }
    // Reached after the break too, and also with an empty list.
    onLoadEvent.Invoke();
}

void OrderActiveSceneObjects::Reflect(Engine::Reflector<OrderActiveSceneObjects>& r) {
    r.Field("activeOnStart", &OrderActiveSceneObjects::activeOnStart)
        .Field("targets", &OrderActiveSceneObjects::targets)
        .Field("startDelayFrame", &OrderActiveSceneObjects::startDelayFrame)
        .Field("distanceFrame", &OrderActiveSceneObjects::distanceFrame)
        .Field("onLoadEvent", &OrderActiveSceneObjects::onLoadEvent)
        .Method("DoStart", &OrderActiveSceneObjects::DoStart);
}

}  // namespace QvTool
