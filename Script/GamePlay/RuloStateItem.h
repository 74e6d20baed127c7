#pragma once
// RuloStateItem: the overlay of one cell's state: the ice lock with its counter, or the bomb. When
// the shown state changes and the overlay has a graph with the state "On<old state>Exit" (OnIceExit,
// OnBombExit), that state runs first and the new state shows at its callback.
//
// Fields: "goIce", "goBomb", "txtValue", "fsmCtrl". Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "Script/GamePlay/Data/RuloState.h"

namespace Rulo {

class RuloStateItem : public Engine::Behaviour {
    ENGINE_TYPE(RuloStateItem, "Rulo.RuloStateItem", Engine::Behaviour)
public:
    Engine::Ref<Engine::SceneObject> goIce;
    Engine::Ref<Engine::SceneObject> goBomb;
    /// The ice counter.
    Engine::Ref<Engine::Text> txtValue;
    /// The overlay's own graph; may be absent.
    Engine::Ref<QvTool::Fsm::QvFsm> fsmCtrl;

    RuloState curState = RuloState::None;

    /// The same state: only the counter. Otherwise the exit state of the shown state first (when the
    /// graph has it), then RereshState.
    void SetState(RuloState state, int param);
    /// Shows the object of `state` at once (none for None) with its counter.
    void RereshState(RuloState state, int param);

    Engine::SceneObject* goCurState() const { return m_goState.Get(); }
    /// Deactivates the object shown before; activates the new one with the overlay's own object; none
    /// empties the counter and hides the overlay's object.
    void goCurState(Engine::SceneObject* value);

    static void Reflect(Engine::Reflector<RuloStateItem>& r);

private:
    void SetValueText(const std::string& text);
    Engine::Ref<Engine::SceneObject> m_goState;
};

}  // namespace Rulo
