/*
 * Builds a chain of delayed calls in which each DoPlay draws the pause before the next one.
 * Without a state name the chain is not started on enabling.
 */
#include "QvTools/Common/Animation/AnimatorRandomWaitPlay.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

void AnimatorRandomWaitPlay::OnEnable() {
    if (!IsNullOrEmpty()) Schedule();
}

void AnimatorRandomWaitPlay::OnDisable() {
    if (isRepeat) CancelInvoke("DoPlay");
}

void AnimatorRandomWaitPlay::DoPlay() {
    PlayDefault();
    // Read after playing, so clearing isRepeat while a call is pending still allows that one play.
    if (isRepeat) Schedule();
}

void AnimatorRandomWaitPlay::Schedule() { Invoke("DoPlay", Engine::Random::Range(minTime, maxTime)); }

void AnimatorRandomWaitPlay::Reflect(Engine::Reflector<AnimatorRandomWaitPlay>& r) {
    r.Field("isRepeat", &AnimatorRandomWaitPlay::isRepeat)
        .Field("minTime", &AnimatorRandomWaitPlay::minTime)
        .Field("maxTime", &AnimatorRandomWaitPlay::maxTime)
        .Method("DoPlay", &AnimatorRandomWaitPlay::DoPlay);
}

}  // namespace QvTool
