#pragma once
// AnimatorsRandomSpeed: gives each of its animators its own random speed in `rangeSpeed` when
// started. Main thread only.

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Common/DataStructure/RangeFloat.h"

namespace QvTool {

class AnimatorsRandomSpeed : public Engine::Behaviour {
    ENGINE_TYPE(AnimatorsRandomSpeed, "QvTool.AnimatorsRandomSpeed", Engine::Behaviour)
public:
    std::vector<Engine::Ref<Engine::Animator>> animators;
    RangeFloat rangeSpeed{0.9f, 1.1f};

    /// Takes every animator among the object and its children, inactive ones included.
    void Find();

    /// Fields "animators", "rangeSpeed"; method "Find".
    static void Reflect(Engine::Reflector<AnimatorsRandomSpeed>& r);

protected:
    /// Each live animator gets its own draw; dead entries are skipped.
    void Start() override;
};

}  // namespace QvTool
