/*
 * Picks the cells for a revive and leaves clearing and bombing to the caller. Both choices read
 * the current numbers, so a bomb target found before the picked pieces are cleared may no longer
 * be the best.
 */
#include "Script/GamePlay/Rules/RuloReviveRules.h"

#include "QvTools/Tools/Extension/QvExtensionCollection.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"

namespace Rulo {

std::vector<RuloElement*> RuloReviveRules::GetRandomNumItems(const SObj_RuloLevel& level, int count) {
    std::vector<RuloElement*> candidates;
    for (RuloElement* cell : level.realElements)
        if (cell->Number() > 0 && cell->State() == RuloState::None) candidates.push_back(cell);
    std::vector<RuloElement*> picked;
    // PopRandom takes the drawn cell out of candidates, so it is not offered again. A count of 5
    // with three candidates gives three cells, and a count of 0 or less gives none.
    for (int i = 0; i < count && !candidates.empty(); ++i) picked.push_back(QvTool::QvExtension::PopRandom(candidates));
    return picked;
}

int RuloReviveRules::AroundScore(const SObj_RuloLevel& level, const RuloElement* cell) {
    if (!cell) return 0;
    int score = cell->Number() > 0 ? 1 : 0;
    for (const RuloElement* near : level.GetAround(cell))
        if (near->Number() > 0) ++score;
    return score;
}

RuloBombTarget RuloReviveRules::FindBombTarget(const SObj_RuloLevel& level) {
    // The loop takes the first cell even at a score of 0, so a board without numbers still yields
    // a target.
    RuloBombTarget best;
    for (RuloElement* cell : level.realElements) {
        const int score = AroundScore(level, cell);
        // Strictly higher only, so a tie keeps the earliest cell.
        if (!best.cell || score > best.score) best = {cell, score};
    }
    return best;
}

}  // namespace Rulo
