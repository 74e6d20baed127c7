#pragma once
// LocalDataLoader: the prepared save slots of a developer scene, so a tester can jump to any saved
// situation.
//
// gzipAssets holds a packed text (QvExtension::Unzip) of one JSON object of strings: every record
// of every prepared slot under its slot key ("Rulo.PlayerData_3") mapped to its save text;
// "QvLocalTimeKey" the save-time table text of the prepared slots; "QvLocalDescKey" a JSON text of
// an object mapping "1", "2", ... to the description of the first, second, ... slot other than 0.
// Both JSON texts are read as stored save texts are (LenientJsonReader), so the raw control
// characters that the save-text writer leaves in values are taken as they stand. Slot 0 is never a
// prepared slot. Developer tooling, built where RULO_SAVE_TOOLS is on (not in release builds).
// Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "QvTools/LocalData/LocalDataSlotInfo.h"

namespace QvTool {

class LocalDataLoader : public Engine::Behaviour {
    ENGINE_TYPE(LocalDataLoader, "QvTool.LocalDataLoader", Engine::Behaviour)
public:
    /// Unpacks the slots when the component starts.
    bool loadOnStart = false;
    /// The packed text of the prepared slots.
    std::string gzipAssets;
    /// The prepared slots; when empty they are unpacked from gzipAssets on first need.
    std::vector<LocalDataSlotInfo> infos;
    /// Raised before and after LoadSlot replaces the current slot's records.
    Engine::EventList<> onBeforeLoad;
    Engine::EventList<> onAfterLoad;

    /// infos, unpacked first when empty.
    const std::vector<LocalDataSlotInfo>& SlotInfo();
    /// Logs "LoadAllData", then DoLoad.
    void LoadAllData();
    /// Fills infos from gzipAssets unless infos already holds slots. Missing or damaged content
    /// (no packed text, a text that is no JSON object, no description or time entry, a tick text
    /// that is no date-time) gives an error line and is skipped: what remains still loads.
    void DoLoad();
    /// Logs "Start Unzip" and gives the unpacked gzipAssets; "" after an error line when it
    /// cannot be unpacked.
    std::string Unzip() const;

    /// Replaces the current slot's records by `info`'s: onBeforeLoad, every record to its
    /// defaults, info's texts stored (the current slot's time stamped now), every record reloads
    /// (raising its change events), onAfterLoad. Nothing is flushed.
    void LoadSlot(const LocalDataSlotInfo& info);

    /// Fields "loadOnStart", "gzipAssets", "infos", "onBeforeLoad", "onAfterLoad".
    static void Reflect(Engine::Reflector<LocalDataLoader>& r);

protected:
    void Start() override;
};

}  // namespace QvTool
