#pragma once
// RuloSpawnRules: the spawn turn. Each queued number goes to the cell announced for it one turn
// earlier when that cell is still free, else to a random free cell; a number that finds no free cell
// loses the game and the turn stops there. When the numbers filled the last free cells the closing
// step loses; otherwise it draws the next numbers and announces them on distinct free cells taken at
// random from what is left (the first numbers first, so with too few cells the last ones go
// unannounced), runs the refresh rules for the next step and counts the step.
//
// Free cells are the cells of realElements whose Number is 0, in that order. Random picks use the
// shared generator in a fixed order, so a seeded run repeats. Main thread only.

#include <vector>

namespace Rulo {

class RuloElement;
class SObj_RuloLevel;

/// Where one queued number lands.
struct RuloSpawnPlacement {
    int index = 0;
    int num = 0;
    RuloElement* cell = nullptr;
    /// The cell is the one announced for this number.
    bool announced = false;
};

/// The placements of one spawn turn.
struct RuloSpawnPlan {
    /// One per number that found a cell, in queue order.
    std::vector<RuloSpawnPlacement> placements;
    /// The first number that found no free cell; -1 when every number found one.
    int failedIndex = -1;
    /// The index of the number handled last: failedIndex, else the last index (-1 for no numbers).
    int targetIndex = -1;
    /// The free cells left after the placements (the turn's genernalList).
    std::vector<RuloElement*> freeCells;

    /// A number found no cell: the game is lost and the turn has no closing step.
    bool Failed() const { return failedIndex >= 0; }
    /// The numbers filled the last free cells: the closing step loses.
    bool FullAfterPlacing() const { return failedIndex < 0 && freeCells.empty(); }
};

/// The next numbers drawn in a closing step and the cells announced for them.
struct RuloNextDraw {
    std::vector<int> numbers;
    /// Ids of the announced cells, entry i for number i; shorter than numbers when cells ran out.
    std::vector<int> announcedIds;
};

struct RuloSpawnRules {
    /// The free cells of the board, in realElements order.
    static std::vector<RuloElement*> GenernalNumList(const SObj_RuloLevel& level);
    /// The placements of `nextNumbers` given the cells announced for them; writes no cell.
    static RuloSpawnPlan PlanSpawn(const SObj_RuloLevel& level, const std::vector<int>& nextNumbers,
                                   const std::vector<int>& announcedIds);
    /// Writes each placed number into its cell.
    static void ApplySpawn(const RuloSpawnPlan& plan);
    /// Draws the level's next numbers and announces them on cells popped at random from `freeCells`.
    static RuloNextDraw DrawNext(const SObj_RuloLevel& level, std::vector<RuloElement*>& freeCells);
    /// The queue indexes whose tokens fall when a game is lost: targetIndex to the last one (just the
    /// last when every number was placed); empty for no numbers.
    static std::vector<int> GetFailedTargets(int targetIndex, int count);
};

}  // namespace Rulo
