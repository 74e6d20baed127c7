#pragma once
// GetScale: writes the world (lossy) scale, or the local scale in `Self` space, to `vector` and its
// components to `xScale`, `yScale`, `zScale`. Reads on enter and finishes, or with `everyFrame` reads
// again each frame and never finishes by itself.

#include "QvTools/Fsm/Actions/Transform/Space.h"
#include "QvTools/Fsm/Actions/Transform/TransformBase.h"

namespace QvTool::Fsm::Actions {

class GetScale : public TransformBase {
    ENGINE_TYPE(GetScale, "QvTool.Fsm.Actions.GetScale", TransformBase)
public:
    FsmVector3 vector;
    FsmFloat xScale;
    FsmFloat yScale;
    FsmFloat zScale;
    Space space = Space::World;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

    /// Fields "vector", "xScale", "yScale", "zScale", "space", "everyFrame".
    static void Reflect(Engine::Reflector<GetScale>& r);

private:
    void DoGet();
};

}  // namespace QvTool::Fsm::Actions
