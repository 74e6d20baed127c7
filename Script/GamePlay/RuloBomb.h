#pragma once
// RuloBomb: the bomb drop object of the bomb power-up. It moves over the chosen cell, plays "fall",
// and its graph's "Begin" state leads to the moment the cell becomes a bomb (at once without the
// graph or the state).
//
// Fields: "animator", "fsm". Main thread only.

#include <functional>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace Rulo {

class RuloItem;

class RuloBomb : public Engine::Behaviour {
    ENGINE_TYPE(RuloBomb, "Rulo.RuloBomb", Engine::Behaviour)
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<QvTool::Fsm::QvFsm> fsm;

    /// The drop on `item`; at its end item->SetState(Bomb, 1), then `action` when given.
    void Genernal(RuloItem* item, std::function<void()> action);

    static void Reflect(Engine::Reflector<RuloBomb>& r);
};

}  // namespace Rulo
