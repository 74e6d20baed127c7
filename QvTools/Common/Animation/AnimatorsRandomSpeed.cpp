/*
 * Gives each listed animator a separate draw. Start does not search, so the list has to be filled
 * beforehand, through the field or by calling Find.
 */
#include "QvTools/Common/Animation/AnimatorsRandomSpeed.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {

void AnimatorsRandomSpeed::Find() {
    // Emptied first so that repeated calls add no duplicates; entries put in by hand are lost as
    // well.
    animators.clear();
    for (Engine::Animator* animator : sceneObject()->GetComponentsInChildren<Engine::Animator>(true)) {
        animators.emplace_back(animator);
    }
}

void AnimatorsRandomSpeed::Start() {
    for (const Engine::Ref<Engine::Animator>& animator : animators) {
        if (animator) animator->speed = rangeSpeed.GetValue();
    }
}

void AnimatorsRandomSpeed::Reflect(Engine::Reflector<AnimatorsRandomSpeed>& r) {
    r.Field("animators", &AnimatorsRandomSpeed::animators)
        .Field("rangeSpeed", &AnimatorsRandomSpeed::rangeSpeed)
        .Method("Find", &AnimatorsRandomSpeed::Find);
}

}  // namespace QvTool
