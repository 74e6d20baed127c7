/*
 * Gives the actions their way to the board singleton and a shared error line for a missing list
 * item.
 */
#include "Script/GamePlay/Fsm/RuloAction.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "Script/GamePlay/RuloCtrl.h"

namespace Rulo {

Rulo::RuloCtrl* RuloAction::RuloCtrl() { return Rulo::RuloCtrl::instance(); }

void RuloAction::LogNullItem(int index, std::size_t count) const {
    // The state only adds its name to the message, so without a graph or an active state that part
    // is left empty.
    const QvTool::Fsm::FsmState* state = GetFsm() ? GetFsm()->ActiveState() : nullptr;
    Engine::Debug::LogError("Item is null index " + std::to_string(index) + " items " + std::to_string(count) +
                            " \n" + (state ? state->name : std::string()) + " - " + (finished ? "True" : "False"));
}

}  // namespace Rulo
