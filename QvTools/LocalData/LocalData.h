#pragma once
// LocalData<T, U>: the save record of class T, keyed by the names of the enum U (declared with
// ENGINE_ENUM_NAMES before the record class), every value a text.
//
//     enum class ED_Progress { LevelScore, TotalScore };
//     ENGINE_ENUM_NAMES(ED_Progress, LevelScore, TotalScore)
//     class Progress : public QvTool::LocalData<Progress, ED_Progress> {
//     public:
//         static constexpr std::string_view fullName = "Rulo.Progress";
//         using LocalData::GetDefaultValue;
//         std::string GetDefaultValue(ED_Progress key) override;
//     };
//
// T has a public default constructor and a `fullName`, its record's name in data and logs.
// Loading a text: every key of U, in value order, takes the text's entry of that name, or its
// default when the entry is missing or ""; entries of other names are dropped by the next save.
// Once `instance` has handed the record out, every SetData raises eventOnValue(key, value), also
// when the value did not change and for every key on a reload; the first load raises nothing.
// Main thread only; listeners run inside SetData.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Event.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"
#include "QvTools/LocalData/_LocalData.h"

namespace QvTool {

template <class T, class U>
class LocalData : public _LocalData {
    static_assert(Engine::EnumTraits<U>::hasNames, "the key enum needs ENGINE_ENUM_NAMES");

public:
    using DelOnValue = std::function<void(U, const std::string&)>;
    /// (key, value) after each SetData of a handed-out record; one event per record class.
    static inline Engine::Event<U, const std::string&> eventOnValue;

    /// Set once `instance` has handed the record out.
    bool isInit = false;

    /// The one record of class T, created and loaded (from the store, or its defaults) on first access.
    static T& instance() {
        if (!m_instance || m_generation != Generation()) {
            T& record = GetLocalData<T>();
            record.isInit = true;
            m_instance = &record;
            m_generation = Generation();
        }
        return *m_instance;
    }

    using _LocalData::GetData;
    using _LocalData::GetFloat;
    using _LocalData::GetInt;
    using _LocalData::LoadData;
    using _LocalData::SetData;

    std::string GetData(U eKey) const { return GetData(Name(eKey)); }
    int GetInt(U eKey) const { return GetInt(Name(eKey)); }
    float GetFloat(U eKey) const { return GetFloat(Name(eKey)); }

    /// Stores the value, then raises eventOnValue once the record was handed out.
    virtual void SetData(U key, const std::string& value) {
        SetData(Name(key), value);
        if (isInit) eventOnValue.Invoke(key, value);
    }
    /// Stores GetInt + value; the sum is clamped to the int range instead of wrapping.
    virtual void AddInt(U eKey, int value) {
        const std::int64_t sum = static_cast<std::int64_t>(GetInt(eKey)) + value;
        const std::int64_t clamped = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max());
        SetData(eKey, std::to_string(clamped));
    }
    /// Stores GetFloat + value, as the float's shortest text.
    virtual void AddFloat(U eKey, float value) { SetData(eKey, InvariantNumber::FormatFloat(GetFloat(eKey) + value)); }
    /// A key's default; "" unless the record class overrides it (calling this for keys it leaves).
    virtual std::string GetDefaultValue(U) { return ""; }
    std::string GetDefaultValue(const std::string& key) override {
        const auto value = Engine::EnumFromName<U>(key);
        return value ? GetDefaultValue(*value) : std::string();
    }

    std::vector<std::string> GetKeys() const override {
        std::vector<std::string> keys;
        for (const auto& entry : Engine::EnumTraits<U>::entries) keys.emplace_back(entry.second);
        return keys;
    }

    /// eventOnValue for every key in value order with its current value; nothing without listeners.
    void RefreshEvent() {
        if (eventOnValue.empty()) return;
        for (const auto& entry : Engine::EnumTraits<U>::entries) eventOnValue.Invoke(entry.first, GetData(entry.first));
    }
    /// The same, calling `callback` instead; nothing for an empty callback.
    void RefreshEvent(const DelOnValue& callback) {
        if (!callback) return;
        for (const auto& entry : Engine::EnumTraits<U>::entries) callback(entry.first, GetData(entry.first));
    }

    std::string MainKey() const override { return std::string(T::fullName); }

    /// An empty text logs an error and changes nothing; a text that is not a JSON object gives the
    /// defaults (see _LocalData::ReadSaveText).
    void LoadData(const std::string& jsonText) override {
        if (jsonText.empty()) {
            Engine::Debug::LogError("LocalData Load Failed ， 传入的jsonText 为空");
            return;
        }
        OnReload();
        LastJsonText = jsonText;
        const std::optional<JsonNode> root = ReadSaveText(jsonText);
        for (const auto& [key, name] : Engine::EnumTraits<U>::entries) {
            const JsonNode* entry = root ? root->Find(name) : nullptr;
            if (entry && !entry->text.empty()) SetData(key, entry->text);
            else SetData(key, GetDefaultValue(key));
        }
    }

    void CreateDefaultData() override {
        OnReload();
        for (const auto& entry : Engine::EnumTraits<U>::entries) SetData(entry.first, GetDefaultValue(entry.first));
    }

protected:
    LocalData() = default;

private:
    static std::string Name(U key) { return std::string(Engine::EnumName(key)); }

    static inline T* m_instance = nullptr;
    static inline std::uint64_t m_generation = 0;
};

}  // namespace QvTool
