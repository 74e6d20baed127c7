#pragma once
// FallDownTargets: the board graph's fall of the next-number tokens that found no cell when a game
// was lost (the board's GetFailedTargets), one token per `distance` seconds after `delayStart`; the
// action finishes when the last token has landed.
//
// Fields: "delayStart", "fsmTimeType", "distance" (and "enabled").

#include <vector>

#include "Engine/Core/Ref.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/FsmTimer.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "Script/GamePlay/Fsm/RuloAction.h"

namespace Rulo {

class RuloTarget;

class FallDownTargets : public RuloAction {
    ENGINE_TYPE(FallDownTargets, "Rulo.FallDownTargets", RuloAction)
public:
    QvTool::Fsm::FsmFloat delayStart = QvTool::Fsm::FsmFloat(0.0f);
    QvTool::Fsm::FsmTimeType fsmTimeType = QvTool::Fsm::FsmTimeType::GameTime;
    QvTool::Fsm::FsmTimer timer;
    QvTool::Fsm::FsmFloat distance = QvTool::Fsm::FsmFloat(0.1f);
    std::vector<Engine::Ref<RuloTarget>> items;
    int index = -1;
    Engine::Ref<RuloTarget> curItem;
    bool isDelaying = false;
    bool isWaitFalldown = true;

    void OnEnter() override;
    void OnUpdate() override;
    void OnFallDownDone();

    static void Reflect(Engine::Reflector<FallDownTargets>& r);

private:
    void RunStart();
};

}  // namespace Rulo
