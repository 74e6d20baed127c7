#include "QvTools/LocalData/LocalDataSlotInfo.h"

#include "QvTools/LocalData/LocalTools.h"

namespace QvTool {

std::string LocalDataSlotInfo::SlotKey() const { return LocalTools::GetSlotKey(slot); }

std::string LocalDataSlotInfo::DateString() const {
    return LocalTools::FormatTime(DateTime(), "yy-MM-dd") + "\n" + LocalTools::FormatTime(DateTime(), "hh:mm:ss");
}

std::string LocalDataSlotInfo::GetInfoText() const { return std::to_string(slot) + "\n" + desc + "\n" + DateString(); }

void LocalDataSlotInfo::OverrideToDefault() const {
    for (const LocalDataClassInfo& info : localClassInfo) info.OverrideToDefault();
}

void LocalDataSlotInfo::Reflect(Engine::Reflector<LocalDataSlotInfo>& r) {
    r.Field("slot", &LocalDataSlotInfo::slot)
        .Field("ticks", &LocalDataSlotInfo::ticks)
        .Field("desc", &LocalDataSlotInfo::desc)
        .Field("localClassInfo", &LocalDataSlotInfo::localClassInfo);
}

}  // namespace QvTool
