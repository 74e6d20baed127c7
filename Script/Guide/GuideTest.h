#pragma once
// GuideTest: shows a hand along fixed targets, for trying a hand graph out in a scene.
// Fields: "hand", "targets". Bindable: "Test".

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Script/Guide/GuideHand.h"

namespace Rulo {

class GuideTest : public Engine::Behaviour {
    ENGINE_TYPE(GuideTest, "Rulo.GuideTest", Engine::Behaviour)
public:
    Engine::Ref<GuideHand> hand;
    std::vector<Engine::Ref<Engine::Transform>> targets;

    /// hand.Show(targets); nothing without a hand.
    void Test();

    static void Reflect(Engine::Reflector<GuideTest>& r);
};

}  // namespace Rulo
