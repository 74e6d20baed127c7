#include "Script/RuloTypes.h"

#include "QvSystem/QvSystemTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Script/GamePlay/Display/BombInfo.h"
#include "Script/GamePlay/Display/RuloMergeInfo.h"
#include "Script/GamePlay/Display/ScoreBestInfo.h"
#include "Script/GamePlay/Display/ScoreInfo.h"
#include "Script/GamePlay/Fsm/FallDownTargets.h"
#include "Script/GamePlay/Fsm/MergeItems.h"
#include "Script/GamePlay/Fsm/RuloAction.h"
#include "Script/GamePlay/RuloAutoStart.h"
#include "Script/GamePlay/RuloBomb.h"
#include "Script/GamePlay/RuloCtrl.h"
#include "Script/GamePlay/RuloDebug.h"
#include "Script/GamePlay/RuloItem.h"
#include "Script/GamePlay/RuloStateItem.h"
#include "Script/GamePlay/RuloTarget.h"
#include "Script/GamePlay/RuloTile.h"
#include "Script/GamePlay/RuloTip.h"
#include "Script/GamePlay/Data/SObj_RefreshRules.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"

namespace Rulo {
void RegisterTypes() {
    QvSystem::RegisterTypes();
    Engine::TypeRegistry::Register<SObj_RefreshRules>();
    Engine::TypeRegistry::Register<SObj_RuloLevel>();
    Engine::TypeRegistry::Register<RuloStateItem>();
    Engine::TypeRegistry::Register<RuloTile>();
    Engine::TypeRegistry::Register<RuloItem>();
    Engine::TypeRegistry::Register<RuloTarget>();
    Engine::TypeRegistry::Register<RuloTip>();
    Engine::TypeRegistry::Register<RuloBomb>();
    Engine::TypeRegistry::Register<RuloCtrl>();
    Engine::TypeRegistry::Register<RuloDebug>();
    Engine::TypeRegistry::Register<RuloAutoStart>();
    Engine::TypeRegistry::Register<RuloAction>();
    Engine::TypeRegistry::Register<MergeItems>();
    Engine::TypeRegistry::Register<FallDownTargets>();
    Engine::TypeRegistry::Register<ScoreInfo>();
    Engine::TypeRegistry::Register<ScoreBestInfo>();
    Engine::TypeRegistry::Register<BombInfo>();
    Engine::TypeRegistry::Register<RuloMergeInfo>();
}
}
