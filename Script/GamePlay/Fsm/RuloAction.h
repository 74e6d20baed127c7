#pragma once
// RuloAction: the base of the game's own state-graph actions; it adds the board they act on.

#include "QvTools/Fsm/Core/FsmStateAction.h"

namespace Rulo {

class RuloCtrl;

class RuloAction : public QvTool::Fsm::FsmStateAction {
    ENGINE_TYPE(RuloAction, "Rulo.RuloAction", QvTool::Fsm::FsmStateAction)
public:
    /// The board panel's instance; nullptr when there is none.
    static Rulo::RuloCtrl* RuloCtrl();

    static void Reflect(Engine::Reflector<RuloAction>&) {}
};

}  // namespace Rulo
