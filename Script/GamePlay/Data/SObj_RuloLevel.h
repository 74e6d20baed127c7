#pragma once
// SObj_RuloLevel: the level asset of the game, a hex grid of RuloElement with its spawn settings,
// its refresh rules and the finish settings of level mode. The asset's name keys its saved board
// text. The format of the asset is in README.md beside this file.
//
// `realElements` is the board every game rule walks: the cells whose design number is not -1, in the
// grid's cell-list order, rebuilt by ResetInfos at every level load. Tie-breaks that keep the first
// candidate keep the earliest cell of this list. Main thread only.

#include <vector>

#include "Engine/Core/Ref.h"
#include "QvSystem/Puzzle/_SObj_BaseGrid_Hex.h"
#include "QvTools/Common/DataStructure/EnableVariable.h"
#include "Script/GamePlay/Data/RuloElement.h"
#include "Script/GamePlay/Data/SObj_RefreshRules.h"

namespace Rulo {

class SObj_RuloLevel : public QvPuzzle::_SObj_BaseGrid_Hex<RuloElement> {
    ENGINE_TYPE(SObj_RuloLevel, "Rulo.SObj_RuloLevel", QvPuzzle::_SObj_BaseGrid_Hex<RuloElement>)
public:
    bool isEndless = true;
    /// Shift of the whole board, in units of the board's indent width.
    float mapOffsetX = 0.0f;
    /// How many next numbers are drawn per turn.
    int genernalNumbers = 3;
    /// A new game places its first drawn numbers at once, without flight.
    bool genernalNumsOnStart = false;
    /// Largest drawn number; below 1 it counts as 1.
    int maxNum = 9;
    /// Run every turn, in this order.
    std::vector<Engine::Ref<SObj_RefreshRules>> rules;
    /// Level mode: the first step at which the finish test applies.
    int limitStep = 5;
    /// Level mode: finished when fewer than this many pieces are left.
    QvTool::EnableVariable<int> finishWithLessThanItems;

    std::vector<RuloElement*> realElements;

    /// Refills `realElements`; a fresh game (isLoad false) copies each cell's design triple into its
    /// run-time one, a loaded board keeps the run-time triples just read. Every rule forgets its row.
    void ResetInfos(bool isLoad);
    /// `genernalNumbers` numbers, each uniform in 1..maxNum; empty for a count of 0 or less.
    std::vector<int> GenernalNumbers() const;
    /// Every rule in order at `step`; the cells they changed, in rule order.
    std::vector<RuloElement*> RefreshRules(int step);
    /// Level mode's finish test: false (isFailed false) for an endless level, before `limitStep` or
    /// without the enabled limit; else true when fewer pieces than the limit are left, and otherwise
    /// false with isFailed true.
    bool CheckFinish(int step, bool& isFailed) const;

    /// The cells of `realElements` with a Number above 0.
    int PieceCount() const;

    static void Reflect(Engine::Reflector<SObj_RuloLevel>& r);
};

}  // namespace Rulo
