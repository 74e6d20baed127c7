#pragma once
// TapOpenRuloPanel: a level-mode entry button: it opens the board template as a popup and plays
// its level list from the first level; the board's end of the list is OnFinished, a lost level
// raises onFailed. The main flow does not use it.
//
// Fields: those of TapOpenPanelLevels, then "onFailed". Main thread only.

#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "QvSystem/Puzzle/TapOpenPanelLevels.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"
#include "Script/GamePlay/RuloCtrl.h"

namespace Rulo {

class TapOpenRuloPanel : public QvPuzzle::TapOpenPanelLevels<RuloCtrl, SObj_RuloLevel> {
    ENGINE_TYPE(TapOpenRuloPanel, "Rulo.TapOpenRuloPanel", QvPuzzle::_TapOpenPanelBase)
public:
    Engine::EventList<> onFailed;

    void OnClickOpenPanel() override;
    void OnFailed() { onFailed.Invoke(); }

    static void Reflect(Engine::Reflector<TapOpenRuloPanel>& r);
};

}  // namespace Rulo
