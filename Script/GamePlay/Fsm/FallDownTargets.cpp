/*
 * Drops the board's failed tokens one by one as a timer runs out. OnEnter copies the list and then
 * finishes, waits out delayStart or calls RunStart; from there OnUpdate moves index and curItem
 * along together. The finish comes from the last token's landing callback rather than from the
 * walk itself.
 */
#include "Script/GamePlay/Fsm/FallDownTargets.h"

#include "QvTools/Fsm/Core/Fsm.h"
#include "Script/GamePlay/RuloCtrl.h"

namespace Rulo {

void FallDownTargets::OnEnter() {
    isWaitFalldown = true;
    items.clear();
    index = -1;
    curItem.Reset();
    if (Rulo::RuloCtrl* ctrl = RuloCtrl())
        for (RuloTarget* token : ctrl->GetFailedTargets()) items.emplace_back(token);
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

void FallDownTargets::RunStart() {
    isDelaying = false;
    index = 0;
    curItem = items.front();
    timer.Init(*GetFsm(), distance.Value(), fsmTimeType);
}

void FallDownTargets::OnUpdate() {
    if (finished || !isWaitFalldown) return;
    if (isDelaying) {
        if (timer.IsTimeOver()) RunStart();
        return;
    }
    if (!timer.IsTimeOver()) return;
    const bool isLast = index + 1 >= static_cast<int>(items.size());
    if (curItem) {
        // The last token's landing ends the action; the others fall on their own.
        if (isLast) {
            const std::uint32_t entry = EntryCount();
            // Set before FallDown so that it is in place however soon the token lands. The entry
            // count taken here lets a landing from an earlier run be ignored once the state has
            // been entered again.
            curItem->SetFallDownCallback([self = Engine::Ref<FallDownTargets>(this), entry] {
                if (self && self->Entered && self->EntryCount() == entry) self->OnFallDownDone();
            });
        }
        curItem->FallDown();
    } else {
        LogNullItem(index, items.size());
        // A missing last token has no landing to report, so the action is finished here; otherwise
        // it would wait forever.
        if (isLast) OnFallDownDone();
    }
    if (!isLast) {
        ++index;
        curItem = items[index];
        timer.Init(*GetFsm(), distance.Value(), fsmTimeType);
        return;
    }
    curItem.Reset();
    // Keeps OnUpdate idle while the last token falls. Without it the next update would find a null
    // curItem, log it and finish before the landing.
    isWaitFalldown = false;
}

void FallDownTargets::OnFallDownDone() { Finish(); }

void FallDownTargets::Reflect(Engine::Reflector<FallDownTargets>& r) {
    r.Field("delayStart", &FallDownTargets::delayStart)
        .Field("fsmTimeType", &FallDownTargets::fsmTimeType)
        .Field("distance", &FallDownTargets::distance);
}

}  // namespace Rulo
