/*
 * Hands a left click to LocalDataSlotCtrl once a slot has been given.
 */
#include "QvTools/LocalData/_LocalDataSlot.h"

#include "Engine/Events/PointerEventData.h"
#include "QvTools/LocalData/LocalDataSlotCtrl.h"

namespace QvTool {

void _LocalDataSlot::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button == Engine::PointerEventData::InputButton::Left) OnClick();
}

void _LocalDataSlot::OnClick() {
    if (slotInfo) LocalDataSlotCtrl::LoadSlot(this);
}

void _LocalDataSlot::Refresh(const LocalDataSlotInfo& info) {
    // Stored before the call because OnRefresh takes no argument and shows what slotInfo holds.
    slotInfo = info;
    OnRefresh();
}

}  // namespace QvTool
