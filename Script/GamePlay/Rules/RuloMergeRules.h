#pragma once
// RuloMergeRules: the groups a placed move clears. On release the trail's 1s together with every 1
// connected to them form one group, and the head, showing M = N - n + 1, together with every equal
// number connected to it forms another; each group of two or more cells is cleared and scored, the
// 1s first. When the head shows 1 (all N - 1 steps used) the whole path is one group of 1s. A head
// left alone takes M; a start left alone (no 1 touches it) takes 1.
//
// The flood fill follows the grid's neighbour order and compares the cells' current Number, so it
// runs before any cell of the move changes: the start still holds N and the trail and head 0. Ice and
// bomb cells with a matching number join like any piece; holes and free cells never match.
// Pure computations over the grid; ApplyPlacement and HitGroup change cells. Main thread only.

#include <utility>
#include <vector>

#include "Script/GamePlay/Data/RuloState.h"

namespace Rulo {

class RuloElement;
class SObj_RuloLevel;

/// One hit on a cell: the cell, what it held before and the state the hit met.
struct RuloHit {
    RuloElement* cell = nullptr;
    int numberBefore = 0;
    RuloState state = RuloState::None;
};

/// The groups of a placed move.
struct RuloMergePlan {
    /// The 1s: the trail (or the whole path when the head shows 1) and the 1s touching it.
    std::vector<RuloElement*> group1;
    /// The head and the equal numbers touching it; empty when the head shows 1.
    std::vector<RuloElement*> groupM;
    /// What the head shows.
    int headNumber = 1;

    /// group1 is cleared and scored as 1s.
    bool MergesOnes() const { return group1.size() >= 2; }
    /// groupM is cleared and scored as headNumber.
    bool MergesHead() const { return groupM.size() >= 2; }
    /// The start is left alone and takes 1.
    bool StartTakesOne() const { return group1.size() == 1; }
    /// The head is left alone and takes headNumber.
    bool HeadTakesNumber() const { return groupM.size() == 1; }
};

/// Everything a placed move does, in the order the board does it without a state graph.
struct RuloMoveResult {
    RuloMergePlan plan;
    /// The hits of group1, then of groupM (only the groups of two or more).
    std::vector<RuloHit> hits;
    /// (number, group size) of each group cleared, in order.
    std::vector<std::pair<int, int>> groups;
};

struct RuloMergeRules {
    /// `source` in order, then every cell connected to it through neighbours whose Number equals
    /// `num`, in the order the scan meets them. The source cells join whatever they hold.
    static std::vector<RuloElement*> FindNearSame(const SObj_RuloLevel& level, const std::vector<RuloElement*>& source, int num);
    /// The groups of releasing `path` (start first, head last, at least two cells) on its head.
    static RuloMergePlan PlanMerge(const SObj_RuloLevel& level, const std::vector<RuloElement*>& path);
    /// The lone cells' new numbers: the start takes 1 (StartTakesOne), the head its number
    /// (HeadTakesNumber). Groups are not touched.
    static void ApplyPlacement(const RuloMergePlan& plan);
    /// One hit on every cell of a group, in order: a piece goes, an ice piece loses one hit and keeps
    /// its number, a bomb becomes a free cell (its blast is RuloBombRules' part).
    static std::vector<RuloHit> HitGroup(const std::vector<RuloElement*>& group);
    /// Places the move of `path`: PlanMerge, the lone cells' numbers (ApplyPlacement), then one hit on
    /// each cell of group1 and of groupM when they merge. Blasts of bombs hit are left to the caller
    /// (RuloBombRules::ResolveChain over `hits`), since they follow a delay.
    static RuloMoveResult ResolveMove(const SObj_RuloLevel& level, const std::vector<RuloElement*>& path);
    /// The score of a group, StaticScore::GetScore(num, size).
    static int GroupScore(int num, int count);
};

}  // namespace Rulo
