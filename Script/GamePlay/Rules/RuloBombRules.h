#pragma once
// RuloBombRules: bomb blasts and their chains. A bomb cell that is hit becomes a free plain cell and,
// after the board's bombAroundDelay, hits each neighbour whose Number is above 0, in the grid's
// neighbour order; a neighbouring bomb cell so hit blasts in turn one delay later, a neighbouring ice
// cell loses one hit. Blasts due at the same moment run in the order their bombs were hit, and each
// looks at its neighbours when it goes off, so a piece two blasts share is hit once, by the first.
//
// Pure computations over the grid; BlastTargets changes nothing, Blast and ResolveChain hit cells.
// Main thread only.

#include <vector>

#include "Script/GamePlay/Rules/RuloMergeRules.h"

namespace Rulo {

class RuloElement;
class SObj_RuloLevel;

/// One round of blasts: the bombs that go off together and the hits they made, in order.
struct RuloBlastWave {
    std::vector<RuloElement*> bombs;
    std::vector<RuloHit> hits;
};

struct RuloBombRules {
    /// The neighbours a blast at `bomb` hits now: those with a Number above 0, in neighbour order.
    static std::vector<RuloElement*> BlastTargets(const SObj_RuloLevel& level, const RuloElement* bomb);
    /// The blast of one bomb cell: one hit on each of its BlastTargets, in order.
    static std::vector<RuloHit> Blast(const SObj_RuloLevel& level, const RuloElement* bomb);
    /// The bombs among `hits` (the hits that met the state Bomb), in hit order.
    static std::vector<RuloElement*> BombsHit(const std::vector<RuloHit>& hits);
    /// Every blast that follows `hits` (of a merge, a drop or a blast), wave after wave until no bomb
    /// is left: wave k holds the blasts of the bombs hit in wave k - 1 (wave 0: those of `hits`).
    static std::vector<RuloBlastWave> ResolveChain(const SObj_RuloLevel& level, const std::vector<RuloHit>& hits);
    /// A power-up bomb dropped on `cell`: the cell becomes a bomb hit at once (its piece goes, whatever
    /// its state), then its chain. The first wave is the drop's own blast.
    static std::vector<RuloBlastWave> DropBomb(const SObj_RuloLevel& level, RuloElement* cell);
    /// No cell of the board shows 2 or more (ice and bomb cells count by their numbers): the board
    /// takes a spawn turn after a bomb, since no move is left.
    static bool IsEmptyMap(const SObj_RuloLevel& level);
};

}  // namespace Rulo
