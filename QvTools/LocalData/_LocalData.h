#pragma once
// _LocalData: the base of every save record. A record is a flat map of key texts to value texts,
// stored as one save text (SaveTextWriter) under its preference key for the current slot
// (LocalTools::GetCurrentLocalKey). Records derive from LocalData<T, U>; see there.
//
// One record object exists per record class for the whole run, registered by the class's full
// name (the record class's `static constexpr std::string_view fullName`). Values change in memory
// only; SaveData, ClearData and LocalTools::SaveAllData write them. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QvTools/Common/DataStructure/OrderedMap.h"
#include "QvTools/Tools/Load/JsonNode.h"

namespace QvTool {

class _LocalData {
public:
    virtual ~_LocalData() = default;
    _LocalData(const _LocalData&) = delete;
    _LocalData& operator=(const _LocalData&) = delete;

    /// Key to value, in the order keys were first added; once loaded, every key of the record's
    /// enum in value order. Keys are never removed.
    OrderedMap<std::string, std::string> dictData;
    /// The last text this record loaded or wrote; "" at first.
    std::string LastJsonText;

    /// The record class's full name ("Rulo.PlayerData"), the base of its preference keys.
    virtual std::string MainKey() const = 0;
    /// Takes the values from `jsonText`; see LocalData<T, U>.
    virtual void LoadData(const std::string& jsonText) = 0;
    /// Every key to its default.
    virtual void CreateDefaultData() = 0;
    /// The names of the record's keys, in value order.
    virtual std::vector<std::string> GetKeys() const = 0;
    /// Writes the save text under the current slot's key (in memory until the store saves) and
    /// returns it. A record class that caches compound values writes them into their keys first.
    virtual std::string SaveData();
    /// A hook for record classes; the base SaveData does not call it.
    virtual void OnSaveData() {}
    /// Every key to its default, then written like SaveData (not flushed).
    virtual void ClearData();
    /// LoadData(jsonText), for tools.
    virtual void ExternalLoad(const std::string& jsonText) { LoadData(jsonText); }
    /// The save text of the current values; writes nothing.
    virtual std::string GetSaveString() const;
    /// The default value of a key name; "" for a name that is no key.
    virtual std::string GetDefaultValue(const std::string& key) = 0;
    virtual std::string GetPath() const { return ""; }
    /// Called at the start of every load (from the store, from a text, or of the defaults), so a
    /// record class drops whatever it caches of its values.
    virtual void OnReload() {}

    OrderedMap<std::string, std::string>& GetDict() { return dictData; }
    /// By key text: adds or replaces a value, without the change event.
    void SetData(const std::string& key, const std::string& value);
    /// The value of a key; "" for a key the record does not hold.
    std::string GetData(const std::string& key) const;
    /// The value as an int: "" gives 0; a text that is no int logs "Parse error ! <text>" and gives 0.
    int GetInt(const std::string& key) const;
    /// The same for a float.
    float GetFloat(const std::string& key) const;
    /// Removes this record's entry of the current slot from the store; the values stay in memory.
    void DeleteData();
    /// (Re)loads from the store under the current slot: the stored text, or the defaults when
    /// there is none or it is "". An entry stored as a number, which no record writes, also gives
    /// the defaults, with an error line and the number kept as for a text that is no JSON object.
    void LoadData();

    /// The record of class T, created, loaded and registered (also in LocalTools) on first request.
    template <class T>
    static T& GetLocalData();
    /// The record registered under `fullName`; nullptr when none was created yet.
    static _LocalData* FindLocalData(std::string_view fullName);

    /// Forgets every record (LocalTools::Reset, for tests); records handed out before must not be
    /// used afterwards.
    static void ResetAll();
    /// Changes with every ResetAll, so that cached record pointers know to look again.
    static std::uint64_t Generation() { return s_generation; }

protected:
    _LocalData() = default;

    /// The object of a stored save text. When the text is not a JSON object: an error line, the
    /// text copied to "<key>.corrupt" in the data folder (or, when that name holds another copy,
    /// "<key>.corrupt-2", "-3", ...: no copy is ever overwritten), and nothing, so the defaults
    /// are used.
    std::optional<JsonNode> ReadSaveText(const std::string& jsonText) const;

private:
    static void Adopt(std::unique_ptr<_LocalData> record);

    static inline OrderedMap<std::string, std::unique_ptr<_LocalData>> dictLocal;
    static inline std::uint64_t s_generation = 0;
};

template <class T>
T& _LocalData::GetLocalData() {
    if (_LocalData* found = FindLocalData(T::fullName)) return static_cast<T&>(*found);
    auto record = std::make_unique<T>();
    T& created = *record;
    Adopt(std::move(record));
    return created;
}

}  // namespace QvTool
