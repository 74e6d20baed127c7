#pragma once
// RuloReviveRules: the revive's choices. First up to N random plain pieces are cleared; then a bomb
// drops on the cell with the most numbered cells among itself and its neighbours, the earliest cell of
// realElements on a tie. Pure computations over the grid; nothing changes a cell. Main thread only.

#include <vector>

namespace Rulo {

class RuloElement;
class SObj_RuloLevel;

/// The revive bomb's cell and its count.
struct RuloBombTarget {
    RuloElement* cell = nullptr;
    int score = 0;
};

struct RuloReviveRules {
    /// Up to `count` cells popped at random from the plain pieces (Number above 0, state None), in
    /// draw order.
    static std::vector<RuloElement*> GetRandomNumItems(const SObj_RuloLevel& level, int count);
    /// The numbered cells among `cell` and its neighbours.
    static int AroundScore(const SObj_RuloLevel& level, const RuloElement* cell);
    /// The cell of realElements with the highest AroundScore, the earliest on a tie; none on an empty
    /// board list.
    static RuloBombTarget FindBombTarget(const SObj_RuloLevel& level);
};

}  // namespace Rulo
