/*
 * Decides when a refresh rule acts and on which cell. CheckRule is the clock: it moves
 * curRuleIndex and nextStep, then hands over to FindElement, which filters the level's
 * realElements and changes one cell. The level's realElements must therefore be filled before a
 * step is checked. ResetRule puts the clock back to its start.
 */
#include "Script/GamePlay/Data/SObj_RefreshRules.h"

#include <algorithm>
#include <vector>

#include "QvTools/Tools/Extension/QvExtensionCollection.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"

namespace Rulo {

const StepInfo* SObj_RefreshRules::curRule() const {
    if (curRuleIndex < 0 || curRuleIndex >= RuleInfos.Count()) return nullptr;
    return &RuleInfos[curRuleIndex];
}

RuloElement* SObj_RefreshRules::CheckRule(SObj_RuloLevel& level, int step) {
    const int count = RuleInfos.Count();
    if (count == 0) return nullptr;
    const StepInfo* current = curRule();
    // Without a current row the first row is the candidate, otherwise the one after the current.
    const int candidate = current ? curRuleIndex + 1 : 0;
    if (candidate < count && step >= RuleInfos[candidate].stepBegin) {
        curRuleIndex = candidate;
        // The interval counts from the step of the takeover, not from stepBegin. With rows
        // starting at 5 and 20 and intervals 4 and 10, checked every step, the rule acts at 5, 9,
        // 13 and 17, then at 20 and 30.
        nextStep = step + RuleInfos[candidate].refreshDisStep;
        return FindElement(level);
    }
    // This is an equality test, so the current row relies on being checked at exactly nextStep.
    if (current && step == nextStep) {
        nextStep = step + current->refreshDisStep;
        return FindElement(level);
    }
    return nullptr;
}

RuloElement* SObj_RefreshRules::FindElement(SObj_RuloLevel& level) {
    const StepInfo* row = curRule();
    if (!row) return nullptr;
    // Free cells count as 0, so a board with a free cell has 0 as its smallest number.
    int smallest = 99;
    int largest = 0;
    // Only the two limits relative to the board need its extremes, so the scan is skipped without
    // them.
    if (cdnLimitMaxWithMap.enable || cdnLimitMinWithMap.enable) {
        for (const RuloElement* cell : level.realElements) {
            smallest = std::min(smallest, cell->Number());
            largest = std::max(largest, cell->Number());
        }
    }
    int inState = 0;
    for (const RuloElement* cell : level.realElements)
        if (cell->State() == targetState) ++inState;
    // The count covers every cell in the target state, including those this rule did not change.
    if (inState >= row->maxState) return nullptr;

    std::vector<RuloElement*> candidates;
    for (RuloElement* cell : level.realElements) {
        const int n = cell->Number();
        if (cell->State() != RuloState::None || n <= 0) continue;
        // With a largest number of 9, value 0 spares the 9s and value -1 spares the 8s and 9s.
        if (cdnLimitMaxWithMap.enable && n >= largest + cdnLimitMaxWithMap.value) continue;
        // With a free cell on the board and value 2, only pieces of 3 and more pass.
        if (cdnLimitMinWithMap.enable && n <= smallest + cdnLimitMinWithMap.value) continue;
        if (cdnLimitMinWithAbs.enable && n <= cdnLimitMinWithAbs.value) continue;
        if (cdnLimitMaxWithAbs.enable && n >= cdnLimitMaxWithAbs.value) continue;
        candidates.push_back(cell);
    }
    if (candidates.empty()) return nullptr;
    RuloElement* chosen = QvTool::QvExtension::GetRandom(candidates);
    chosen->SetState(targetState, row->ClacStateParam());
    return chosen;
}

void SObj_RefreshRules::ResetRule() {
    // Index -1 makes curRule return null, so the next check starts at the first row and does not
    // look at nextStep.
    curRuleIndex = -1;
    nextStep = 0;
}

void SObj_RefreshRules::Reflect(Engine::Reflector<SObj_RefreshRules>& r) {
    r.Field("targetState", &SObj_RefreshRules::targetState)
        .Field("RuleInfos", &SObj_RefreshRules::RuleInfos)
        .Field("cdnLimitMinWithMap", &SObj_RefreshRules::cdnLimitMinWithMap)
        .Field("cdnLimitMaxWithMap", &SObj_RefreshRules::cdnLimitMaxWithMap)
        .Field("cdnLimitMinWithAbs", &SObj_RefreshRules::cdnLimitMinWithAbs)
        .Field("cdnLimitMaxWithAbs", &SObj_RefreshRules::cdnLimitMaxWithAbs);
}

}  // namespace Rulo
