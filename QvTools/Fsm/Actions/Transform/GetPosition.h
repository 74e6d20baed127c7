#pragma once
// GetPosition: writes the world position (the local one in `Self` space) to `vector` and its
// components to `x`, `y`, `z`. Reads on enter and finishes, or with `everyFrame` reads again each
// frame and never finishes by itself.

#include "QvTools/Fsm/Actions/Transform/Space.h"
#include "QvTools/Fsm/Actions/Transform/TransformBase.h"

namespace QvTool::Fsm::Actions {

class GetPosition : public TransformBase {
    ENGINE_TYPE(GetPosition, "QvTool.Fsm.Actions.GetPosition", TransformBase)
public:
    FsmVector3 vector;
    FsmFloat x;
    FsmFloat y;
    FsmFloat z;
    Space space = Space::World;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

    /// Fields "vector", "x", "y", "z", "space", "everyFrame".
    static void Reflect(Engine::Reflector<GetPosition>& r);

private:
    void DoGet();
};

}  // namespace QvTool::Fsm::Actions
