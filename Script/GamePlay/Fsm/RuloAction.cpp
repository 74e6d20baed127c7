#include "Script/GamePlay/Fsm/RuloAction.h"

#include "Script/GamePlay/RuloCtrl.h"

namespace Rulo {

Rulo::RuloCtrl* RuloAction::RuloCtrl() { return Rulo::RuloCtrl::instance(); }

}  // namespace Rulo
