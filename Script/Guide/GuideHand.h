#pragma once
// GuideHand: the tutorial's hint hand, drawn and moved by its own state graph. Show hands the path
// to the graph (the list variable `nameTargets` and the transform variable `nameStart`) and enters
// "Begin"; Hide enters "Hide". The graph loops the hand along the path until it is hidden.
//
// Show with an empty path does nothing: there is no first point to start from. Show while showing
// and Hide while hidden do nothing. Fields: "fsmCtrl", "nameTargets", "nameStart". Main thread only.

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace Rulo {

class GuideHand : public Engine::Behaviour {
    ENGINE_TYPE(GuideHand, "Rulo.GuideHand", Engine::Behaviour)
public:
    Engine::Ref<QvTool::Fsm::QvFsm> fsmCtrl;
    std::string nameTargets = "moveTargets";
    std::string nameStart = "startPos";
    bool isShowing = false;

    void Show(const std::vector<Engine::Ref<Engine::Transform>>& targets);
    void Hide();

    static void Reflect(Engine::Reflector<GuideHand>& r);

protected:
    /// Finds the graph host on this object when none is set.
    void Awake() override;
};

}  // namespace Rulo
