#pragma once
// SetRotation: writes Euler angles, the local ones in `Self` space, the world ones otherwise. The base
// is `quaternion`'s angles (in 0..360) unless it is unbound; else `vector` unless unbound; else the
// current angles. Each angle override that is not unbound replaces its component.
//
// Timing as SetPosition: on enter without `everyFrame` and `lateUpdate` (then finishes), each frame
// with `everyFrame`, after each frame with `lateUpdate` (finishing after the first unless
// `everyFrame`).

#include "QvTools/Fsm/Actions/Transform/Space.h"
#include "QvTools/Fsm/Actions/Transform/TransformBase.h"

namespace QvTool::Fsm::Actions {

class SetRotation : public TransformBase {
    ENGINE_TYPE(SetRotation, "QvTool.Fsm.Actions.SetRotation", TransformBase)
public:
    FsmQuaternion quaternion;
    FsmVector3 vector;
    FsmFloat xAngleOverride;
    FsmFloat yAngleOverride;
    FsmFloat zAngleOverride;
    Space space = Space::World;
    bool everyFrame = false;
    bool lateUpdate = false;

    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// Fields "quaternion", "vector", "xAngleOverride", "yAngleOverride", "zAngleOverride", "space",
    /// "everyFrame", "lateUpdate".
    static void Reflect(Engine::Reflector<SetRotation>& r);

private:
    void DoSetRotation();
};

}  // namespace QvTool::Fsm::Actions
