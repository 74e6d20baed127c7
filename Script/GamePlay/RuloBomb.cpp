/*
 * Sets up the drop and leaves the timing to the graph, which calls back when the cell is to
 * change.
 */
#include "Script/GamePlay/RuloBomb.h"

#include "QvTools/Fsm/Core/DynamicCallbackExtension.h"
#include "Script/GamePlay/RuloItem.h"

namespace Rulo {

void RuloBomb::Genernal(RuloItem* item, std::function<void()> action) {
    if (item) transform()->SetPosition(item->transform()->position());
    if (animator && animator->sceneObject()->activeInHierarchy()) animator->Play("fall", 0, 0.0f);
    // The item may be gone by the time the state calls back, so it is tested; the action runs
    // either way.
    QvTool::Fsm::DynamicCallbackExtension::SetState(
        fsm.Get(), "Begin", [target = Engine::Ref<RuloItem>(item), action = std::move(action)] {
            if (target) target->SetState(RuloState::Bomb, 1);
            if (action) action();
        });
}

void RuloBomb::Reflect(Engine::Reflector<RuloBomb>& r) {
    r.Field("animator", &RuloBomb::animator).Field("fsm", &RuloBomb::fsm);
}

}  // namespace Rulo
