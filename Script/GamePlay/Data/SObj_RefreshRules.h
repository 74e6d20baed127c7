#pragma once
// SObj_RefreshRules: a refresh rule, a data asset that as the game advances turns one plain piece into
// an ice or a bomb cell. Its rows (TableStep) take over one after another by their start steps; the
// current row acts every few steps and picks one plain piece at random among those its limits allow,
// unless the board already holds the row's maximum of cells in the rule's state. The format of the
// asset is in README.md beside this file.
//
// `curRule` and `nextStep` are the run-time state. They live in the asset for the run and are
// forgotten at every level load (ResetRule, from SObj_RuloLevel::ResetInfos), so a continued game
// climbs the rows again, one per step. Main thread only.

#include "Engine/Core/Reflector.h"
#include "Engine/Scene/Asset.h"
#include "QvTools/Common/DataStructure/EnableVariable.h"
#include "Script/GamePlay/Data/RuloState.h"
#include "Script/GamePlay/Data/StepInfo.h"

namespace Rulo {

class RuloElement;
class SObj_RuloLevel;

class SObj_RefreshRules : public Engine::Asset {
    ENGINE_TYPE(SObj_RefreshRules, "Rulo.SObj_RefreshRules", Engine::Asset)
public:
    RuloState targetState = RuloState::Ice;
    TableStep RuleInfos;
    /// Enabled: pieces whose number is at most the board's smallest number + value are not chosen.
    QvTool::EnableVariable<int> cdnLimitMinWithMap;
    /// Enabled: pieces whose number is at least the board's largest number + value are not chosen.
    QvTool::EnableVariable<int> cdnLimitMaxWithMap;
    /// Enabled: pieces whose number is at most value are not chosen.
    QvTool::EnableVariable<int> cdnLimitMinWithAbs;
    /// Enabled: pieces whose number is at least value are not chosen.
    QvTool::EnableVariable<int> cdnLimitMaxWithAbs;

    /// Index of the current row in RuleInfos; -1 for none.
    int curRuleIndex = -1;
    /// The step at which the current row acts next.
    int nextStep = 0;

    /// The current row; nullptr for none.
    const StepInfo* curRule() const;

    /// Advances the rule to `step` (at most one row per call) and, when the rule acts at this step,
    /// returns the cell it changed; nullptr when it does not act or finds no cell. `nextStep` moves on
    /// whether or not a cell was found.
    RuloElement* CheckRule(SObj_RuloLevel& level, int step);
    /// Chooses one plain piece allowed by the limits under the current row, gives it `targetState`
    /// and ClacStateParam(), and returns it; nullptr (nothing changed) without a current row, at the
    /// row's maximum or without a candidate.
    RuloElement* FindElement(SObj_RuloLevel& level);
    /// Forgets the current row.
    void ResetRule();

    static void Reflect(Engine::Reflector<SObj_RefreshRules>& r);
};

}  // namespace Rulo
