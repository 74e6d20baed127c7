#pragma once
// SetScale: writes the local scale: `vector` unless unbound, else the current local scale, with each
// override that is not unbound replacing its component.
//
// Timing: always writes on enter and finishes there unless `everyFrame` (so `lateUpdate` alone gives
// one write on enter); with `everyFrame` writes each frame, or after each frame with `lateUpdate`.

#include "QvTools/Fsm/Actions/Transform/TransformBase.h"

namespace QvTool::Fsm::Actions {

class SetScale : public TransformBase {
    ENGINE_TYPE(SetScale, "QvTool.Fsm.Actions.SetScale", TransformBase)
public:
    FsmVector3 vector;
    FsmFloat overrideX;
    FsmFloat overrideY;
    FsmFloat overrideZ;
    bool everyFrame = false;
    bool lateUpdate = false;

    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// Fields "vector", "overrideX", "overrideY", "overrideZ", "everyFrame", "lateUpdate".
    static void Reflect(Engine::Reflector<SetScale>& r);

private:
    void DoSetScale();
};

}  // namespace QvTool::Fsm::Actions
