#pragma once
// CanShowBanner (state action): waits until the tutorial is finished, then sends eventCanShow to
// its own machine and finishes; it checks on enter and every frame.
//
// Whether the tutorial is finished comes from isGuideFinish, which the tutorial plugs in. While
// nothing is plugged in there is no tutorial to wait for, and it answers at once.

#include <functional>

#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"

namespace Rulo {

class CanShowBanner : public QvTool::Fsm::FsmStateAction {
    ENGINE_TYPE(CanShowBanner, "Rulo.CanShowBanner", QvTool::Fsm::FsmStateAction)
public:
    QvTool::Fsm::FsmEvent eventCanShow;

    static inline std::function<bool()> isGuideFinish;

    void OnEnter() override;
    void OnUpdate() override;

    /// Field "eventCanShow".
    static void Reflect(Engine::Reflector<CanShowBanner>& r);

private:
    void Check();
};

}  // namespace Rulo
