#pragma once
// UIGameDonePanel: the game-over popup: the game's score, the best score, a new-best marker and the
// pieces cleared per number, with Close (back to the menu) and Replay (a new game).
//
// It fills itself each time it is shown, from the menu board's last endless game (RuloCtrl's
// lastWasBest, lastScore, lastMergeInfo), so whatever opens it (the menu graph's "OnFailed" through
// a TapOpenWindow) needs to pass nothing. Rows: with isShowAllMerge, eight rows for the numbers 1
// to 8, zeros included; otherwise one row per merged number in the map's order, the rest hidden.
//
// Fields: "txtCurScore", "txtHightScore", "goHightScore", "poolMergeInfo", "isShowAllMerge".
// Bindable: "OnClickClose", "OnClickReplay". Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"
#include "QvTools/Pool/BehaviourPool.h"
#include "Script/Data/PlayerData.h"
#include "Script/GamePlay/Display/RuloMergeInfo.h"

namespace Rulo {

class UIGameDonePanel : public Engine::Behaviour {
    ENGINE_TYPE(UIGameDonePanel, "Rulo.UIGameDonePanel", Engine::Behaviour)
public:
    class MergeInfoPool : public QvTool::BehaviourPool<RuloMergeInfo> {};

    Engine::Ref<Engine::Text> txtCurScore;
    Engine::Ref<Engine::Text> txtHightScore;
    Engine::Ref<Engine::SceneObject> goHightScore;
    MergeInfoPool poolMergeInfo;
    bool isShowAllMerge = true;

    /// Fills the popup from the current game's merge map of the save record.
    void Init(bool isHight, int gameScore);
    void Init(bool isHight, int gameScore, const PlayerData::MergeMap& merges);
    void OnClickClose();
    void OnClickReplay();

    static void Reflect(Engine::Reflector<UIGameDonePanel>& r);

protected:
    void OnEnable() override;
};

}  // namespace Rulo
