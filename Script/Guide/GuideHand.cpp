/*
 * Passes a path to the hand's state graph and switches that graph between its "Begin" and "Hide"
 * states, with isShowing keeping repeated calls from restarting either.
 */
#include "Script/Guide/GuideHand.h"

#include "Engine/Core/Debug.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

namespace Rulo {

void GuideHand::Awake() {
    if (!fsmCtrl) fsmCtrl = GetComponent<QvTool::Fsm::QvFsm>();
}

void GuideHand::Show(const std::vector<Engine::Ref<Engine::Transform>>& targets) {
    if (!fsmCtrl) {
        Engine::Debug::Log("Fsm is null", this);
        return;
    }
    if (isShowing || targets.empty()) return;
    isShowing = true;
    // Both variables are written before "Begin" is entered, because GuideHandMove reads its path
    // once, on entering. A missing variable only warns; the graph is still started.
    if (auto* list = fsmCtrl->GetVariable<std::vector<Engine::Ref<Engine::Transform>>>(nameTargets))
        list->SetValue(targets);
    else Engine::Debug::LogWarning("GuideHand: no list of transforms '" + nameTargets + "' in the hand's graph", this);
    if (auto* start = fsmCtrl->GetVariable<Engine::Ref<Engine::Transform>>(nameStart)) start->SetValue(targets.front());
    else Engine::Debug::LogWarning("GuideHand: no transform '" + nameStart + "' in the hand's graph", this);
    fsmCtrl->SetState("Begin");
}

void GuideHand::Hide() {
    if (!isShowing) return;
    // The flag drops even if the graph host is gone, so a later Show is not blocked by it.
    isShowing = false;
    if (fsmCtrl) fsmCtrl->SetState("Hide");
}

void GuideHand::Reflect(Engine::Reflector<GuideHand>& r) {
    r.Field("fsmCtrl", &GuideHand::fsmCtrl).Field("nameTargets", &GuideHand::nameTargets).Field("nameStart", &GuideHand::nameStart);
}

}  // namespace Rulo
