/*
 * Keeps the static tables in one process-wide registry and turns a JSON text into a grid of text
 * cells with two indexes, id to row and title to column. GetJsonData looks a table up, fills it
 * through ReadData and passes it to Adopt. Number reads go through ParseCell to GetValue, which
 * resolves both indexes before touching the grid. RegistryLock guards the registry alone; the
 * tables carry no lock, so filling must end before other threads read.
 */
#include "QvTools/Excel/_StaticJson.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"
#include "QvTools/Tools/Load/LenientJsonReader.h"

namespace QvTool {

namespace {

OrderedMap<std::string, std::unique_ptr<_StaticJson>>& Registry() {
    static OrderedMap<std::string, std::unique_ptr<_StaticJson>> dictJson;
    return dictJson;
}

}  // namespace

std::mutex& _StaticJson::RegistryLock() {
    static std::mutex lock;
    return lock;
}

// Takes no lock itself: callers hold RegistryLock, and that mutex is not recursive, so Adopt would
// lock it twice if this did too.
_StaticJson* _StaticJson::Find(const std::string& fullName) {
    const std::unique_ptr<_StaticJson>* found = Registry().TryGet(fullName);
    return found ? found->get() : nullptr;
}

_StaticJson& _StaticJson::Adopt(std::unique_ptr<_StaticJson> table) {
    std::lock_guard lock(RegistryLock());
    const std::string name = table->FullName();
    // Two threads can both miss in GetJsonData and each fill a table of the same name. The first
    // one adopted wins and the later one is destroyed on return, so references already handed out
    // stay valid.
    if (_StaticJson* first = Find(name)) return *first;
    _StaticJson& adopted = *table;
    Registry().insert_or_assign(name, std::move(table));
    return adopted;
}

std::string _StaticJson::ShortName() const {
    const std::string full = FullName();
    const std::size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

int _StaticJson::GetIdxByKey(const std::string& keyName) const {
    const int* column = indexByKey.TryGet(keyName);
    return column ? *column : -1;
}

int _StaticJson::GetIdxByTemplateID(const std::string& id) const {
    const int* row = indexById.TryGet(id);
    return row ? *row : -1;
}

std::vector<std::string> _StaticJson::allID() const {
    std::vector<std::string> ids;
    ids.reserve(indexById.size());
    for (const auto& entry : indexById) ids.push_back(entry.first);
    return ids;
}

void _StaticJson::_AddKeys(const std::vector<std::string>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) indexByKey.insert_or_assign(keys[i], static_cast<int>(i));
}

bool _StaticJson::LoadResourceText(std::string& text) const {
    const std::filesystem::path base =
        std::filesystem::path(Engine::Resources::assetsFolder()) / "Resources" / "Json" / ToString();
    for (const char* suffix : {".json", ".txt"}) {
        // The suffix is appended to the string because replace_extension would take the name's own
        // last dot for an extension and turn Rulo.ScoreTable into Rulo.json.
        std::ifstream file(base.string() + suffix, std::ios::binary);
        if (!file) continue;
        std::ostringstream content;
        content << file.rdbuf();
        text = content.str();
        return true;
    }
    return false;
}

void _StaticJson::ReadData() {
    std::string text;
    if (!LoadResourceText(text)) {
        Engine::Debug::LogError("Json/" + ToString() + "   is null");
        return;
    }
    ReadData(text);
}

void _StaticJson::ReadData(const std::string& json) {
    // Parsing and both shape checks come before the first write to the table, so a rejected text
    // leaves grid and indexes untouched.
    std::string error;
    const std::optional<JsonNode> root = LenientJsonReader::Parse(json, error);
    if (!root) {
        Engine::Debug::LogError(ToString() + " table text is not JSON: " + error);
        return;
    }
    const JsonNode* first = root->IsObject() && !root->members.empty() ? &root->members.front().second : nullptr;
    if (!first || !first->IsObject()) {
        Engine::Debug::LogError(" obj or sub is null");
        return;
    }
    // The extra column holds the id, so two titles give three columns. Every entry gets a grid
    // row, even "-1", whose row stays blank: row index thus equals position in the text, and in
    // {"-1": ..., "7": ...} id 7 is row 1.
    const std::size_t columns = first->members.size() + 1;
    _DataArray.assign(root->members.size(), std::vector<Cell>(columns));
    indexByKey.clear();
    indexByKey.insert_or_assign("templateID", 0);
    for (std::size_t c = 1; c < columns; ++c) indexByKey.insert_or_assign(first->members[c - 1].first, static_cast<int>(c));

    indexById.clear();
    for (std::size_t r = 0; r < root->members.size(); ++r) {
        const auto& [id, row] = root->members[r];
        if (id == "-1") continue;
        _DataArray[r][0] = id;
        // Indexed before the object check, so a row that is no object still counts in Count() and
        // allID(), and reading it gives "" without the unknown-id warning.
        indexById.insert_or_assign(id, static_cast<int>(r));
        if (!row.IsObject()) {
            Engine::Debug::LogWarning(ShortName() + " row " + id + " is not an object; its cells are empty");
            continue;
        }
        if (row.members.size() >= columns)
            Engine::Debug::LogWarning(ShortName() + " row " + id + " has " + std::to_string(row.members.size()) +
                                      " cells, more than the " + std::to_string(columns - 1) +
                                      " titles; the extra cells are ignored");
        // Bounded by both widths: with columns = 3 and a row of one cell, only c = 1 is written
        // and column 2 stays none.
        for (std::size_t c = 1; c < columns && c <= row.members.size(); ++c)
            _DataArray[r][c] = row.members[c - 1].second.text;
    }
}

std::string _StaticJson::GetValue(const std::string& id, const std::string& title) {
    const int row = GetIdxByTemplateID(id);
    if (row == -1) {
        Engine::Debug::LogWarning(ShortName() + "-------get error,has't id: " + id);
        return "";
    }
    const int column = GetIdxByKey(title);
    if (column == -1) {
        Engine::Debug::LogWarning(ShortName() + "-------get error,has't key: " + title);
        return "";
    }
    // A table that fills itself may index rows or columns its grid lacks; such a read gives ""
    // without a warning.
    if (row >= static_cast<int>(_DataArray.size()) || column >= static_cast<int>(_DataArray[row].size())) return "";
    return _DataArray[row][column].value_or("");
}

std::string _StaticJson::GetStr(const std::string& id, const std::string& title) { return GetValue(id, title); }

template <class N, class Parse>
N _StaticJson::ParseCell(const std::string& id, const std::string& title, Parse parse) {
    const std::string text = GetValue(id, title);
    // GetValue has already warned about an unknown id or title, so empty text adds no second
    // warning. A stored -1 looks the same to the caller as a failed read.
    if (text.empty()) return -1;
    if (auto value = parse(text)) return *value;
    Engine::Debug::LogWarning(ShortName() + "-------get error,not a number: " + text + " (id: " + id + ", key: " +
                              title + ")");
    return -1;
}

int _StaticJson::GetInt(const std::string& id, const std::string& title) {
    return ParseCell<int>(id, title, InvariantNumber::ParseInt32);
}

float _StaticJson::GetFloat(const std::string& id, const std::string& title) {
    return ParseCell<float>(id, title, InvariantNumber::ParseFloat);
}

std::string _StaticJson::Print() {
    std::string text;
    for (const auto& entry : indexByKey) text += entry.first + " ";
    // Walks the whole grid, not indexById, so the blank row of a "-1" entry is listed too.
    for (std::size_t r = 0; r < _DataArray.size(); ++r) {
        text += "\n" + std::to_string(r) + " :";
        for (const Cell& cell : _DataArray[r]) text += cell.value_or("") + " ";
    }
    Engine::Debug::Log(text);
    return text;
}

std::string _StaticJson::PrintExcelLog() {
    std::string text;
    for (const auto& entry : indexByKey) text += (text.empty() ? "" : "\t") + entry.first;
    for (const auto& row : _DataArray) {
        text += "\n";
        for (std::size_t c = 0; c < row.size(); ++c) text += (c ? "\t" : "") + row[c].value_or("");
    }
    Engine::Debug::Log(text);
    return text;
}

std::string _StaticJson::PrintText() {
    std::string text;
    if (!LoadResourceText(text)) {
        Engine::Debug::LogError("Json/" + ToString() + "   is null");
        return "";
    }
    Engine::Debug::Log(text);
    return text;
}

}  // namespace QvTool
