#pragma once
// LocalTools: the save store of the run: every save record created, the current save slot, and
// the table of each slot's last save time, all in the preference store.
//
// Preference entries: a record's save text under its key (LocalTools::GetKey: the class's full
// name, plus "_<slot>" for any slot other than 0); "QvLocalSlotKey" (int) the current slot;
// "QvLocalTimeKey" (text) the save-time table, "<slot>:<ticks>" pieces joined by "," in the order
// slots were first stamped ("0:638397072000000000,2:638397108000000000"; "" when empty).
//
// LocalTools sets itself up on first use (slot from the store, time table read back). Writes go
// to the store's memory; only SaveAllData, DeleteSlot and PrefsSave flush it. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "QvTools/LocalData/LocalDateTime.h"
#include "QvTools/Common/DataStructure/OrderedMap.h"

namespace QvTool {

class _LocalData;

struct LocalTools {
    static constexpr const char* SlotKey = "QvLocalSlotKey";
    static constexpr const char* TimeKey = "QvLocalTimeKey";
    static constexpr const char* DescKey = "QvLocalDescKey";

    /// Every record's SaveData (a record class's own first), the slot's time stamp, then a flush.
    /// A record created by a record's save is written from the next SaveAllData on. False when
    /// the flush failed (after the store's error line): the changes stay pending, so a caller that
    /// keeps its request for a save (GameManager.NeedSave) gets them written at its next chance.
    static bool SaveAllData();

    static int CurSlotIndex();
    /// A different slot is stored under "QvLocalSlotKey" (not flushed) and every record reloads
    /// from it, raising its change events; the current slot again does nothing.
    static void SetCurSlotIndex(int index);
    static void SetSlot(int index) { SetCurSlotIndex(index); }
    /// The current slot's save time; tick 0 when it has none.
    static LocalDateTime CurSlotTime();
    static void SetCurSlotTime(LocalDateTime time) { SaveLastTime(time); }
    /// The local time now, cut to whole seconds.
    static LocalDateTime NowTime();

    /// Every record reloads from the current slot (the stored text or its defaults).
    static void LoadAllData();
    /// Every record to its defaults, written to the current slot (not flushed).
    static void ClearAllData();
    /// Every record created in this run, in order of creation.
    static const std::vector<_LocalData*>& GetAllData();
    /// Removes every record's entry and the time of `slot`, then flushes; records in memory keep
    /// their values, even for the current slot.
    static void DeleteSlot(int slot);

    /// "" for slot 0, else "_" and the slot ("_2", "_-1").
    static std::string GetSlotKey(int index);
    static std::string GetKey(const std::string& className, int slot);
    static std::string GetCurrentLocalKey(const std::string& className);

    /// The store under the record key of the current slot.
    static bool HasKey(const std::string& className);
    static std::string GetString(const std::string& className, const std::string& defaultValue);
    /// Stores `value` and stamps the current slot's save time.
    static void SetLocalData(const std::string& className, const std::string& value);
    /// Removes the entry when present, then writes the time table.
    static void DeleteLocalData(const std::string& className);

    /// The store itself, keys as given.
    static std::string PrefsGetString(const std::string& key, const std::string& defaultValue);
    static void PrefsSetString(const std::string& key, const std::string& value);
    static void PrefsSave();

    /// Stamps the current slot with NowTime unless it already holds that very second.
    static void SaveLastTime();
    /// Sets the current slot's time to `dt` as given, then writes the table.
    static void SaveLastTime(LocalDateTime dt);
    /// Writes the table text under "QvLocalTimeKey".
    static void SaveTime();
    /// The table text.
    static std::string GetAllLastTime();
    /// Reads the table back from the store.
    static void ReloadTime();
    /// The table of a table text. A piece whose slot is no int, that has no tick count, or whose
    /// tick count is no int64 in the date-time range is skipped; a later piece of a slot replaces
    /// the time and keeps the place.
    static OrderedMap<int, LocalDateTime> ParseSlotTime(const std::string& text);
    /// The same splitting, keeping each piece's second part as text.
    static OrderedMap<int, std::string> ParseSlot(const std::string& text);
    /// The save-time table itself (for the export tools).
    static OrderedMap<int, LocalDateTime>& dictLastTime();

    /// Appends a record; each record calls it once, when it is created.
    static void AddLocalData(_LocalData* data);

    /// The export folder and its log switches (the export tools use them).
    static inline std::string mLocalPah;
    static inline bool _IsLogLocalSpace1 = true;
    static inline bool _IsLogLocalSpace2 = true;

#if RULO_SAVE_TOOLS
    // SECTION save export folder ----------------------------------------------------------------
    // Developer tools (never the game) copy every slot of the save-time table to binary files and
    // back: the index "LocalSpaceInfo.sav" (a _LocalDataMainLocalSpaceInfo: slot times and record
    // keys) and one file per record and slot, named by its preference key plus ".sav", holding
    // the stored save text. Main thread only; the files are written and read synchronously.
    // Built with the other save tools only where RULO_SAVE_TOOLS is on (not in release builds).

    static constexpr const char* _FileFormatName = ".sav";
    /// The export folder, ending in "/": on first read, when none was set, the data folder
    /// followed by "/LocalData/", kept for the run.
    static std::string SaveLocalPath();
    static void SetSaveLocalPath(const std::string& path) { mLocalPah = path; }
    /// SaveLocalPath() + "LocalSpaceInfo.sav".
    static std::string _MainLocalSpaceFileName();

    /// Writes the record files of every slot of the save-time table (the folder is made when
    /// missing), then the index. Not forced, a slot's files are written only when the index holds
    /// an older time for it (an unreadable index counts as empty, after an error line). No records:
    /// one info line, nothing written. A file that cannot be written ends the export with an
    /// exception line.
    static void SaveToLocalSpace(bool forceSave);
    /// Stores the record files of every slot of the index in the preference store, unforced only
    /// for slots whose index time is newer than the save-time table's; each imported slot takes
    /// the index time. When any slot was imported: the table is written, the store flushed and
    /// every record reloads. No folder or index: one info line. An unreadable index, a class name
    /// that IsSafeClassName refuses, a tick count out of range or an unreadable record file gives
    /// an error line and is skipped.
    static void LoadFromLocalSpace(bool forceLoad);
    /// Whether a class name read from an index may become a file name and a key: not empty, only
    /// ASCII letters, digits and "_ . + `", no "..".
    static bool IsSafeClassName(std::string_view name);
    /// `time` with each "yy", "MM", "dd", "hh" (12-hour clock, 12 for 0), "mm" and "ss" replaced
    /// by two digits; other characters kept ("MMdd-hh:mm:ss" gives "0101-12:00:00" for noon).
    static std::string FormatTime(LocalDateTime time, std::string_view format);
    // END SECTION save export folder ------------------------------------------------------------
#endif

    /// Forgets every record and this state (tests): the next use sets up again from the store.
    static void Reset();

private:
    static void SetUp();

    static inline bool s_ready = false;
    static inline std::vector<_LocalData*> listDatas;
    static inline int mSlotIndex = 0;
    static inline OrderedMap<int, LocalDateTime> s_lastTime;
};

}  // namespace QvTool
