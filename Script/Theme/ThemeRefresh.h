#pragma once
// ThemeRefresh (state action): after `delay` seconds on its clock, asks for a new random theme
// (ThemeManager::RefreshTheme: the run's first request only marks the first game), then finishes.

#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/FsmTimer.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace Rulo {

class ThemeRefresh : public QvTool::Fsm::FsmStateAction {
    ENGINE_TYPE(ThemeRefresh, "Rulo.ThemeRefresh", QvTool::Fsm::FsmStateAction)
public:
    QvTool::Fsm::FsmFloat delay = QvTool::Fsm::FsmFloat(0.3f);
    QvTool::Fsm::FsmTimeType type = QvTool::Fsm::FsmTimeType::Fsm;
    QvTool::Fsm::FsmTimer timer;

    void OnEnter() override;
    void OnUpdate() override;

    /// Fields "delay", "type".
    static void Reflect(Engine::Reflector<ThemeRefresh>& r);

private:
    void Check();
};

}  // namespace Rulo
