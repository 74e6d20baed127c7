#pragma once
// VolumeNavigateFade: on enter pushes a navigation ducking entry (isPositive) or pops one, on the
// music stack, the sound stack or both (music first), and finishes.

#include "Engine/Core/EnumTraits.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class VolumeNavigateFade : public FsmStateAction {
    ENGINE_TYPE(VolumeNavigateFade, "QvTool.Fsm.Actions.VolumeNavigateFade", FsmStateAction)
public:
    enum class NavigateFadeType { Music = 0, Sound = 1, Both = 2 };

    NavigateFadeType navigateFade = NavigateFadeType::Both;
    FsmBool isPositive = FsmBool(true);
    FsmFloat fadeTime = FsmFloat(2.5f);
    FsmFloat percent = FsmFloat(0.5f);

    void OnEnter() override;
    void PositiveMusic();
    void PositiveSound();
    void BackMusic();
    void BackSound();

    /// Fields "navigateFade", "isPositive", "fadeTime", "percent".
    static void Reflect(Engine::Reflector<VolumeNavigateFade>& r);
};

}  // namespace QvTool::Fsm::Actions

ENGINE_ENUM_NAMES(QvTool::Fsm::Actions::VolumeNavigateFade::NavigateFadeType, Music, Sound, Both)
