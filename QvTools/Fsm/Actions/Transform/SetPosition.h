#pragma once
// SetPosition: writes a position, the local one in `Self` space, the world one otherwise. The base is
// `transformPosition`'s world position when it holds a live transform (in `Self` space taken into the
// local space of the target's parent, when there is one); else `vector` unless unbound; else the
// current position. Each override that is not unbound replaces its component, then a random offset
// is added with `useRandomOffset`: a point inside the unit circle (x, y, 0) with `use2D`, inside the
// unit sphere otherwise, times `radius`.
//
// Timing: without `everyFrame` and `lateUpdate` writes on enter and finishes; with `everyFrame`
// writes each frame; with `lateUpdate` writes after each frame, finishing after the first write
// unless `everyFrame`.

#include "QvTools/Fsm/Actions/Transform/Space.h"
#include "QvTools/Fsm/Actions/Transform/TransformBase.h"

namespace QvTool::Fsm::Actions {

class SetPosition : public TransformBase {
    ENGINE_TYPE(SetPosition, "QvTool.Fsm.Actions.SetPosition", TransformBase)
public:
    FsmVector3 vector;
    FsmTransform transformPosition;
    FsmFloat overrideX;
    FsmFloat overrideY;
    FsmFloat overrideZ;
    bool useRandomOffset = false;
    bool use2D = true;
    FsmFloat radius;
    Space space = Space::World;
    bool everyFrame = false;
    bool lateUpdate = false;

    SetPosition();

    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// Fields "vector", "transformPosition", "overrideX", "overrideY", "overrideZ", "useRandomOffset",
    /// "use2D", "radius", "space", "everyFrame", "lateUpdate".
    static void Reflect(Engine::Reflector<SetPosition>& r);

private:
    void DoSetPosition();
    Engine::Vector3 GetRandomOffset() const;
};

}  // namespace QvTool::Fsm::Actions
