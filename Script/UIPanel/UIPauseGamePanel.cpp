/*
 * Turns three button taps into popup and menu calls: leaving stores the running board, restarting
 * first asks the menu whether it may, and resuming only hides the popup. The panel keeps no game
 * state of its own.
 */
#include "Script/UIPanel/UIPauseGamePanel.h"

#include "Engine/Core/Debug.h"
#include "QvSystem/Puzzle/PuzzlePanelBase.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "Script/UIPanel/UIMainMenuPanel.h"

namespace Rulo {

void UIPauseGamePanel::OnEnable() { Engine::Debug::Log("UIPauseGamePanel shown", this); }

void UIPauseGamePanel::OnClickBackMenu() {
    QvTool::UIPopupWindowCtrl::HideAll();
    UIMainMenuPanel* menu = UIMainMenuPanel::instance();
    if (!menu) return;
    // Stored before the switch, since IsGameing(false) looks for a saved game to decide whether
    // goRestart shows; a lost game is not stored.
    if (RuloCtrl* ctrl = menu->Ctrl(); ctrl && !ctrl->isFailed) ctrl->StoreBoardText();
    menu->IsGameing(false);
}

void UIPauseGamePanel::OnClickRestart() {
    UIMainMenuPanel* menu = UIMainMenuPanel::instance();
    if (!menu) return;
    if (!menu->CanRestart()) {
        QvPuzzle::PuzzlePanelBase::PlaySound("disabled", 1.0f);
        return;
    }
    QvTool::UIPopupWindowCtrl::HideCurrent();
    menu->DoRestart();
}

void UIPauseGamePanel::OnClickResume() { QvTool::UIPopupWindowCtrl::HideCurrent(); }

void UIPauseGamePanel::Reflect(Engine::Reflector<UIPauseGamePanel>& r) {
    r.Method("OnClickBackMenu", &UIPauseGamePanel::OnClickBackMenu)
        .Method("OnClickRestart", &UIPauseGamePanel::OnClickRestart)
        .Method("OnClickResume", &UIPauseGamePanel::OnClickResume);
}

}  // namespace Rulo
