/*
 * Works out which cells a released path clears, then carries it out. PlanMerge only reads the grid
 * and grows both groups with FindNearSame; ApplyPlacement and HitGroup change cells afterwards.
 * ResolveMove keeps that order, because the fill compares numbers that the later steps overwrite.
 */
#include "Script/GamePlay/Rules/RuloMergeRules.h"

#include <algorithm>

#include "Script/GamePlay/Data/SObj_RuloLevel.h"
#include "Script/GamePlay/Score/StaticScore.h"

namespace Rulo {

std::vector<RuloElement*> RuloMergeRules::FindNearSame(const SObj_RuloLevel& level, const std::vector<RuloElement*>& source, int num) {
    std::vector<RuloElement*> result = source;
    std::vector<const RuloElement*> visited;
    auto seen = [&visited](const RuloElement* cell) { return std::find(visited.begin(), visited.end(), cell) != visited.end(); };
    // Walks by index: the result grows while it is scanned.
    for (std::size_t i = 0; i < result.size(); ++i) {
        const RuloElement* cell = result[i];
        if (!seen(cell)) visited.push_back(cell);
        for (RuloElement* near : level.GetAround(cell)) {
            if (seen(near)) continue;
            visited.push_back(near);
            // A source cell can be met as a neighbour before its own turn, so result is searched
            // to keep it from being added twice. Neighbours that do not match stay in visited and
            // are not compared again.
            if (near->Number() == num && std::find(result.begin(), result.end(), near) == result.end()) result.push_back(near);
        }
    }
    return result;
}

RuloMergePlan RuloMergeRules::PlanMerge(const SObj_RuloLevel& level, const std::vector<RuloElement*>& path) {
    RuloMergePlan plan;
    if (path.empty()) return plan;
    const int length = static_cast<int>(path.size());
    // A start of 5 and a path of three cells give 5 - 3 + 1 = 3; with five cells the head comes to
    // 1.
    plan.headNumber = path.front()->Number() - length + 1;
    std::vector<RuloElement*> trail = path;
    // A head of 1 stays in the trail, so the whole path seeds group1 and groupM is left empty. Any
    // other head is taken out to seed its own group, which cannot pull the start in: that cell
    // still holds its full number, above headNumber once the path has two cells.
    if (plan.headNumber != 1) {
        trail.pop_back();
        plan.groupM = FindNearSame(level, {path.back()}, plan.headNumber);
    }
    plan.group1 = FindNearSame(level, trail, 1);
    return plan;
}

void RuloMergeRules::ApplyPlacement(const RuloMergePlan& plan) {
    // FindNearSame keeps its source in front, so a group of one is just its seed. For a start of 4
    // and a path of two with no matches nearby, the start takes 1 and the head 4 - 2 + 1 = 3.
    if (plan.StartTakesOne()) plan.group1.front()->Number(1);
    if (plan.HeadTakesNumber()) plan.groupM.front()->Number(plan.headNumber);
}

std::vector<RuloHit> RuloMergeRules::HitGroup(const std::vector<RuloElement*>& group) {
    std::vector<RuloHit> hits;
    hits.reserve(group.size());
    for (RuloElement* cell : group) {
        // Read before OnHit, which may change the number.
        const int before = cell->Number();
        hits.push_back({cell, before, cell->OnHit()});
    }
    return hits;
}

RuloMoveResult RuloMergeRules::ResolveMove(const SObj_RuloLevel& level, const std::vector<RuloElement*>& path) {
    RuloMoveResult result;
    result.plan = PlanMerge(level, path);
    ApplyPlacement(result.plan);
    auto clear = [&result](const std::vector<RuloElement*>& group, int num) {
        std::vector<RuloHit> hits = HitGroup(group);
        result.hits.insert(result.hits.end(), hits.begin(), hits.end());
        result.groups.emplace_back(num, static_cast<int>(group.size()));
    };
    if (result.plan.MergesOnes()) clear(result.plan.group1, 1);
    if (result.plan.MergesHead()) clear(result.plan.groupM, result.plan.headNumber);
    return result;
}

int RuloMergeRules::GroupScore(int num, int count) { return StaticScore::GetScore(num, count); }

}  // namespace Rulo
