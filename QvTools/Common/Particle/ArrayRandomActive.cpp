/*
 * Picks targets by index, marks the picks in a table, then writes the active flags in one pass. No
 * record of a choice is kept, so each launch starts afresh.
 */
#include "QvTools/Common/Particle/ArrayRandomActive.h"

#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "QvTools/Tools/Extension/QvExtensionCollection.h"

namespace QvTool {

void ArrayRandomActive::Lanuch() {
    const int total = static_cast<int>(targets.size());
    // This also catches an empty list, so no draw is made from it. A count of 0 or less with
    // targets present draws nothing and switches them all off.
    if (count >= total) {
        SetActiveAll(active);
        return;
    }
    std::vector<bool> picked(targets.size(), false);
    std::vector<int> indexes(targets.size());
    for (int i = 0; i < total; ++i) indexes[i] = i;
    // No index equals -1, so the first draw is unrestricted. With 4 targets and a count of 3,
    // draws 1, 3, 1 leave just targets 1 and 3 on.
    int previous = -1;
    for (int i = 0; i < count; ++i) picked[QvExtension::GetRandom(indexes, previous)] = true;
    for (int i = 0; i < total; ++i) QvExtension::SetActiveSafe(targets[i].Get(), picked[i]);
}

void ArrayRandomActive::SetActiveAll(bool isActive) {
    for (const auto& target : targets) QvExtension::SetActiveSafe(target.Get(), isActive);
}

void ArrayRandomActive::ReInit() {
    SetActiveAll(!active);
}

void ArrayRandomActive::Start() {
    if (launchOnStart) Lanuch();
}

void ArrayRandomActive::Reflect(Engine::Reflector<ArrayRandomActive>& r) {
    r.Field("launchOnStart", &ArrayRandomActive::launchOnStart)
        .Field("active", &ArrayRandomActive::active)
        .Field("count", &ArrayRandomActive::count)
        .Field("targets", &ArrayRandomActive::targets);
    r.Method("Lanuch", &ArrayRandomActive::Lanuch)
        .Method("SetActiveAll", &ArrayRandomActive::SetActiveAll)
        .Method("ReInit", &ArrayRandomActive::ReInit);
}

}  // namespace QvTool
