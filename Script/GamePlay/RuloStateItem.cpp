/*
 * Switches a cell's overlay between nothing, ice and bomb. SetState is the entry and may hand the
 * change to the graph's exit state first; RereshState then swaps the object and sets curState.
 * Until that callback runs, curState still names the old state.
 */
#include "Script/GamePlay/RuloStateItem.h"

#include <string>

#include "QvTools/Fsm/Core/DynamicCallbackExtension.h"

namespace Rulo {

void RuloStateItem::SetState(RuloState state, int param) {
    if (state == curState) {
        SetValueText(std::to_string(param));
        return;
    }
    if (fsmCtrl && curState != RuloState::None) {
        const std::string exitState = "On" + std::string(Engine::EnumName(curState)) + "Exit";
        QvTool::Fsm::DynamicCallbackExtension::SetState(fsmCtrl.Get(), exitState,
                                                         [self = Engine::Ref<RuloStateItem>(this), state, param] {
                                                             if (self) self->RereshState(state, param);
                                                         });
        return;
    }
    RereshState(state, param);
}

void RuloStateItem::RereshState(RuloState state, int param) {
    switch (state) {
    case RuloState::None: goCurState(nullptr); break;
    case RuloState::Bomb:
        goCurState(goBomb.Get());
        SetValueText("");
        break;
    case RuloState::Ice:
        goCurState(goIce.Get());
        SetValueText(std::to_string(param));
        break;
    }
    curState = state;
}

void RuloStateItem::goCurState(Engine::SceneObject* value) {
    // An unchanged object returns before any activation, so clearing an overlay that already shows
    // nothing leaves its own object's active flag as it is.
    if (m_goState.Get() == value) return;
    if (Engine::SceneObject* old = m_goState.Get()) old->SetActive(false);
    m_goState = value;
    if (value) {
        value->SetActive(true);
        sceneObject()->SetActive(true);
    } else {
        SetValueText("");
        sceneObject()->SetActive(false);
    }
}

void RuloStateItem::SetValueText(const std::string& text) {
    if (txtValue) txtValue->SetText(text);
}

void RuloStateItem::Reflect(Engine::Reflector<RuloStateItem>& r) {
    r.Field("goIce", &RuloStateItem::goIce)
        .Field("goBomb", &RuloStateItem::goBomb)
        .Field("txtValue", &RuloStateItem::txtValue)
        .Field("fsmCtrl", &RuloStateItem::fsmCtrl);
}

}  // namespace Rulo
