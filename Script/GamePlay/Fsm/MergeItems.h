#pragma once
// MergeItems: the board graph's clearing of one merged group (the board's CurMergeList), one piece
// per `distance` seconds on the chosen clock, the first one `distance` after `delayStart`, at most
// one per frame; then the action finishes and the state reaches its callback. An empty group
// finishes at once.
//
// Fields: "delayStart", "fsmTimeType", "distance" (and "enabled").

#include <vector>

#include "Engine/Core/Ref.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/FsmTimer.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "Script/GamePlay/Fsm/RuloAction.h"

namespace Rulo {

class RuloItem;

class MergeItems : public RuloAction {
    ENGINE_TYPE(MergeItems, "Rulo.MergeItems", RuloAction)
public:
    QvTool::Fsm::FsmFloat delayStart = QvTool::Fsm::FsmFloat(0.0f);
    QvTool::Fsm::FsmTimeType fsmTimeType = QvTool::Fsm::FsmTimeType::GameTime;
    QvTool::Fsm::FsmTimer timer;
    QvTool::Fsm::FsmFloat distance = QvTool::Fsm::FsmFloat(0.06f);
    std::vector<Engine::Ref<RuloItem>> items;
    int index = -1;
    Engine::Ref<RuloItem> curItem;
    bool isDelaying = false;

    void OnEnter() override;
    void OnUpdate() override;

    static void Reflect(Engine::Reflector<MergeItems>& r);

private:
    void RunStart();
};

}  // namespace Rulo
