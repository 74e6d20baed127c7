/*
 * Resolves bomb blasts by turning hits into bombs and bombs into further hits. Blast picks its
 * targets and hits them through RuloMergeRules::HitGroup, BombsHit reads the next bombs out of the
 * results, and ResolveChain repeats this wave by wave. DropBomb feeds a single made-up bomb hit
 * into the same chain.
 */
#include "Script/GamePlay/Rules/RuloBombRules.h"

#include <algorithm>

#include "Script/GamePlay/Data/SObj_RuloLevel.h"

namespace Rulo {

std::vector<RuloElement*> RuloBombRules::BlastTargets(const SObj_RuloLevel& level, const RuloElement* bomb) {
    std::vector<RuloElement*> targets;
    for (RuloElement* cell : level.GetAround(bomb))
        if (cell->Number() > 0) targets.push_back(cell);
    return targets;
}

std::vector<RuloHit> RuloBombRules::Blast(const SObj_RuloLevel& level, const RuloElement* bomb) {
    return RuloMergeRules::HitGroup(BlastTargets(level, bomb));
}

std::vector<RuloElement*> RuloBombRules::BombsHit(const std::vector<RuloHit>& hits) {
    std::vector<RuloElement*> bombs;
    for (const RuloHit& hit : hits)
        if (hit.state == RuloState::Bomb) bombs.push_back(hit.cell);
    return bombs;
}

std::vector<RuloBlastWave> RuloBombRules::ResolveChain(const SObj_RuloLevel& level, const std::vector<RuloHit>& hits) {
    std::vector<RuloBlastWave> waves;
    std::vector<RuloElement*> bombs = BombsHit(hits);
    while (!bombs.empty()) {
        RuloBlastWave wave;
        wave.bombs = std::move(bombs);
        for (const RuloElement* bomb : wave.bombs) {
            std::vector<RuloHit> blast = Blast(level, bomb);
            wave.hits.insert(wave.hits.end(), blast.begin(), blast.end());
        }
        // Read from the hits rather than from the grid, because a hit keeps the state it met even
        // after the cell has changed.
        bombs = BombsHit(wave.hits);
        waves.push_back(std::move(wave));
    }
    return waves;
}

std::vector<RuloBlastWave> RuloBombRules::DropBomb(const SObj_RuloLevel& level, RuloElement* cell) {
    if (!cell || cell->IsInvalid()) return {};
    const int before = cell->Number();
    // The cell has to be a bomb before OnHit, so that the hit carries the state BombsHit looks
    // for; a hit with another state would start no chain.
    cell->SetState(RuloState::Bomb, 1);
    const RuloHit hit{cell, before, cell->OnHit()};
    return ResolveChain(level, {hit});
}

bool RuloBombRules::IsEmptyMap(const SObj_RuloLevel& level) {
    // A board holding only 0s and 1s counts as empty, and so does an empty realElements.
    return std::none_of(level.realElements.begin(), level.realElements.end(), [](const RuloElement* cell) { return cell->Number() >= 2; });
}

}  // namespace Rulo
