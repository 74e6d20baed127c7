#pragma once
// SetBannerAd (state action): on enter shows the banner of slot adId (`show`, the default) or hides
// it, then finishes. Without an AdManager it only finishes.

#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "Script/AD/AdBaseAction.h"

namespace QvSystem::AD {

class SetBannerAd : public AdBaseAction {
    ENGINE_TYPE(SetBannerAd, "QvSystem.AD.SetBannerAd", AdBaseAction)
public:
    QvTool::Fsm::FsmBool show = QvTool::Fsm::FsmBool(true);
    QvTool::Fsm::FsmString adId;

    bool IsShow() { return show.Value(); }

    void OnEnter() override;

    /// Fields "show", "adId".
    static void Reflect(Engine::Reflector<SetBannerAd>& r);
};

}  // namespace QvSystem::AD
