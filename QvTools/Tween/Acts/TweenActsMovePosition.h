#pragma once
// TweenActsMovePosition: an act sequence that moves `moveParent` (its own transform unless set)
// from the world position it had when the component woke (`startPos`) through each act's target
// in turn, and back along the same segments in reverse. A reversal mid-act leaves the object where
// it is and heads back to the previous target.

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Acts/TweenActs1.h"

namespace QvTool {

class TweenActsMovePosition : public TweenActs1<Engine::Vector3> {
    ENGINE_TYPE(TweenActsMovePosition, "QvTool.TweenActsMovePosition", TweenActs1<Engine::Vector3>)
public:
    Engine::Ref<Engine::Transform> moveParent;
    Engine::Vector3 startPos;
    Engine::Vector3 fromPos;
    Engine::Vector3 toPos;

    /// Fields "actParams", "moveParent".
    static void Reflect(Engine::Reflector<TweenActsMovePosition>& r);

protected:
    void Awake() override;
    void OnTweenActEnter(TweenActParam1<Engine::Vector3>& act) override;
    void OnTweenActUpdate(TweenActParam1<Engine::Vector3>& act) override;
};

}  // namespace QvTool
