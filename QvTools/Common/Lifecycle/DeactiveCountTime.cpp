/*
 * Adds up frame time in Update, from zero at each enabling, and switches the object off at the
 * limit.
 */
#include "QvTools/Common/Lifecycle/DeactiveCountTime.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tools/Time/QvTime.h"

namespace QvTool {

void DeactiveCountTime::OnEnable() { timeParam = 0.0f; }

void DeactiveCountTime::Update() {
    timeParam += ignoreTimeScale ? QvTime::deltaTime() : Engine::Time::deltaTime;
    // The limit itself counts as reached, so an activeTime of 0 switches off at the first update.
    if (timeParam >= activeTime) sceneObject()->SetActive(false);
}

void DeactiveCountTime::Reflect(Engine::Reflector<DeactiveCountTime>& r) {
    r.Field("timeParam", &DeactiveCountTime::timeParam)
        .Field("ignoreTimeScale", &DeactiveCountTime::ignoreTimeScale)
        .Field("activeTime", &DeactiveCountTime::activeTime);
}

}  // namespace QvTool
