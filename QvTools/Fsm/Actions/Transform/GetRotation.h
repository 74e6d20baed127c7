#pragma once
// GetRotation: in world space writes the world rotation to `quaternion` and its Euler angles in
// degrees to `vector`, `xAngle`, `yAngle`, `zAngle`; in `Self` space the local Euler angles, and
// `quaternion` the rotation built from them. Reads on enter and finishes, or with `everyFrame` reads
// again each frame and never finishes by itself.

#include "QvTools/Fsm/Actions/Transform/Space.h"
#include "QvTools/Fsm/Actions/Transform/TransformBase.h"

namespace QvTool::Fsm::Actions {

class GetRotation : public TransformBase {
    ENGINE_TYPE(GetRotation, "QvTool.Fsm.Actions.GetRotation", TransformBase)
public:
    FsmQuaternion quaternion;
    FsmVector3 vector;
    FsmFloat xAngle;
    FsmFloat yAngle;
    FsmFloat zAngle;
    Space space = Space::World;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

    /// Fields "quaternion", "vector", "xAngle", "yAngle", "zAngle", "space", "everyFrame".
    static void Reflect(Engine::Reflector<GetRotation>& r);

private:
    void DoGet();
};

}  // namespace QvTool::Fsm::Actions
