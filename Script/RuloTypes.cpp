/*
 * Registers the engine types the game uses, one Register call per type, after the lower layer has
 * registered its own. RegisterTypes keeps no state and returns nothing, so it cannot tell its
 * caller whether a type was accepted. A new type needs two edits here: its header among the
 * includes, since the template works on the complete class, and a line in the group of its
 * feature.
 */
#include "Script/RuloTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvSystem/QvSystemTypes.h"
#include "Script/AD/AdDemo.h"
#include "Script/AD/AdDemoSettings.h"
#include "Script/AD/AdDemoShower.h"
#include "Script/AD/AdManager.h"
#include "Script/AD/AdNetConfig.h"
#include "Script/AD/BannerAdListener.h"
#include "Script/AD/CanShowBanner.h"
#include "Script/AD/SetBannerAd.h"
#include "Script/ColorConfig/ColorConfig.h"
#include "Script/ColorConfig/ColorConfigManager.h"
#include "Script/ColorConfig/GradientImage.h"
#include "Script/ColorConfig/GradientImageColorConfig.h"
#include "Script/ColorConfig/ImageColorValueSetter.h"
#include "Script/DailyRewards/DailyRewardCheck.h"
#include "Script/DailyRewards/DailyRewardPanel.h"
#include "Script/Flow/GameManager.h"
#include "Script/GamePlay/Data/SObj_RefreshRules.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"
#include "Script/GamePlay/Display/BombInfo.h"
#include "Script/GamePlay/Display/RuloMergeInfo.h"
#include "Script/GamePlay/Display/ScoreBestInfo.h"
#include "Script/GamePlay/Display/ScoreInfo.h"
#include "Script/GamePlay/Fsm/FallDownTargets.h"
#include "Script/GamePlay/Fsm/MergeItems.h"
#include "Script/GamePlay/Fsm/RuloAction.h"
#include "Script/GamePlay/RuloBomb.h"
#include "Script/GamePlay/RuloCtrl.h"
#include "Script/GamePlay/RuloDebug.h"
#include "Script/GamePlay/RuloItem.h"
#include "Script/GamePlay/RuloStateItem.h"
#include "Script/GamePlay/RuloTarget.h"
#include "Script/GamePlay/RuloTile.h"
#include "Script/GamePlay/RuloTip.h"
#include "Script/Guide/GuideCtrl.h"
#include "Script/Guide/GuideHand.h"
#include "Script/Guide/GuideHandMove.h"
#include "Script/Guide/GuideTest.h"
#include "Script/Theme/ThemeConfig.h"
#include "Script/Theme/ThemeGraphic.h"
#include "Script/Theme/ThemeGraphics.h"
#include "Script/Theme/ThemeLevelStepRefresh.h"
#include "Script/Theme/ThemeManager.h"
#include "Script/Theme/ThemeParticle.h"
#include "Script/Theme/ThemeRefresh.h"
#include "Script/UIPanel/OnGameingListener.h"
#include "Script/UIPanel/OnLevelStep.h"
#include "Script/UIPanel/TapOpenRuloPanel.h"
#include "Script/UIPanel/UIGameDonePanel.h"
#include "Script/UIPanel/UIMainMenuPanel.h"
#include "Script/UIPanel/UIPauseGamePanel.h"
#include "Script/UIPanel/UIRevivePanel.h"

namespace Rulo {
void RegisterTypes() {
    // Stays first: the types below build on the lower layers, and the header promises layer order
    // to the callers.
    QvSystem::RegisterTypes();

    // The board.
    Engine::TypeRegistry::Register<SObj_RefreshRules>();
    // The level asset that GuideCtrl keeps in `levels` and passes to the board's BeginGame.
    Engine::TypeRegistry::Register<SObj_RuloLevel>();
    Engine::TypeRegistry::Register<RuloStateItem>();
    Engine::TypeRegistry::Register<RuloTile>();
    Engine::TypeRegistry::Register<RuloItem>();
    Engine::TypeRegistry::Register<RuloTarget>();
    Engine::TypeRegistry::Register<RuloTip>();
    Engine::TypeRegistry::Register<RuloBomb>();
    // The board itself, which GuideCtrl holds by reference and drives through BeginGame, CheckFlow
    // and the callback slots.
    Engine::TypeRegistry::Register<RuloCtrl>();
    Engine::TypeRegistry::Register<RuloDebug>();
    // This and the next two come from the board's Fsm folder, the rest of the group from its
    // component, data and display folders. They are registered through the same call as the
    // components, with no separate list for graph types.
    Engine::TypeRegistry::Register<RuloAction>();
    Engine::TypeRegistry::Register<MergeItems>();
    Engine::TypeRegistry::Register<FallDownTargets>();
    // The four display types follow the board's own types.
    Engine::TypeRegistry::Register<ScoreInfo>();
    Engine::TypeRegistry::Register<ScoreBestInfo>();
    Engine::TypeRegistry::Register<BombInfo>();
    Engine::TypeRegistry::Register<RuloMergeInfo>();

    // The tutorial.
    Engine::TypeRegistry::Register<GuideHand>();
    // A state action and not a component: it runs inside the hand's graph, takes its fields from
    // there and finds the hand through the graph's host.
    Engine::TypeRegistry::Register<GuideHandMove>();
    // Registered together with the regular tutorial types, with no build switch around it, so its
    // "Test" method can be bound wherever RegisterTypes has run.
    Engine::TypeRegistry::Register<GuideTest>();
    // Comes after GuideHand, which it refers to. Its nested FxPool declares no engine type and so
    // has no line of its own.
    Engine::TypeRegistry::Register<GuideCtrl>();

    // Themes and colour pairs.
    Engine::TypeRegistry::Register<ThemeConfig>();
    // Theme types come before the colour pair types, which start at ColorConfig. ModelTheme is
    // absent because it is a plain row view without an engine type declaration.
    Engine::TypeRegistry::Register<ThemeManager>();
    Engine::TypeRegistry::Register<ThemeGraphic>();
    Engine::TypeRegistry::Register<ThemeGraphics>();
    Engine::TypeRegistry::Register<ThemeParticle>();
    Engine::TypeRegistry::Register<ThemeLevelStepRefresh>();
    Engine::TypeRegistry::Register<ThemeRefresh>();
    Engine::TypeRegistry::Register<ColorConfig>();
    Engine::TypeRegistry::Register<ColorConfigManager>();
    Engine::TypeRegistry::Register<GradientImage>();
    Engine::TypeRegistry::Register<GradientImageColorConfig>();
    Engine::TypeRegistry::Register<ImageColorValueSetter>();

    // The app root, the menu and its popups, the daily reward.
    Engine::TypeRegistry::Register<GameManager>();
    // The panels and listeners below share the Rulo namespace with GameManager and need no
    // qualifier.
    Engine::TypeRegistry::Register<UIMainMenuPanel>();
    Engine::TypeRegistry::Register<UIGameDonePanel>();
    Engine::TypeRegistry::Register<UIPauseGamePanel>();
    Engine::TypeRegistry::Register<UIRevivePanel>();
    Engine::TypeRegistry::Register<OnGameingListener>();
    Engine::TypeRegistry::Register<OnLevelStep>();
    Engine::TypeRegistry::Register<TapOpenRuloPanel>();
    Engine::TypeRegistry::Register<DailyRewardCheck>();
    Engine::TypeRegistry::Register<DailyRewardPanel>();

    // Advertising glue and its stand-in view.
    Engine::TypeRegistry::Register<QvSystem::AdManager>();
    // These types live in the QvSystem namespace although their headers sit in this game's
    // Script/AD folder, so the qualifier is needed.
    Engine::TypeRegistry::Register<QvSystem::AdNetConfig>();
    Engine::TypeRegistry::Register<QvSystem::AdDemoSettings>();
    Engine::TypeRegistry::Register<QvSystem::AdDemoShower>();
    Engine::TypeRegistry::Register<QvSystem::AdDemo>();
    Engine::TypeRegistry::Register<QvSystem::BannerAdListener>();
    // Sits one namespace deeper than its neighbours, in QvSystem::AD.
    Engine::TypeRegistry::Register<QvSystem::AD::SetBannerAd>();
    // Unqualified on purpose of lookup: this one belongs to Rulo, although its header lies beside
    // those of the QvSystem types.
    Engine::TypeRegistry::Register<CanShowBanner>();
}
}
