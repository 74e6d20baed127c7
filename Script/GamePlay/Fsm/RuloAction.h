#pragma once
// RuloAction: the base of the game's own state-graph actions; it adds the board they act on.

#include <cstddef>

#include "QvTools/Fsm/Core/FsmStateAction.h"

namespace Rulo {

class RuloCtrl;

class RuloAction : public QvTool::Fsm::FsmStateAction {
    ENGINE_TYPE(RuloAction, "Rulo.RuloAction", QvTool::Fsm::FsmStateAction)
public:
    /// The board panel's instance; nullptr when there is none.
    static Rulo::RuloCtrl* RuloCtrl();

    static void Reflect(Engine::Reflector<RuloAction>&) {}

protected:
    /// The error line of an action that walks a list of pieces and finds one of them gone.
    void LogNullItem(int index, std::size_t count) const;
};

}  // namespace Rulo
