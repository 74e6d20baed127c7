#pragma once
// AnimatorRandomSpeed: gives one animator a random speed in `rangeSpeed` when started, so that
// copies of one animated object drift apart. Main thread only.

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Common/DataStructure/RangeFloat.h"

namespace QvTool {

class AnimatorRandomSpeed : public Engine::Behaviour {
    ENGINE_TYPE(AnimatorRandomSpeed, "QvTool.AnimatorRandomSpeed", Engine::Behaviour)
public:
    Engine::Ref<Engine::Animator> animator;
    RangeFloat rangeSpeed{0.9f, 1.1f};

    /// Takes the first animator among the object and its children when none is set.
    void Find();

    /// Fields "animator", "rangeSpeed"; method "Find".
    static void Reflect(Engine::Reflector<AnimatorRandomSpeed>& r);

protected:
    void Start() override;
};

}  // namespace QvTool
