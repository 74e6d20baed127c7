/*
 * Fills in a missing animator when started, then draws its speed once; an animator assigned
 * beforehand is kept.
 */
#include "QvTools/Common/Animation/AnimatorRandomSpeed.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {

void AnimatorRandomSpeed::Find() {
    // The true argument lets inactive children count too.
    if (!animator) animator = sceneObject()->GetComponentInChildren<Engine::Animator>(true);
}

void AnimatorRandomSpeed::Start() {
    Find();
    if (animator) animator->speed = rangeSpeed.GetValue();
}

void AnimatorRandomSpeed::Reflect(Engine::Reflector<AnimatorRandomSpeed>& r) {
    r.Field("animator", &AnimatorRandomSpeed::animator)
        .Field("rangeSpeed", &AnimatorRandomSpeed::rangeSpeed)
        .Method("Find", &AnimatorRandomSpeed::Find);
}

}  // namespace QvTool
