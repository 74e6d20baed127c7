/*
 * Copies the board's merge list on entry and calls OnMerge on one item each time the timer runs
 * out. RunStart arms the first wait, and OnUpdate handles the due item before it advances index
 * and curItem and arms the next wait. The action finishes in the same update that handles the last
 * item.
 */
#include "Script/GamePlay/Fsm/MergeItems.h"

#include "QvTools/Fsm/Core/Fsm.h"
#include "Script/GamePlay/RuloCtrl.h"

namespace Rulo {

void MergeItems::OnEnter() {
    items.clear();
    index = -1;
    curItem.Reset();
    // Without a board the list stays empty, and the action finishes at once as for an empty group.
    if (Rulo::RuloCtrl* ctrl = RuloCtrl())
        for (RuloItem* item : ctrl->CurMergeList) items.emplace_back(item);
    if (items.empty()) {
        Finish();
        return;
    }
    if (delayStart.Value() > 0.0f) {
        isDelaying = true;
        timer.Init(*GetFsm(), delayStart.Value(), fsmTimeType);
        return;
    }
    RunStart();
}

void MergeItems::RunStart() {
    isDelaying = false;
    index = 0;
    curItem = items.front();
    timer.Init(*GetFsm(), distance.Value(), fsmTimeType);
}

void MergeItems::OnUpdate() {
    if (finished) return;
    if (isDelaying) {
        if (timer.IsTimeOver()) RunStart();
        return;
    }
    if (!timer.IsTimeOver()) return;
    if (curItem) {
        curItem->OnMerge();
    } else {
        // A missing item is logged but still uses up its turn, so the items after it keep their
        // spacing.
        LogNullItem(index, items.size());
    }
    ++index;
    if (index < static_cast<int>(items.size())) {
        curItem = items[index];
        timer.Init(*GetFsm(), distance.Value(), fsmTimeType);
        return;
    }
    curItem.Reset();
    Finish();
}

void MergeItems::Reflect(Engine::Reflector<MergeItems>& r) {
    r.Field("delayStart", &MergeItems::delayStart)
        .Field("fsmTimeType", &MergeItems::fsmTimeType)
        .Field("distance", &MergeItems::distance);
}

}  // namespace Rulo
