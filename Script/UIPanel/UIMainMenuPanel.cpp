/*
 * Drives one board between two views: Start builds it, the play, continue and restart paths put an
 * endless game on it, and IsGameing switches the views and the board's flag. HasSavedGame decides
 * between loading and beginning a game. A lost game comes back through OnFailed, which returns to
 * the menu and leaves clearing the save to ForgetGame, keyed by the game's number.
 */
#include "Script/UIPanel/UIMainMenuPanel.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "QvTools/Fsm/Core/DynamicCallbackExtension.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "Script/ColorConfig/ColorConfigManager.h"
#include "Script/Data/PlayerData.h"
#include "Script/Flow/GameManager.h"

namespace Rulo {

RuloCtrl* UIMainMenuPanel::Ctrl() const { return ruloCtrl ? ruloCtrl.Get() : RuloCtrl::instance(); }

void UIMainMenuPanel::IsGameing(bool value) {
    if (value != mGameing) {
        // Set before the event is raised, so a listener that asks IsGameing() gets the new value
        // and a nested call with the same value swaps no views.
        mGameing = value;
        if (value) {
            eventOnGaming.Invoke();
            QvTool::QvExtension::SetActiveSafe(goGameing.Get(), true);
            QvTool::QvExtension::SetActiveSafe(goMenu.Get(), false);
            QvTool::QvExtension::SetActiveSafe(goRestart.Get(), false);
        } else {
            eventOnMenu.Invoke();
            QvTool::QvExtension::SetActiveSafe(goGameing.Get(), false);
            QvTool::QvExtension::SetActiveSafe(goMenu.Get(), true);
            // A game left through the pause popup is kept: the menu offers to restart it.
            const RuloCtrl* ctrl = Ctrl();
            QvTool::QvExtension::SetActiveSafe(goRestart.Get(), ctrl && !ctrl->isFailed && HasSavedGame());
        }
    }
    // Runs even when the value did not change: a restart during play calls IsGameing(true) again,
    // and the board's flag is still written.
    if (RuloCtrl* ctrl = Ctrl()) ctrl->IsGameing = value;
}

bool UIMainMenuPanel::HasSavedGame() const {
    return defaultEndlessLevel && PlayerData::instance().HasLevelInfo(defaultEndlessLevel->name);
}

void UIMainMenuPanel::Init() {
    // Captures nothing and looks the menu up at each call, so it keeps no pointer to a destroyed
    // one; without a menu or a level it answers 0.
    ColorConfigManager::maxNumSource = [] {
        return HasInstance() && instance()->defaultEndlessLevel ? instance()->defaultEndlessLevel->maxNum : 0;
    };
}

void UIMainMenuPanel::Start() {
    RuloCtrl* ctrl = Ctrl();
    if (!ctrl || !defaultEndlessLevel) {
        Engine::Debug::LogError("UIMainMenuPanel: no board or no endless level set", this);
        return;
    }
    const bool saved = HasSavedGame();
    const std::string text = saved ? PlayerData::instance().GetLevelInfo(defaultEndlessLevel->name) : std::string();
    // No failed callback is passed here, which is how DoRestart tells this backdrop from a game
    // that was begun.
    ctrl->InitLevelCore(defaultEndlessLevel.Get(), text);
    QvTool::QvExtension::SetActiveSafe(goRestart.Get(), saved);
}

void UIMainMenuPanel::OnDestroy() {
    // A duplicate menu that goes away must not unplug the source while another instance is
    // registered.
    if (!HasInstance() || instance() == this) ColorConfigManager::maxNumSource = nullptr;
}

void UIMainMenuPanel::OnClickPlay() {
    RuloCtrl* ctrl = Ctrl();
    if (!ctrl || !defaultEndlessLevel) return;
    if (HasSavedGame()) {
        CheckLoadGame();
    } else {
        // The callback holds a Ref and tests it, since the menu may be gone when the game ends.
        ctrl->BeginEndless(defaultEndlessLevel.Get(), [self = Engine::Ref<UIMainMenuPanel>(this)] {
            if (self) self->OnFailed();
        });
    }
    IsGameing(true);
}

void UIMainMenuPanel::OnClickContinue() { CheckLoadGame(); }

void UIMainMenuPanel::CheckLoadGame() {
    RuloCtrl* ctrl = Ctrl();
    // HasSavedGame also proves that defaultEndlessLevel is set, which the next line dereferences.
    if (!ctrl || !HasSavedGame()) return;
    ctrl->LoadEndless(defaultEndlessLevel.Get(), PlayerData::instance().GetLevelInfo(defaultEndlessLevel->name),
                      [self = Engine::Ref<UIMainMenuPanel>(this)] {
                          if (self) self->OnFailed();
                      });
}

bool UIMainMenuPanel::CanRestart() const {
    const RuloCtrl* ctrl = Ctrl();
    // During play a board that takes no input refuses the restart; on the menu it is allowed
    // whatever the board is doing.
    return ctrl && (ctrl->CanInput() || !mGameing);
}

void UIMainMenuPanel::OnClickRepaly() {
    if (CanRestart()) DoRestart();
}

void UIMainMenuPanel::DoRestart() {
    RuloCtrl* ctrl = Ctrl();
    if (!ctrl) return;
    // A board that never played a game (only built behind the menu) has no game to restart yet.
    if (!ctrl->onFailed && defaultEndlessLevel) {
        ctrl->BeginEndless(defaultEndlessLevel.Get(), [self = Engine::Ref<UIMainMenuPanel>(this)] {
            if (self) self->OnFailed();
        });
    } else {
        ctrl->RestartCurLevel(true);
    }
    IsGameing(true);
}

void UIMainMenuPanel::OnClickBomb() {
    if (mGameing) DoUseBomb();
    else DoSignPanel();
}

void UIMainMenuPanel::DoUseBomb() {
    RuloCtrl* ctrl = Ctrl();
    // Only flips the mode; the count is tested but not lowered here. A busy board or a count of 0
    // falls through to the sound.
    if (ctrl && ctrl->CanInput() && PlayerData::instance().BombCount() > 0) {
        ctrl->SetUseBomb(!ctrl->IsUseBomb);
        return;
    }
    QvPuzzle::PuzzlePanelBase::PlaySound("disabled", 1.0f);
}

void UIMainMenuPanel::DoSignPanel() { OnClickPlay(); }

void UIMainMenuPanel::OnFailed() {
    IsGameing(false);
    const RuloCtrl* ctrl = Ctrl();
    // Read now, because the state may run its continuation later, when the board could already
    // carry another game's number.
    const int number = ctrl ? ctrl->gameNumber : 0;
    QvTool::Fsm::DynamicCallbackExtension::SetState(fsmCtrl.Get(), "OnFailed",
                                                    [self = Engine::Ref<UIMainMenuPanel>(this), number] {
                                                        if (self) self->ForgetGame(number);
                                                    });
}

void UIMainMenuPanel::ForgetGame(int gameNumber) {
    const RuloCtrl* ctrl = Ctrl();
    // If game 3 is lost and game 4 is loaded before the continuation runs, 3 is no longer current
    // and the save stays. Without a board there is no number to compare, and the save is cleared.
    if (defaultEndlessLevel && (!ctrl || ctrl->IsCurrentGame(gameNumber))) {
        PlayerData::instance().ClearLevelInfos(defaultEndlessLevel->name);
        QvTool::QvExtension::SetActiveSafe(goRestart.Get(), false);
    }
    GameManager::NeedSave = true;
}

void UIMainMenuPanel::Reflect(Engine::Reflector<UIMainMenuPanel>& r) {
    r.Field("defaultEndlessLevel", &UIMainMenuPanel::defaultEndlessLevel)
        .Field("ruloCtrl", &UIMainMenuPanel::ruloCtrl)
        .Field("goGameing", &UIMainMenuPanel::goGameing)
        .Field("goMenu", &UIMainMenuPanel::goMenu)
        .Field("goRestart", &UIMainMenuPanel::goRestart)
        .Field("fsmCtrl", &UIMainMenuPanel::fsmCtrl)
        .Field("eventOnMenu", &UIMainMenuPanel::eventOnMenu)
        .Field("eventOnGaming", &UIMainMenuPanel::eventOnGaming)
        .Method("OnClickPlay", &UIMainMenuPanel::OnClickPlay)
        .Method("OnClickContinue", &UIMainMenuPanel::OnClickContinue)
        .Method("OnClickRepaly", &UIMainMenuPanel::OnClickRepaly)
        .Method("DoRestart", &UIMainMenuPanel::DoRestart)
        .Method("OnClickBomb", &UIMainMenuPanel::OnClickBomb)
        .Method("ShowMenu", &UIMainMenuPanel::ShowMenu);
}

}  // namespace Rulo
