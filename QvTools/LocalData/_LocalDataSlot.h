#pragma once
// _LocalDataSlot: the base of a prepared-slot button. It shows one prepared save slot (OnRefresh)
// and, clicked with the left pointer button, loads it into the current slot through
// LocalDataSlotCtrl::LoadSlot. Clicks with other buttons are ignored. Main thread only.
// Developer tooling, built where RULO_SAVE_TOOLS is on (not in release builds).

#include <optional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Events/EventHandlers.h"
#include "QvTools/LocalData/LocalDataSlotInfo.h"

namespace QvTool {

class _LocalDataSlot : public Engine::Behaviour, public Engine::IPointerClickHandler {
    ENGINE_TYPE(_LocalDataSlot, "QvTool._LocalDataSlot", Engine::Behaviour)
public:
    /// The prepared slot this button stands for; none until one is given.
    std::optional<LocalDataSlotInfo> slotInfo;

    /// A left click calls OnClick.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    /// Shows slotInfo.
    virtual void OnRefresh() = 0;
    /// LocalDataSlotCtrl::LoadSlot(this) when slotInfo is set; nothing otherwise.
    virtual void OnClick();

    /// slotInfo = info, then OnRefresh.
    void Refresh(const LocalDataSlotInfo& info);

protected:
    _LocalDataSlot() = default;
};

}  // namespace QvTool
