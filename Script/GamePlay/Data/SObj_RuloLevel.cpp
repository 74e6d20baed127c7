/*
 * Prepares a level for play and answers the per-turn questions about it. ResetInfos comes first,
 * because the rules, the piece count and the finish test all work on the realElements it builds.
 * RefreshRules passes the level itself to each rule, which changes cells in place. Drawing numbers
 * needs only the settings.
 */
#include "Script/GamePlay/Data/SObj_RuloLevel.h"

#include <algorithm>

#include "Engine/Core/Random.h"

namespace Rulo {

void SObj_RuloLevel::ResetInfos(bool isLoad) {
    realElements.clear();
    for (const auto& cell : elements) {
        // Only the reachable cell of an id plays: duplicates and cells outside the rectangle do not.
        if (!cell || cell->number == -1 || GetElementSafe(cell->id()) != cell.get()) continue;
        // The list borrows raw pointers from `elements`, so it must be rebuilt when the cells
        // there are replaced.
        realElements.push_back(cell.get());
    }
    // Init on a loaded board would overwrite the restored run-time values with the design.
    if (!isLoad)
        for (RuloElement* cell : realElements) cell->Init();
    for (const auto& rule : rules)
        if (rule) rule->ResetRule();
}

std::vector<int> SObj_RuloLevel::GenernalNumbers() const {
    std::vector<int> numbers;
    if (genernalNumbers <= 0) return numbers;
    const int top = std::max(1, maxNum);
    numbers.reserve(static_cast<std::size_t>(genernalNumbers));
    // The upper bound is exclusive, hence the + 1: a maxNum of 9 calls Range(1, 10) and draws 1 to
    // 9.
    for (int i = 0; i < genernalNumbers; ++i) numbers.push_back(Engine::Random::Range(1, top + 1));
    return numbers;
}

std::vector<RuloElement*> SObj_RuloLevel::RefreshRules(int step) {
    std::vector<RuloElement*> changed;
    for (const auto& rule : rules) {
        if (!rule) continue;
        // Rules run one after another on the same board, so a cell just iced by one rule is no
        // longer plain, and no candidate, for the next.
        if (RuloElement* cell = rule->CheckRule(*this, step)) changed.push_back(cell);
    }
    return changed;
}

bool SObj_RuloLevel::CheckFinish(int step, bool& isFailed) const {
    isFailed = false;
    if (isEndless || step < limitStep || !finishWithLessThanItems.enable) return false;
    // With a limit of 3 at or after limitStep, 2 pieces finish the level and 3 fail it.
    if (PieceCount() < finishWithLessThanItems.value) return true;
    isFailed = true;
    return false;
}

int SObj_RuloLevel::PieceCount() const {
    // Free cells hold 0 and are left out; iced pieces and bombs with a number count.
    return static_cast<int>(std::count_if(realElements.begin(), realElements.end(), [](const RuloElement* cell) { return cell->Number() > 0; }));
}

void SObj_RuloLevel::Reflect(Engine::Reflector<SObj_RuloLevel>& r) {
    _SObj_BaseGrid_Hex<RuloElement>::Reflect(r);
    r.Field("isEndless", &SObj_RuloLevel::isEndless)
        .Field("mapOffsetX", &SObj_RuloLevel::mapOffsetX)
        .Field("genernalNumbers", &SObj_RuloLevel::genernalNumbers)
        .Field("genernalNumsOnStart", &SObj_RuloLevel::genernalNumsOnStart)
        .Field("maxNum", &SObj_RuloLevel::maxNum)
        .Field("rules", &SObj_RuloLevel::rules)
        .Field("limitStep", &SObj_RuloLevel::limitStep)
        .Field("finishWithLessThanItems", &SObj_RuloLevel::finishWithLessThanItems);
}

}  // namespace Rulo
