/*
 * Ties a marker to PlayerData::CanSignIn and opens the reward popup on a click. The click also
 * subscribes OnClose to window changes, and m_token holds that subscription until the marker is
 * hidden or the component destroyed.
 */
#include "Script/DailyRewards/DailyRewardCheck.h"

#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "Script/Data/PlayerData.h"

namespace Rulo {

void DailyRewardCheck::Refresh() { QvTool::QvExtension::SetActiveSafe(goDaily.Get(), PlayerData::instance().CanSignIn()); }

void DailyRewardCheck::OnClickSignIn() {
    pnl = QvTool::UIPopupWindowCtrl::OpenDialogByTemplate(prbPanel.Get());
    // A token other than 0 is a subscription from an earlier click; a second one would overwrite
    // it, and the first could no longer be removed.
    if (m_token != 0) return;
    m_token = QvTool::UIPopupWindowCtrl::LoginWindowPanel(
        [self = Engine::Ref<DailyRewardCheck>(this)](QvTool::UIPopupWindowPanel* pre, QvTool::UIPopupWindowPanel* cur) {
            if (self) self->OnClose(pre, cur);
        });
}

void DailyRewardCheck::OnClose(QvTool::UIPopupWindowPanel*, QvTool::UIPopupWindowPanel* current) {
    if (current) return;
    Refresh();
    // While the reward is still due the subscription stays, so a later close checks again.
    if (!goDaily || !goDaily->activeSelf()) StopListening();
}

void DailyRewardCheck::StopListening() {
    if (m_token == 0) return;
    QvTool::UIPopupWindowCtrl::LogoutWindowPanel(m_token);
    m_token = 0;
}

void DailyRewardCheck::OnDestroy() { StopListening(); }

void DailyRewardCheck::Reflect(Engine::Reflector<DailyRewardCheck>& r) {
    r.Field("goDaily", &DailyRewardCheck::goDaily)
        .Field("prbPanel", &DailyRewardCheck::prbPanel)
        .Method("OnClickSignIn", &DailyRewardCheck::OnClickSignIn);
}

}  // namespace Rulo
