/*
 * Keeps save records as PlayerPrefs texts under class name plus slot suffix, with one current slot
 * and a table of save times per slot. State is set up on first use through SetUp, and the record
 * list, slot index and time table are shared by all the methods here. Writes go to PlayerPrefs at
 * once but are flushed just by the methods that call Save. With RULO_SAVE_TOOLS on, slots are also
 * exported to and imported from a folder, where an index file holds class names and slot times
 * that decide which side is newer.
 */
#include "QvTools/LocalData/LocalTools.h"

#include <string_view>

#include "Engine/Prefs/PlayerPrefs.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"
#include "QvTools/LocalData/_LocalData.h"

#if RULO_SAVE_TOOLS
#include "Engine/Core/Debug.h"
#include "Engine/Platform/Application.h"
#include "Engine/Prefs/LogText.h"
#include "QvTools/Tools/Load/_LocalDataMainLocalSpaceInfo.h"
#include "QvTools/Tools/Utility/QvTools.h"
#endif

namespace QvTool {

namespace {

// The views point into text, which must outlive them. Empty pieces are kept: "1:5," split at the
// comma gives "1:5" and "".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Calls `add(slot, second part)` for every piece with a slot number and a second part.
template <class Add>
void ForEachPiece(const std::string& text, Add add) {
    // Parts after the second are ignored, so "3:100:x" yields slot 3 with "100".
    if (text.empty()) return;
    for (std::string_view piece : Split(text, ',')) {
        const std::vector<std::string_view> parts = Split(piece, ':');
        if (parts.size() < 2) continue;
        if (auto slot = InvariantNumber::ParseInt32(parts[0])) add(*slot, parts[1]);
    }
}

}  // namespace

void LocalTools::SetUp() {
    if (s_ready) return;
    // Set before the rest because ReloadTime calls SetUp again; with the flag still false that
    // would recurse without end.
    s_ready = true;
    listDatas.clear();
    s_lastTime.clear();
    _IsLogLocalSpace1 = true;
    _IsLogLocalSpace2 = true;
    mSlotIndex = Engine::PlayerPrefs::GetInt(SlotKey, 0);
    ReloadTime();
}

// Clearing s_ready makes the next call read the slot index and time table from PlayerPrefs again.
// The cached export folder is dropped too.
void LocalTools::Reset() {
    _LocalData::ResetAll();
    s_ready = false;
    listDatas.clear();
    s_lastTime.clear();
    mSlotIndex = 0;
    mLocalPah.clear();
}

// Stamps the current slot even when no record changed, then flushes; the result is that of the
// flush.
bool LocalTools::SaveAllData() {
    SetUp();
    // A copy: a record's save may create another record, which appends to the list.
    const std::vector<_LocalData*> records = listDatas;
    for (_LocalData* data : records) data->SaveData();
    SaveLastTime();
    return Engine::PlayerPrefs::Save();
}

int LocalTools::CurSlotIndex() {
    SetUp();
    return mSlotIndex;
}

void LocalTools::SetCurSlotIndex(int index) {
    SetUp();
    if (index == mSlotIndex) return;
    // The index changes before the reload because keys are built from it. Records of the slot
    // being left are not saved here, so a caller who wants to keep their changes runs SaveAllData
    // first.
    mSlotIndex = index;
    Engine::PlayerPrefs::SetInt(SlotKey, index);
    LoadAllData();
}

LocalDateTime LocalTools::CurSlotTime() {
    SetUp();
    const LocalDateTime* time = s_lastTime.TryGet(mSlotIndex);
    // A slot without a stamp reads as tick 0, which is earlier than any real save time.
    return time ? *time : LocalDateTime{};
}

LocalDateTime LocalTools::NowTime() { return LocalDateTime::Now().WholeSeconds(); }

void LocalTools::LoadAllData() {
    SetUp();
    // A copy: a record's load may create another record, which appends to the list.
    const std::vector<_LocalData*> records = listDatas;
    for (_LocalData* data : records) data->LoadData();
}

void LocalTools::ClearAllData() {
    SetUp();
    const std::vector<_LocalData*> records = listDatas;
    for (_LocalData* data : records) data->ClearData();
}

// Gives the live list, which grows when a record registers. Copy it before calling anything that
// may create records.
const std::vector<_LocalData*>& LocalTools::GetAllData() {
    SetUp();
    return listDatas;
}

void LocalTools::DeleteSlot(int slot) {
    SetUp();
    const int current = mSlotIndex;
    // DeleteLocalData builds its key from the current slot, so the index is switched for the loop
    // and put back after it. No record is reloaded, not even when the deleted slot is the current
    // one.
    mSlotIndex = slot;
    for (_LocalData* data : listDatas) DeleteLocalData(data->MainKey());
    s_lastTime.erase(slot);
    mSlotIndex = current;
    // The deletions above already wrote the table, but with this slot still in it; this write
    // stores it without the entry.
    SaveTime();
    Engine::PlayerPrefs::Save();
}

// Slot 0 has no suffix: "Rulo.PlayerData" is its key, while slot 3 uses "Rulo.PlayerData_3".
std::string LocalTools::GetSlotKey(int index) {
    std::string key;
    if (index != 0) key.append("_").append(std::to_string(index));
    return key;
}

std::string LocalTools::GetKey(const std::string& className, int slot) { return className + GetSlotKey(slot); }

std::string LocalTools::GetCurrentLocalKey(const std::string& className) {
    SetUp();
    return GetKey(className, mSlotIndex);
}

bool LocalTools::HasKey(const std::string& className) {
    return Engine::PlayerPrefs::HasKey(GetCurrentLocalKey(className));
}

std::string LocalTools::GetString(const std::string& className, const std::string& defaultValue) {
    return Engine::PlayerPrefs::GetString(GetCurrentLocalKey(className), defaultValue);
}

void LocalTools::SetLocalData(const std::string& className, const std::string& value) {
    Engine::PlayerPrefs::SetString(GetCurrentLocalKey(className), value);
    SaveLastTime();
}

// Rewrites the time table as it stands, without giving the slot a new stamp.
void LocalTools::DeleteLocalData(const std::string& className) {
    const std::string key = GetCurrentLocalKey(className);
    if (Engine::PlayerPrefs::HasKey(key)) Engine::PlayerPrefs::DeleteKey(key);
    SaveTime();
}

std::string LocalTools::PrefsGetString(const std::string& key, const std::string& defaultValue) {
    return Engine::PlayerPrefs::GetString(key, defaultValue);
}

// Takes the full key, adds no slot suffix and stamps no time. The import relies on this to write
// slots other than the current one.
void LocalTools::PrefsSetString(const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::SetString(key, value);
}

void LocalTools::PrefsSave() { Engine::PlayerPrefs::Save(); }

void LocalTools::SaveLastTime() {
    SetUp();
    const LocalDateTime now = NowTime();
    const LocalDateTime* stamped = s_lastTime.TryGet(mSlotIndex);
    // Times are cut to whole seconds, so many record writes within one second rewrite the table
    // once.
    if (stamped && *stamped == now) return;
    SaveLastTime(now);
}

void LocalTools::SaveLastTime(LocalDateTime dt) {
    SetUp();
    s_lastTime.insert_or_assign(mSlotIndex, dt);
    SaveTime();
}

void LocalTools::SaveTime() { Engine::PlayerPrefs::SetString(TimeKey, GetAllLastTime()); }

// Joins the table as slot:ticks pairs, for example "0:638397072000000000,2:638397936000000000".
// ParseSlotTime reads this form back.
std::string LocalTools::GetAllLastTime() {
    SetUp();
    std::string text;
    for (const auto& [slot, time] : s_lastTime) {
        if (!text.empty()) text += ',';
        text += std::to_string(slot) + ':' + std::to_string(time.ticks);
    }
    return text;
}

void LocalTools::ReloadTime() {
    SetUp();
    s_lastTime = ParseSlotTime(Engine::PlayerPrefs::GetString(TimeKey, ""));
}

// Entries with a bad or out-of-range time are left out, so they also vanish from the stored text
// at the next SaveTime. For a repeated slot the last entry wins.
OrderedMap<int, LocalDateTime> LocalTools::ParseSlotTime(const std::string& text) {
    OrderedMap<int, LocalDateTime> table;
    ForEachPiece(text, [&](int slot, std::string_view ticksText) {
        const auto ticks = InvariantNumber::ParseInt64(ticksText);
        if (ticks && *ticks >= 0 && *ticks <= LocalDateTime::kMaxTicks) table.insert_or_assign(slot, LocalDateTime{*ticks});
    });
    return table;
}

OrderedMap<int, std::string> LocalTools::ParseSlot(const std::string& text) {
    OrderedMap<int, std::string> table;
    ForEachPiece(text, [&](int slot, std::string_view second) { table.insert_or_assign(slot, std::string(second)); });
    return table;
}

// Changes made through this reference reach PlayerPrefs at the next SaveTime.
OrderedMap<int, LocalDateTime>& LocalTools::dictLastTime() {
    SetUp();
    return s_lastTime;
}

void LocalTools::AddLocalData(_LocalData* data) {
    // Must come before the append: the first SetUp clears listDatas and would drop a record added
    // earlier.
    SetUp();
    listDatas.push_back(data);
}

#if RULO_SAVE_TOOLS
// SECTION save export folder --------------------------------------------------------------------

namespace {

std::string TimeText(LocalDateTime time) { return LocalTools::FormatTime(time, "MMdd-hh:mm:ss"); }

bool InTickRange(std::int64_t ticks) { return ticks >= 0 && ticks <= LocalDateTime::kMaxTicks; }

std::string RecordFilePath(const std::string& className, int slot) {
    return LocalTools::SaveLocalPath() + LocalTools::GetKey(className, slot) + LocalTools::_FileFormatName;
}

// Reads the given slot's key, whichever slot is current. A class with no stored text there gets a
// file holding an empty text.
void WriteRecordFile(const std::string& className, int slot) {
    const std::string text = Engine::PlayerPrefs::GetString(LocalTools::GetKey(className, slot), "");
    QvTools::BinarySaveTo(text, RecordFilePath(className, slot));
}

void WriteIndex(const std::vector<std::string>& keys) {
    _LocalDataMainLocalSpaceInfo info;
    info.classNames = keys;
    for (const auto& [slot, time] : LocalTools::dictLastTime()) info.dictTick.emplace_back(slot, time.ticks);
    QvTools::BinarySaveTo(info, LocalTools::_MainLocalSpaceFileName());
}

// The index as it stands; empty when there is none or it cannot be read, so every slot is written.
_LocalDataMainLocalSpaceInfo ReadIndexForExport() {
    try {
        return QvTools::BinaryReadOf<_LocalDataMainLocalSpaceInfo>(LocalTools::_MainLocalSpaceFileName());
    } catch (const std::exception& e) {
        Engine::Debug::LogError("LocalData - the export index cannot be read, every slot is written: " +
                                Engine::LogText::Cut(e.what()));
        return {};
    }
}

// A slot that the index lacks, or holds with an out-of-range time, counts as tick 0, so any real
// game time is newer and the slot is exported.
LocalDateTime IndexTime(const _LocalDataMainLocalSpaceInfo& info, int slot) {
    for (const auto& [indexSlot, ticks] : info.dictTick) {
        if (indexSlot == slot) return InTickRange(ticks) ? LocalDateTime{ticks} : LocalDateTime{};
    }
    return {};
}

void ExportForced(const std::vector<std::string>& keys) {
    for (const auto& [slot, time] : LocalTools::dictLastTime()) {
        for (const std::string& key : keys) {
            WriteRecordFile(key, slot);
            if (LocalTools::_IsLogLocalSpace2)
                Engine::Debug::Log("LocalData 强制保存 slot " + std::to_string(slot) + " game time: " + TimeText(time));
        }
    }
    WriteIndex(keys);
}

void ExportChanged(const std::vector<std::string>& keys) {
    const _LocalDataMainLocalSpaceInfo info = ReadIndexForExport();
    for (const auto& [slot, time] : LocalTools::dictLastTime()) {
        const LocalDateTime fileTime = IndexTime(info, slot);
        // Strictly older: with file time 100 and game time 200 the slot is written, with 200 on
        // both sides it is skipped.
        if (fileTime < time) {
            for (const std::string& key : keys) WriteRecordFile(key, slot);
            if (LocalTools::_IsLogLocalSpace2)
                Engine::Debug::Log("LocalData 保存 slot " + std::to_string(slot) + "  game time: " + TimeText(time) +
                                   " 覆盖本地存档 " + TimeText(fileTime) + " ");
        } else if (LocalTools::_IsLogLocalSpace1) {
            Engine::Debug::Log("LocalData - No Save - Slot " + std::to_string(slot) + " 检测到 本地存档 " +
                               TimeText(fileTime) + " 不比当前游戏存档 " + TimeText(time) + "  老 ");
        }
    }
    // Written after the record files. If one of those throws, the old index with its older times
    // remains, and the next export tries the slot again.
    WriteIndex(keys);
    if (LocalTools::_IsLogLocalSpace2)
        Engine::Debug::Log("LocalData - 保存完毕，存最终信息 " + LocalTools::_MainLocalSpaceFileName());
}

void ImportRecordFile(const std::string& className, int slot) {
    const std::string path = RecordFilePath(className, slot);
    if (!QvTools::HasFile(path)) {
        if (LocalTools::_IsLogLocalSpace2) Engine::Debug::Log("LocalData - Load To Cur 不存在的文件但是也执行了加载程序 " + path);
        return;
    }
    try {
        // The file is read before the store happens, so when reading throws, the previous text
        // under the key stays. The other files are still imported.
        LocalTools::PrefsSetString(LocalTools::GetKey(className, slot), QvTools::BinaryReadOf<std::string>(path));
    } catch (const std::exception& e) {
        Engine::Debug::LogError("LocalData - Load To Cur the record file cannot be read: " + Engine::LogText::Cut(e.what()));
        return;
    }
    if (LocalTools::_IsLogLocalSpace2) Engine::Debug::Log("LocalData - Load To Cur 成功的加载了文件 " + path);
}

// The index's class names that may become paths and keys; the others are logged.
std::vector<std::string> SafeClassNames(const std::vector<std::string>& names) {
    // The names come from a file and end up in paths as well as keys. A rejected name is dropped
    // for every slot, while the others still load.
    std::vector<std::string> safe;
    for (const std::string& name : names) {
        if (LocalTools::IsSafeClassName(name))
            safe.push_back(name);
        else
            Engine::Debug::LogError("LocalData - Load To Cur skipped a class name that is no type name: " +
                                    Engine::LogText::Quote(name, '"'));
    }
    return safe;
}

}  // namespace

std::string LocalTools::SaveLocalPath() {
    // Cached until Reset. The closing slash is needed because file names are appended directly.
    if (mLocalPah.empty()) mLocalPah = Engine::Application::persistentDataPath() + "/LocalData/";
    return mLocalPah;
}

std::string LocalTools::_MainLocalSpaceFileName() { return SaveLocalPath() + "LocalSpaceInfo" + _FileFormatName; }

void LocalTools::SaveToLocalSpace(bool forceSave) {
    SetUp();
    if (listDatas.empty()) {
        Engine::Debug::Log("游戏中没有存档可以保存");
        return;
    }
    // Covers just the classes whose records are registered now; the index will list the same set.
    std::vector<std::string> keys;
    for (const _LocalData* data : listDatas) keys.push_back(data->MainKey());
    try {
        QvTools::CreateDir(SaveLocalPath());
        if (forceSave)
            ExportForced(keys);
        else
            ExportChanged(keys);
    } catch (const std::exception& e) {
        // A failed export ends here with a log entry and does not reach the caller.
        Engine::Debug::LogException(e);
    }
}

void LocalTools::LoadFromLocalSpace(bool forceLoad) {
    SetUp();
    const std::string indexPath = _MainLocalSpaceFileName();
    if (!QvTools::HasDir(SaveLocalPath()) || !QvTools::HasFile(indexPath)) {
        if (_IsLogLocalSpace1) Engine::Debug::Log("Local Data - Load To Cur当前游戏没有本地存档");
        return;
    }
    _LocalDataMainLocalSpaceInfo info;
    try {
        info = QvTools::BinaryReadOf<_LocalDataMainLocalSpaceInfo>(indexPath);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Local Data - Load To Cur the export index cannot be read: " + Engine::LogText::Cut(e.what()));
        return;
    }
    const std::vector<std::string> names = SafeClassNames(info.classNames);
    bool imported = false;
    for (const auto& [slot, ticks] : info.dictTick) {
        if (!InTickRange(ticks)) {
            Engine::Debug::LogError("Local Data - Load To Cur skipped slot " + std::to_string(slot) +
                                    ": its time " + std::to_string(ticks) + " is out of range");
            continue;
        }
        const LocalDateTime fileTime{ticks};
        const LocalDateTime* stamped = s_lastTime.TryGet(slot);
        const LocalDateTime gameTime = stamped ? *stamped : LocalDateTime{};
        // A slot unknown to the game counts as tick 0 and is therefore imported. On equal times
        // the game's own texts are kept unless forceLoad is set.
        if (!forceLoad && gameTime >= fileTime) {
            if (_IsLogLocalSpace1)
                Engine::Debug::Log("Local Data - Load To Cur 无需加载，因为当前游戏存档更新  " + TimeText(gameTime) +
                                   " 本地存档时间为 " + TimeText(fileTime));
            continue;
        }
        for (const std::string& name : names) ImportRecordFile(name, slot);
        // Stamped with the file's time instead of the present one. After importing time 200 both
        // sides hold 200, so the next unforced import or export skips the slot.
        s_lastTime.insert_or_assign(slot, fileTime);
        imported = true;
        if (_IsLogLocalSpace2)
            Engine::Debug::Log("Local Data - Load To Cur 加载本地存档， 游戏存档时间为 " + TimeText(gameTime) +
                               " 本地存档时间为 " + TimeText(fileTime));
    }
    // With nothing imported there is no reload, so unsaved values in the records are left alone.
    if (!imported) return;
    SaveTime();
    PrefsSave();
    const std::vector<_LocalData*> records = listDatas;
    for (_LocalData* data : records) data->LoadData();
    if (Engine::Application::isEditor() && !records.empty()) {
        std::string classes;
        for (const _LocalData* data : records) classes += (classes.empty() ? "" : ",") + data->MainKey();
        Engine::Debug::Log("重新Load 了" + classes +
                           "\n此函数的调用一般是由于编辑器一直开着LocalData Editor，如果不是，请检测代码！");
    }
}

bool LocalTools::IsSafeClassName(std::string_view name) {
    // Single dots are allowed for names such as "Rulo.PlayerData", so ".." has to be refused
    // separately. A slash is refused by the loop below, which keeps a name within one path part.
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '.' && c != '+' && c != '`') return false;
    }
    return true;
}

// Scans the format two characters at a time and replaces the known tokens with two digits.
// "hh:mm:ss" at 15:04:05 gives "03:04:05"; the hour has no morning or afternoon mark.
std::string LocalTools::FormatTime(LocalDateTime time, std::string_view format) {
    const LocalDateTime::Parts parts = time.ToParts();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = parts.hour % 12 == 0 ? 12 : parts.hour % 12;
    std::string text;
    for (std::size_t i = 0; i < format.size();) {
        const std::string_view token = format.substr(i, 2);
        int value = -1;
        if (token == "yy") value = parts.year % 100;
        else if (token == "MM") value = parts.month;
        else if (token == "dd") value = parts.day;
        else if (token == "hh") value = hour12;
        else if (token == "mm") value = parts.minute;
        else if (token == "ss") value = parts.second;
        // No token starts here, so one character is copied and the scan moves by one; this also
        // handles a single character left at the end.
        if (value < 0) {
            text += format[i++];
            continue;
        }
        text += static_cast<char>('0' + value / 10);
        text += static_cast<char>('0' + value % 10);
        i += 2;
    }
    return text;
}

// END SECTION save export folder ----------------------------------------------------------------
#endif

}  // namespace QvTool
