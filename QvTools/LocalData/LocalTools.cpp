#include "QvTools/LocalData/LocalTools.h"

#include <string_view>

#include "Engine/Prefs/PlayerPrefs.h"
#include "QvTools/LocalData/InvariantNumber.h"
#include "QvTools/LocalData/_LocalData.h"

namespace QvTool {

namespace {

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
    s_ready = true;
    listDatas.clear();
    s_lastTime.clear();
    _IsLogLocalSpace1 = true;
    _IsLogLocalSpace2 = true;
    mSlotIndex = Engine::PlayerPrefs::GetInt(SlotKey, 0);
    ReloadTime();
}

void LocalTools::Reset() {
    _LocalData::ResetAll();
    s_ready = false;
    listDatas.clear();
    s_lastTime.clear();
    mSlotIndex = 0;
    mLocalPah.clear();
}

void LocalTools::SaveAllData() {
    SetUp();
    for (_LocalData* data : listDatas) data->SaveData();
    SaveLastTime();
    Engine::PlayerPrefs::Save();
}

int LocalTools::CurSlotIndex() {
    SetUp();
    return mSlotIndex;
}

void LocalTools::SetCurSlotIndex(int index) {
    SetUp();
    if (index == mSlotIndex) return;
    mSlotIndex = index;
    Engine::PlayerPrefs::SetInt(SlotKey, index);
    LoadAllData();
}

LocalDateTime LocalTools::CurSlotTime() {
    SetUp();
    const LocalDateTime* time = s_lastTime.TryGet(mSlotIndex);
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

const std::vector<_LocalData*>& LocalTools::GetAllData() {
    SetUp();
    return listDatas;
}

void LocalTools::DeleteSlot(int slot) {
    SetUp();
    const int current = mSlotIndex;
    mSlotIndex = slot;
    for (_LocalData* data : listDatas) DeleteLocalData(data->MainKey());
    s_lastTime.erase(slot);
    mSlotIndex = current;
    SaveTime();
    Engine::PlayerPrefs::Save();
}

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

void LocalTools::DeleteLocalData(const std::string& className) {
    const std::string key = GetCurrentLocalKey(className);
    if (Engine::PlayerPrefs::HasKey(key)) Engine::PlayerPrefs::DeleteKey(key);
    SaveTime();
}

std::string LocalTools::PrefsGetString(const std::string& key, const std::string& defaultValue) {
    return Engine::PlayerPrefs::GetString(key, defaultValue);
}

void LocalTools::PrefsSetString(const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::SetString(key, value);
}

void LocalTools::PrefsSave() { Engine::PlayerPrefs::Save(); }

void LocalTools::SaveLastTime() {
    SetUp();
    const LocalDateTime now = NowTime();
    const LocalDateTime* stamped = s_lastTime.TryGet(mSlotIndex);
    if (stamped && *stamped == now) return;
    SaveLastTime(now);
}

void LocalTools::SaveLastTime(LocalDateTime dt) {
    SetUp();
    s_lastTime.insert_or_assign(mSlotIndex, dt);
    SaveTime();
}

void LocalTools::SaveTime() { Engine::PlayerPrefs::SetString(TimeKey, GetAllLastTime()); }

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

OrderedMap<int, LocalDateTime>& LocalTools::dictLastTime() {
    SetUp();
    return s_lastTime;
}

void LocalTools::AddLocalData(_LocalData* data) {
    SetUp();
    listDatas.push_back(data);
}

}  // namespace QvTool
