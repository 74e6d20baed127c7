#include "QvTools/LocalData/_LocalData.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Application.h"
#include "Engine/Prefs/LogText.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"
#include "QvTools/LocalData/LocalTools.h"
#include "QvTools/LocalData/SaveTextWriter.h"
#include "QvTools/Tools/Load/LenientJsonReader.h"

namespace QvTool {

namespace {

bool HoldsExactly(const std::filesystem::path& path, const std::string& text) {
    std::error_code code;
    if (std::filesystem::file_size(path, code) != text.size() || code) return false;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == text;
}

// Keeps an unreadable stored text before the next save overwrites it: "<key>.corrupt" in the data
// folder, else the first free "<key>.corrupt-<n>" from 2 on, so that no copy is ever overwritten.
// A copy that already holds these very bytes is kept as the copy. False when none can be written.
bool CopyAside(const std::string& key, const std::string& text, std::string& path) {
    const std::filesystem::path folder(Engine::Application::persistentDataPath());
    for (int n = 1;; ++n) {
        path = (folder / (key + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n)))).string();
        // "x": made here or not at all, so a copy written meanwhile by anyone stays as it is.
        if (std::FILE* file = std::fopen(path.c_str(), "wbx")) {
            const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
            return std::fclose(file) == 0 && written;
        }
        if (errno != EEXIST) return false;
        if (HoldsExactly(path, text)) return true;
    }
}

// One error line for an unreadable stored entry of a record, whose text is copied aside.
void ReportUnreadable(const std::string& key, const std::string& stored, const std::string& what) {
    std::string path;
    const bool kept = CopyAside(key, stored, path);
    Engine::Debug::LogError("LocalData Load Failed, " + key + " " + what + "; its defaults are used and the text is " +
                            (kept ? "kept in " + path : "lost: " + path + " cannot be written"));
}

// The text of the number stored under the preference key `key` where a record keeps its save text;
// nothing when it holds a text. Reading an entry as another kind gives the default given, which
// tells the kinds apart.
std::optional<std::string> StoredNumber(const std::string& key) {
    using Engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(key) || PlayerPrefs::GetString(key, "?") != "?" || PlayerPrefs::GetString(key, "") != "")
        return std::nullopt;
    const int number = PlayerPrefs::GetInt(key, 0);
    if (number == PlayerPrefs::GetInt(key, 1)) return std::to_string(number);
    return InvariantNumber::FormatFloat(PlayerPrefs::GetFloat(key));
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
    Engine::Debug::LogError("Parse error ! " + Engine::LogText::Cut(text));
    return 0;
}

float _LocalData::GetFloat(const std::string& key) const {
    const std::string text = GetData(key);
    if (text.empty()) return 0.0f;
    if (auto value = InvariantNumber::ParseFloat(text)) return *value;
    Engine::Debug::LogError("Parse error ! " + Engine::LogText::Cut(text));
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
        const std::string storeKey = LocalTools::GetCurrentLocalKey(key);
        if (const std::optional<std::string> number = StoredNumber(storeKey))
            ReportUnreadable(storeKey, *number, "is no text but the number " + *number);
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
    ReportUnreadable(LocalTools::GetCurrentLocalKey(MainKey()), jsonText, "is not a JSON object (" + error + ")");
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
