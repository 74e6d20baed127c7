/*
 * Grants the daily bombs through one route, AddCount, which the earned-reward callback and
 * OnClicked both reach. isAdded is read from the save record at each showing and guards that
 * route; the grant changes the record in memory and leaves the writing to whoever serves
 * GameManager::NeedSave.
 */
#include "Script/DailyRewards/DailyRewardPanel.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "Script/AD/AdManager.h"
#include "Script/Data/PlayerData.h"
#include "Script/Flow/GameManager.h"

namespace Rulo {

void DailyRewardPanel::OnEnable() {
    isAdded = !PlayerData::instance().CanSignIn();
    ShowTaken(isAdded);
    RefreshCount();
    Engine::Debug::Log(std::string("DailyRewardPanel shown: ") + (isAdded ? "taken" : "due"), this);
}

void DailyRewardPanel::ShowTaken(bool taken) {
    QvTool::QvExtension::SetActiveSafe(goAd.Get(), !taken);
    QvTool::QvExtension::SetActiveSafe(goGeted.Get(), taken);
}

void DailyRewardPanel::RefreshCount() {
    if (txtBombCount) txtBombCount->SetText(std::to_string(PlayerData::instance().BombCount()));
}

void DailyRewardPanel::OnClickAd() {
    if (isAdded) return;
    QvSystem::AdManager* ads = QvSystem::AdManager::instance();
    if (!ads) return;
    ads->ShowReward(
        "",
        [self = Engine::Ref<DailyRewardPanel>(this)] {
            if (self) self->OnFinished();
        },
        nullptr, nullptr);
}

void DailyRewardPanel::AddCount() {
    if (isAdded) return;
    // Set before the record changes, so a second call during or after the grant returns above.
    isAdded = true;
    // Must come before RefreshCount, which reads the record: with 1 bomb owned this stores 3, and
    // the text then shows 3.
    PlayerData::instance().SetSignInToday(RewardBombs);
    ShowTaken(true);
    RefreshCount();
    GameManager::NeedSave = true;
    QvTool::UIPopupWindowCtrl::HideCurrent();
}

void DailyRewardPanel::Reflect(Engine::Reflector<DailyRewardPanel>& r) {
    r.Field("txtBombCount", &DailyRewardPanel::txtBombCount)
        .Field("goAd", &DailyRewardPanel::goAd)
        .Field("goGeted", &DailyRewardPanel::goGeted)
        .Method("OnClickAd", &DailyRewardPanel::OnClickAd)
        .Method("OnClicked", &DailyRewardPanel::OnClicked);
}

}  // namespace Rulo
