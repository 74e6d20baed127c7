/*
 * Judges each step and release of a drag and leaves it to the caller to apply the answer. Both
 * checks read the cells' stored numbers, so the numbers shown while dragging must not be written
 * into the cells.
 */
#include "Script/GamePlay/Rules/RuloPathRules.h"

#include <algorithm>

#include "Script/GamePlay/Data/SObj_RuloLevel.h"

namespace Rulo {

bool RuloPathRules::CanStart(const RuloElement* cell) { return cell && cell->CanMove(); }

int RuloPathRules::ShownNumber(int startNumber, int length, int index) {
    return index == length - 1 ? HeadNumber(startNumber, length) : 1;
}

RuloPathStep RuloPathRules::OnEnter(const SObj_RuloLevel& level, const std::vector<RuloElement*>& path, const RuloElement* cell) {
    if (path.empty() || !cell) return RuloPathStep::Blocked;
    const RuloElement* head = path.back();
    // Tested before membership, so a path cell that does not touch the head gives NotAround, not
    // InPath.
    if (!level.GetAround(head).Contains(cell)) return RuloPathStep::NotAround;
    if (std::find(path.begin(), path.end(), cell) != path.end()) {
        if (path.size() > 1 && path[path.size() - 2] == cell) return RuloPathStep::StepBack;
        return RuloPathStep::InPath;
    }
    const int startNumber = path.front()->Number();
    // A start of 3 accepts a cell while the path has one or two cells and refuses a fourth.
    if (static_cast<int>(path.size()) < startNumber && cell->Number() == 0) return RuloPathStep::Add;
    return RuloPathStep::Blocked;
}

RuloPathRelease RuloPathRules::OnRelease(const std::vector<RuloElement*>& path, const RuloElement* cell) {
    if (path.empty()) return RuloPathRelease::None;
    if (!cell) return RuloPathRelease::Cancel;
    // Comes before the head test, so releasing a path of one on its own start gives Keep: the
    // start still holds its number.
    if (cell->Number() != 0) return RuloPathRelease::Keep;
    if (cell == path.back()) return RuloPathRelease::Place;
    return RuloPathRelease::Cancel;
}

}  // namespace Rulo
