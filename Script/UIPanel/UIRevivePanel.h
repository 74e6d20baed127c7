#pragma once
// UIRevivePanel: the revive offer, a plain overlay (not a popup window) between the board's loss
// and the rewarded video. The board calls Init with its two continuations; the popup shows itself
// and later runs exactly one of them: revive once a rewarded video closed after being completed,
// rewarded or clicked (the advertising glue calls back only then), or close when the player gives
// up. A video that fails or is closed early leaves the offer open with both buttons.
//
// Bindable: "OnClickRevive", "OnClickClose". Main thread only.

#include <functional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Script/GamePlay/IRevivePanel.h"

namespace Rulo {

class UIRevivePanel : public Engine::Behaviour, public IRevivePanel {
    ENGINE_TYPE(UIRevivePanel, "Rulo.UIRevivePanel", Engine::Behaviour)
public:
    std::function<void()> onRevive;
    std::function<void()> onClose;

    void Init(std::function<void()> revive, std::function<void()> close) override;
    /// Plays a rewarded video; OnRewardDone follows only a video that earned its reward.
    void OnClickRevive();
    void OnRewardDone();
    void OnClickClose();

    static void Reflect(Engine::Reflector<UIRevivePanel>& r);

private:
    /// Hides the offer and hands back `which` (the other continuation is dropped).
    std::function<void()> End(std::function<void()> UIRevivePanel::*which);
};

}  // namespace Rulo
