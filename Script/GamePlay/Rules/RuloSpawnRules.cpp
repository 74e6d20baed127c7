/*
 * Works out a spawn turn as plain data. The plan is computed without touching a cell, then either
 * ApplySpawn writes it at once or the caller plays it out over time. The free list left in the
 * plan is what DrawNext takes its announcements from, so the order is plan, place, draw.
 */
#include "Script/GamePlay/Rules/RuloSpawnRules.h"

#include <algorithm>

#include "QvTools/Tools/Extension/QvExtensionCollection.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"

namespace Rulo {

std::vector<RuloElement*> RuloSpawnRules::GenernalNumList(const SObj_RuloLevel& level) {
    std::vector<RuloElement*> free;
    for (RuloElement* cell : level.realElements)
        if (cell->Number() == 0) free.push_back(cell);
    return free;
}

RuloSpawnPlan RuloSpawnRules::PlanSpawn(const SObj_RuloLevel& level, const std::vector<int>& nextNumbers,
                                        const std::vector<int>& announcedIds) {
    RuloSpawnPlan plan;
    plan.freeCells = GenernalNumList(level);
    for (int i = 0; i < static_cast<int>(nextNumbers.size()); ++i) {
        plan.targetIndex = i;
        // targetIndex is set before this test, so on a loss it equals failedIndex. Three numbers
        // on two free cells give placements 0 and 1, and both indexes end at 2.
        if (plan.freeCells.empty()) {
            plan.failedIndex = i;
            break;
        }
        RuloSpawnPlacement placement{i, nextNumbers[static_cast<std::size_t>(i)], nullptr, false};
        if (i < static_cast<int>(announcedIds.size())) {
            auto it = std::find_if(plan.freeCells.begin(), plan.freeCells.end(),
                                   [id = announcedIds[static_cast<std::size_t>(i)]](const RuloElement* cell) { return cell->id() == id; });
            if (it != plan.freeCells.end()) {
                placement.cell = *it;
                placement.announced = true;
                plan.freeCells.erase(it);
            }
        }
        // An earlier number whose own cell was filled may draw the cell announced for a later one,
        // which then draws at random too.
        if (!placement.cell) placement.cell = QvTool::QvExtension::PopRandom(plan.freeCells);
        plan.placements.push_back(placement);
    }
    return plan;
}

void RuloSpawnRules::ApplySpawn(const RuloSpawnPlan& plan) {
    for (const RuloSpawnPlacement& placement : plan.placements) placement.cell->Number(placement.num);
}

RuloNextDraw RuloSpawnRules::DrawNext(const SObj_RuloLevel& level, std::vector<RuloElement*>& freeCells) {
    RuloNextDraw draw;
    draw.numbers = level.GenernalNumbers();
    for (std::size_t i = 0; i < draw.numbers.size() && !freeCells.empty(); ++i)
        draw.announcedIds.push_back(QvTool::QvExtension::PopRandom(freeCells)->id());
    return draw;
}

std::vector<int> RuloSpawnRules::GetFailedTargets(int targetIndex, int count) {
    std::vector<int> indexes;
    // With targetIndex 1 and count 3 the result is 1, 2. A targetIndex of -1 is raised to 0.
    for (int i = std::max(0, targetIndex); i < count; ++i) indexes.push_back(i);
    return indexes;
}

}  // namespace Rulo
