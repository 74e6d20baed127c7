/*
 * Adds up frame time in Update and destroys the whole object, not just this component, at the
 * limit.
 */
#include "QvTools/Common/Lifecycle/DestroyCountTime.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tools/Time/QvTime.h"

namespace QvTool {

void DestroyCountTime::Update() {
    timeParam += ignoreTimeScale ? QvTime::deltaTime() : Engine::Time::deltaTime;
    if (timeParam < activeTime) return;
    // Disabled first, so that Update does not ask for the destruction again while the object still
    // exists.
    SetEnabled(false);
    Engine::Destroy(sceneObject());
}

void DestroyCountTime::Reflect(Engine::Reflector<DestroyCountTime>& r) {
    r.Field("timeParam", &DestroyCountTime::timeParam)
        .Field("ignoreTimeScale", &DestroyCountTime::ignoreTimeScale)
        .Field("activeTime", &DestroyCountTime::activeTime);
}

}  // namespace QvTool
