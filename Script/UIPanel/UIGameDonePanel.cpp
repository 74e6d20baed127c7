/*
 * Gathers the result of the last endless game from the menu's board, or from the save record when
 * no board can be reached, and writes it into texts and pooled rows. Enabling the popup starts the
 * fill, and both Init overloads end in the three-argument one. The two buttons hide popups first
 * and then hand control to the menu.
 */
#include "Script/UIPanel/UIGameDonePanel.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "Script/UIPanel/UIMainMenuPanel.h"

namespace Rulo {

void UIGameDonePanel::OnEnable() {
    const RuloCtrl* ctrl = UIMainMenuPanel::HasInstance() ? UIMainMenuPanel::instance()->Ctrl() : nullptr;
    if (ctrl) Init(ctrl->lastWasBest, ctrl->lastScore, ctrl->lastMergeInfo);
    else Init(false, PlayerData::instance().LevelScore());
    Engine::Debug::Log("UIGameDonePanel shown: score " + (ctrl ? std::to_string(ctrl->lastScore) : std::string("-")), this);
}

void UIGameDonePanel::Init(bool isHight, int gameScore) { Init(isHight, gameScore, PlayerData::instance().LevelMergeInfo()); }

void UIGameDonePanel::Init(bool isHight, int gameScore, const PlayerData::MergeMap& merges) {
    if (txtCurScore) txtCurScore->SetText(std::to_string(gameScore));
    if (txtHightScore) txtHightScore->SetText(std::to_string(PlayerData::instance().HighestScore()));
    QvTool::QvExtension::SetActiveSafe(goHightScore.Get(), isHight);
    if (isShowAllMerge) {
        for (int num = 1; num <= 8; ++num) {
            // A number missing from the map gives a null count and shows as 0; row 0 holds number
            // 1, row 7 number 8.
            const int* count = merges.TryGet(num);
            if (RuloMergeInfo* row = poolMergeInfo.GetItem(num - 1, true)) row->Refresh(num, count ? *count : 0);
        }
        return;
    }
    int index = 0;
    for (const auto& [num, count] : merges)
        if (RuloMergeInfo* row = poolMergeInfo.GetItem(index++, true)) row->Refresh(num, count);
    // A map with the numbers 2 and 5 fills rows 0 and 1 and leaves index at 2; rows from an
    // earlier, longer list must not linger.
    poolMergeInfo.HideAfter(index);
}

void UIGameDonePanel::OnClickClose() {
    QvTool::UIPopupWindowCtrl::HideAll();
    if (UIMainMenuPanel* menu = UIMainMenuPanel::instance()) menu->IsGameing(false);
}

void UIGameDonePanel::OnClickReplay() {
    QvTool::UIPopupWindowCtrl::HideCurrent();
    if (UIMainMenuPanel* menu = UIMainMenuPanel::instance()) menu->DoRestart();
}

void UIGameDonePanel::Reflect(Engine::Reflector<UIGameDonePanel>& r) {
    r.Field("txtCurScore", &UIGameDonePanel::txtCurScore)
        .Field("txtHightScore", &UIGameDonePanel::txtHightScore)
        .Field("goHightScore", &UIGameDonePanel::goHightScore)
        .Field("poolMergeInfo", &UIGameDonePanel::poolMergeInfo)
        .Field("isShowAllMerge", &UIGameDonePanel::isShowAllMerge)
        .Method("OnClickClose", &UIGameDonePanel::OnClickClose)
        .Method("OnClickReplay", &UIGameDonePanel::OnClickReplay);
}

}  // namespace Rulo
