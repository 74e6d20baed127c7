#include "QvTools/LocalData/LocalDataSlotCtrl.h"

#include <vector>

#include "QvTools/LocalData/LocalTools.h"

namespace QvTool {

void LocalDataSlotCtrl::Init() {
    if (!loader) return;
    // A copy: a button woken by the pool may make the loader unpack or refill its slots.
    const std::vector<LocalDataSlotInfo> slots = loader->SlotInfo();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        _LocalDataSlot* button = poolSlot.GetItem(i, true);
        if (!button) continue;
        button->slotInfo = slots[static_cast<size_t>(i)];
        button->OnRefresh();
    }
}

void LocalDataSlotCtrl::LoadSlot(_LocalDataSlot* slot) {
    if (!slot || !slot->slotInfo) return;
    // A copy: a listener may refresh the button with another slot.
    const LocalDataSlotInfo info = *slot->slotInfo;
    const Engine::Ref<LocalDataSlotCtrl> ctrl = HasInstance() ? instance() : nullptr;
    if (ctrl) {
        ctrl->CurChooseSlot = slot;
        ctrl->onBeforeLoad.Invoke();
    }
    if (ctrl && ctrl->loader) {
        ctrl->loader->LoadSlot(info);
    } else {
        LocalTools::ClearAllData();
        info.OverrideToDefault();
        LocalTools::LoadAllData();
    }
    if (ctrl) ctrl->onAfterLoad.Invoke();
}

void LocalDataSlotCtrl::Reflect(Engine::Reflector<LocalDataSlotCtrl>& r) {
    r.Field("loader", &LocalDataSlotCtrl::loader)
        .Field("poolSlot", &LocalDataSlotCtrl::poolSlot)
        .Field("onBeforeLoad", &LocalDataSlotCtrl::onBeforeLoad)
        .Field("onAfterLoad", &LocalDataSlotCtrl::onAfterLoad);
}

}  // namespace QvTool
