#pragma once
// LocalDataSlotInfo: a prepared save slot: its number, save time, description and records.
// Serialisable, so prepared slots can be stored with a scene. Main thread only.
// Developer tooling, built where RULO_SAVE_TOOLS is on (not in release builds).

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Reflector.h"
#include "QvTools/LocalData/LocalDataClassInfo.h"
#include "QvTools/LocalData/LocalDateTime.h"

namespace QvTool {

struct LocalDataSlotInfo {
    int slot = 0;
    /// The save time in ticks (LocalDateTime).
    std::int64_t ticks = 0;
    std::string desc;
    std::vector<LocalDataClassInfo> localClassInfo;

    /// The slot suffix of its record keys ("" for slot 0, "_2" for slot 2).
    std::string SlotKey() const;
    LocalDateTime DateTime() const { return LocalDateTime{ticks}; }
    /// The save time as "yy-MM-dd", a line break, then "hh:mm:ss" (12-hour clock).
    std::string DateString() const;
    bool IsDefaultSlot() const { return slot == 0; }
    /// The slot number, a line break, desc, a line break, DateString().
    std::string GetInfoText() const;
    /// Every record's text stored in the current slot, in order (see LocalDataClassInfo).
    void OverrideToDefault() const;

    /// Fields "slot", "ticks", "desc", "localClassInfo".
    static void Reflect(Engine::Reflector<LocalDataSlotInfo>& r);
};

}  // namespace QvTool
