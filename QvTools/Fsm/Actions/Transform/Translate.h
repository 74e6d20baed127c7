#pragma once
// Translate: moves the transform by an offset in `space` (`Self`: along its own axes). The offset is
// `vector` (zero when unbound) with each override that is not unbound replacing its component; with
// `perSecond` it is scaled by the frame's delta (the fixed step inside the physics step).
//
// Timing: with none of `everyFrame`, `lateUpdate`, `fixedUpdate` moves on enter and finishes; with
// `everyFrame` alone each frame; with `lateUpdate` after each frame, with `fixedUpdate` each physics
// step, either finishing after its first move unless `everyFrame`.

#include "QvTools/Fsm/Actions/Transform/Space.h"
#include "QvTools/Fsm/Actions/Transform/TransformBase.h"

namespace QvTool::Fsm::Actions {

class Translate : public TransformBase {
    ENGINE_TYPE(Translate, "QvTool.Fsm.Actions.Translate", TransformBase)
public:
    FsmVector3 vector;
    FsmFloat xOverride;
    FsmFloat yOverride;
    FsmFloat zOverride;
    Space space = Space::World;
    bool perSecond = false;
    bool everyFrame = false;
    bool lateUpdate = false;
    bool fixedUpdate = false;

    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;

    /// Fields "vector", "xOverride", "yOverride", "zOverride", "space", "perSecond", "everyFrame",
    /// "lateUpdate", "fixedUpdate".
    static void Reflect(Engine::Reflector<Translate>& r);

private:
    void DoTranslate(float delta);
};

}  // namespace QvTool::Fsm::Actions
