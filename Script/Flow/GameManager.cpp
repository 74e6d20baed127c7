/*
 * Chooses between the main and guide roots, decides when the save record is written, and connects
 * game parts through static hooks. Init loads, plugs the hooks and then shows a root; OnDestroy
 * unplugs them. Changes elsewhere only raise NeedSave, and DoSave acts on it when the application
 * loses focus or quits.
 */
#include "Script/Flow/GameManager.h"

#include <charconv>
#include <string>

#include "Engine/Core/Debug.h"
#include "QvSystem/Puzzle/Input/PuzzleInput.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/LocalData/LocalTools.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "Script/AD/AdManager.h"
#include "Script/AD/CanShowBanner.h"
#include "Script/Data/PlayerData.h"
#include "Script/GamePlay/RuloCtrl.h"
#include "Script/Guide/GuideCtrl.h"
#include "Script/Theme/ThemeLevelStepRefresh.h"
#include "Script/UIPanel/UIMainMenuPanel.h"

namespace Rulo {

bool GameManager::isGameing() { return UIMainMenuPanel::HasInstance() && UIMainMenuPanel::instance()->IsGameing(); }

bool GameManager::guideIsOpen() { return QvTool::GlobalParams::GetInt("OpenGuide") != 0; }

bool GameManager::CanShowReward() {
    return QvSystem::AdManager::HasInstance() && QvSystem::AdManager::instance()->CanShowReward("");
}

void GameManager::Init() {
    Load();
    // The hooks are in place before RefreshState activates a root, so components that start with
    // it can already use them.
    PlugHooks();
    RefreshState();
}

void GameManager::Load() {
    if (isLoad) return;
    isLoad = true;
    QvPuzzle::PuzzleInput::Load();
}

void GameManager::RefreshState() {
    // The main root is shown once the guide is finished, or regardless of progress when
    // "OpenGuide" is 0.
    const bool showMain = GuideCtrl::IsFinish() || !guideIsOpen();
    // The root going away first, so the board of the shown root is the one enabled last.
    QvTool::QvExtension::SetActiveSafe(showMain ? goGuide.Get() : goMain.Get(), false);
    QvTool::QvExtension::SetActiveSafe(showMain ? goMain.Get() : goGuide.Get(), true);
}

void GameManager::DelayShowMain() {
    QvTool::QvExtension::SetActiveSafe(goMain.Get(), true);
    // Unlike in RefreshState, both roots are active until delayGuideHide frames have passed. The
    // Ref covers a manager destroyed in the meantime.
    QvTool::QvExtension::LaunchAfterFrames(this, delayGuideHide, [self = Engine::Ref<GameManager>(this)] {
        if (self) QvTool::QvExtension::SetActiveSafe(self->goGuide.Get(), false);
    });
}

void GameManager::SaveLevelInfo() {
    RuloCtrl* ctrl = UIMainMenuPanel::HasInstance() ? UIMainMenuPanel::instance()->Ctrl() : RuloCtrl::instance();
    // Only an endless game with a current level has its board stored; otherwise NeedSave is left
    // as it was.
    if (!ctrl || !ctrl->curLevel || !ctrl->IsEndless()) return;
    NeedSave = true;
    ctrl->StoreBoardText();
}

void GameManager::DoSave() {
    // Without a main menu the data is saved whether or not NeedSave is set, and the flag is not
    // touched.
    if (!UIMainMenuPanel::HasInstance()) {
        QvTool::LocalTools::SaveAllData();
        Engine::Debug::Log("只保存当前数据", this);
        return;
    }
    // Must come before the NeedSave test, since it raises the flag: an endless game in progress is
    // therefore saved each time.
    if (isGameing()) SaveLevelInfo();
    if (!NeedSave) return;
    // A failed write keeps the request, so the next chance writes the changes again.
    if (QvTool::LocalTools::SaveAllData()) NeedSave = false;
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) DoSave();
}

void GameManager::OnApplicationQuit() { DoSave(); }

void GameManager::OnDestroy() { UnplugHooks(); }

void GameManager::PlugHooks() {
    m_needSaveToken = RuloCtrl::onNeedSave.Add([] { NeedSave = true; });
    RuloCtrl::canShowReward = &GameManager::CanShowReward;
    CanShowBanner::isGuideFinish = &GuideCtrl::IsFinish;
    GuideCtrl::onGuideDone = [] {
        if (HasInstance()) instance()->DelayShowMain();
    };
    m_stepToken = PlayerData::eventOnValue.Add([](ED_PlayerData key, const std::string& value) {
        if (key != ED_PlayerData::LevelStep) return;
        int step = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), step);
        // The whole text must be a number: "12" is passed on as 12, while "" fails to parse and
        // "12a" stops before its end, so neither raises the event.
        if (error == std::errc() && end == value.data() + value.size())
            ThemeLevelStepRefresh::eventOnLevelStep.Invoke(step);
    });
}

void GameManager::UnplugHooks() {
    RuloCtrl::onNeedSave.Remove(m_needSaveToken);
    PlayerData::eventOnValue.Remove(m_stepToken);
    m_needSaveToken = 0;
    m_stepToken = 0;
    // These hooks are static and would stay set after this component is gone, so they are emptied
    // along with the two subscriptions.
    RuloCtrl::canShowReward = nullptr;
    CanShowBanner::isGuideFinish = nullptr;
    GuideCtrl::onGuideDone = nullptr;
}

void GameManager::Reflect(Engine::Reflector<GameManager>& r) {
    r.Field("goMain", &GameManager::goMain)
        .Field("goGuide", &GameManager::goGuide)
        .Field("delayGuideHide", &GameManager::delayGuideHide)
        .Method("DelayShowMain", &GameManager::DelayShowMain);
}

}  // namespace Rulo
