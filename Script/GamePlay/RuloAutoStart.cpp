/*
 * Picks between the level's saved board and a fresh game, and gives the controller a callback
 * through which each loss leads to the next start.
 */
#include "Script/GamePlay/RuloAutoStart.h"

#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "Script/GamePlay/RuloCtrl.h"

namespace Rulo {

void RuloAutoStart::Play() {
    if (!ruloCtrl || !level) {
        Engine::Debug::LogWarning("RuloAutoStart: no board or no level set", this);
        return;
    }
    ruloCtrl->IsGameing = true;
    // The board keeps this callback long after Play returns, so it tests its reference before use.
    auto failed = [self = Engine::Ref<RuloAutoStart>(this)] {
        if (self) self->OnFailed();
    };
    PlayerData& data = PlayerData::instance();
    if (data.HasLevelInfo(level->name)) ruloCtrl->LoadEndless(level.Get(), data.GetLevelInfo(level->name), failed);
    else ruloCtrl->BeginEndless(level.Get(), failed);
}

void RuloAutoStart::OnClickBomb() {
    if (ruloCtrl && ruloCtrl->CanInput() && PlayerData::instance().BombCount() > 0) {
        ruloCtrl->SetUseBomb(!ruloCtrl->IsUseBomb);
        return;
    }
    QvPuzzle::PuzzlePanelBase::PlaySound("disabled", 1.0f);
}

void RuloAutoStart::OnFailed() {
    // RuloCtrl::OnFailed has just stored the lost board. Without this call, a Play before the
    // delayed restart would bring that board back.
    if (level) PlayerData::instance().ClearLevelInfos(level->name);
    QvTool::QvExtension::LaunchAfterGameTime(this, restartDelay, [self = Engine::Ref<RuloAutoStart>(this)] {
        if (self && self->ruloCtrl) self->ruloCtrl->RestartCurLevel(true);
    });
}

void RuloAutoStart::Reflect(Engine::Reflector<RuloAutoStart>& r) {
    r.Field("ruloCtrl", &RuloAutoStart::ruloCtrl)
        .Field("level", &RuloAutoStart::level)
        .Field("restartDelay", &RuloAutoStart::restartDelay)
        .Method("OnClickBomb", &RuloAutoStart::OnClickBomb);
}

}  // namespace Rulo
