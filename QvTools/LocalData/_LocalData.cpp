#include "QvTools/LocalData/_LocalData.h"

#include <filesystem>
#include <fstream>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Application.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"
#include "QvTools/LocalData/LocalTools.h"
#include "QvTools/LocalData/SaveTextWriter.h"
#include "QvTools/Tools/Load/LenientJsonReader.h"

namespace QvTool {

namespace {

// Keeps an unreadable save text before the next save overwrites it; false when it cannot be written.
bool CopyAside(const std::string& key, const std::string& text, std::string& path) {
    path = (std::filesystem::path(Engine::Application::persistentDataPath()) / (key + ".corrupt")).string();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(file);
}

}  // namespace

std::string _LocalData::SaveData() {
    LastJsonText = GetSaveString();
    LocalTools::SetLocalData(MainKey(), LastJsonText);
    return LastJsonText;
}

void _LocalData::ClearData() {
    CreateDefaultData();
    LastJsonText = GetSaveString();
    LocalTools::SetLocalData(MainKey(), LastJsonText);
}

std::string _LocalData::GetSaveString() const { return SaveTextWriter::ConvertDictToJson(dictData); }

void _LocalData::SetData(const std::string& key, const std::string& value) { dictData.insert_or_assign(key, value); }

std::string _LocalData::GetData(const std::string& key) const {
    const std::string* value = dictData.TryGet(key);
    return value ? *value : std::string();
}

int _LocalData::GetInt(const std::string& key) const {
    const std::string text = GetData(key);
    if (text.empty()) return 0;
    if (auto value = InvariantNumber::ParseInt32(text)) return *value;
    Engine::Debug::LogError("Parse error ! " + text);
    return 0;
}

float _LocalData::GetFloat(const std::string& key) const {
    const std::string text = GetData(key);
    if (text.empty()) return 0.0f;
    if (auto value = InvariantNumber::ParseFloat(text)) return *value;
    Engine::Debug::LogError("Parse error ! " + text);
    return 0.0f;
}

void _LocalData::DeleteData() { LocalTools::DeleteLocalData(MainKey()); }

void _LocalData::LoadData() {
    const std::string key = MainKey();
    if (LocalTools::HasKey(key)) {
        LastJsonText = LocalTools::GetString(key, "");
        if (!LastJsonText.empty()) {
            LoadData(LastJsonText);
            return;
        }
    }
    CreateDefaultData();
}

_LocalData* _LocalData::FindLocalData(std::string_view fullName) {
    const std::unique_ptr<_LocalData>* found = dictLocal.TryGet(std::string(fullName));
    return found ? found->get() : nullptr;
}

void _LocalData::ResetAll() {
    dictLocal.clear();
    ++s_generation;
}

std::optional<JsonNode> _LocalData::ReadSaveText(const std::string& jsonText) const {
    std::string error;
    std::optional<JsonNode> root = LenientJsonReader::Parse(jsonText, error);
    if (root && root->IsObject()) return root;
    if (root) error = "the text is not an object";
    const std::string key = LocalTools::GetCurrentLocalKey(MainKey());
    std::string path;
    const bool kept = CopyAside(key, jsonText, path);
    Engine::Debug::LogError("LocalData Load Failed, " + key + " is not a JSON object (" + error +
                            "); its defaults are used and the text is " +
                            (kept ? "kept in " + path : "lost: " + path + " cannot be written"));
    return std::nullopt;
}

void _LocalData::Adopt(std::unique_ptr<_LocalData> record) {
    _LocalData& created = *record;
    const std::string key = created.MainKey();
    created.LoadData();
    dictLocal.insert_or_assign(key, std::move(record));
    LocalTools::AddLocalData(&created);
}

}  // namespace QvTool
