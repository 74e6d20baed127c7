#pragma once
// ComparePosition: on enter compares one axis of two positions, each the world position of `t1`
// (`t2`) when it holds a live transform, else `vector1` (`vector2`), and sends `equal`, `lessThan` or
// `greaterThan` (first against second); nothing when either value is not a number. Then finishes.

#include "QvTools/Fsm/Actions/Transform/_TransformBase.h"
#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class ComparePosition : public _TransformBase {
    ENGINE_TYPE(ComparePosition, "QvTool.Fsm.Actions.ComparePosition", _TransformBase)
public:
    enum class CompareType { X = 0, Y = 1, Z = 2 };

    FsmTransform t1;
    FsmVector3 vector1;
    FsmTransform t2;
    FsmVector3 vector2;
    CompareType compareType = CompareType::X;
    FsmEvent equal;
    FsmEvent lessThan;
    FsmEvent greaterThan;

    void OnEnter() override;

    /// Fields "t1", "vector1", "t2", "vector2", "compareType", "equal", "lessThan", "greaterThan".
    static void Reflect(Engine::Reflector<ComparePosition>& r);
};

}  // namespace QvTool::Fsm::Actions

ENGINE_ENUM_NAMES(QvTool::Fsm::Actions::ComparePosition::CompareType, X, Y, Z)
