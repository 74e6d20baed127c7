#include "Engine/EngineTypes.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationLoaders.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

void RegisterAnimationTypes() {
    TypeRegistry::Register<AnimationClip>();
    TypeRegistry::Register<AnimatorController>();
    TypeRegistry::Register<Animator>();
    AnimationLoaders::Install();
    // Phase handlers survive FrameLoop::Reset, so the stepping is added once however often types are registered.
    static const bool stepping = [] {
        FrameLoop::AddPhaseHandler(FramePhase::Animation, &Animator::StepAll);
        return true;
    }();
    (void)stepping;
}

}  // namespace Engine
