/*
 * Loads the asset of global variables on demand and answers lookups by id or by name from it. The
 * loaded asset is kept in a static reference that both lookups reach through instance(), so either
 * may trigger the load. On the loading side, Load reads the file and hands the document to
 * FromJson, which keeps the entries it found no fault in.
 */
#include "QvTools/Fsm/Core/Global/FsmGlobalVariables.h"

#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/ObjectFileResolver.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/Fsm/Core/Variables/FsmVariableTypes.h"

namespace QvTool::Fsm {

using Engine::ObjectFileErrors;

FsmGlobalVariables* FsmGlobalVariables::instance() {
    if (FsmGlobalVariables* loaded = mInstance.Get()) return loaded;
    // The asset may be absent: ask quietly, and again on every access until it appears.
    std::string error;
    // The cast gives null for a failed load as well as for another class, so mInstance stays empty
    // and the next call tries again. The error text is dropped.
    mInstance = dynamic_cast<FsmGlobalVariables*>(Engine::Resources::TryLoad(FilePath, error));
    return mInstance.Get();
}

FsmVariable* FsmGlobalVariables::FindVariable(std::int64_t rid) {
    // GetReferenceId answers -1 for a miss, so that id is turned away before a load is attempted.
    if (rid == -1) return nullptr;
    FsmGlobalVariables* asset = instance();
    if (!asset) return nullptr;
    for (const auto& variable : asset->variables)
        if (variable->referenceId == rid) return variable.get();
    return nullptr;
}

std::int64_t FsmGlobalVariables::GetReferenceId(std::string_view name) {
    FsmGlobalVariables* asset = instance();
    if (!asset) return -1;
    for (const auto& variable : asset->variables)
        if (variable->name == name) return variable->referenceId;
    return -1;
}

void FsmGlobalVariables::Reset() { mInstance = nullptr; }

std::unique_ptr<FsmGlobalVariables> FsmGlobalVariables::FromJson(const nlohmann::json& document, const std::string& label) {
    ObjectFileErrors errors(label);
    auto asset = std::make_unique<FsmGlobalVariables>();
    // A malformed document gives an empty asset rather than null, so null from Load means the file
    // could not be read.
    if (!document.is_object()) {
        errors.Report("/", "expected {\"variables\": [...]}");
        return asset;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "variables") errors.Report(ObjectFileErrors::Key("", it.key()), "unknown key");
    const auto list = document.find("variables");
    if (list == document.end()) return asset;
    if (!list->is_array()) {
        errors.Report("/variables", "expected an array");
        return asset;
    }
    // Globals have no host: only asset references can be read.
    Engine::ObjectFileResolver resolver({}, false);
    Engine::ObjectFileResolver::Scope scope(resolver);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string at = ObjectFileErrors::Index("/variables", i);
        // The order of the tests matters: operator[] on a const object must not be asked for a
        // missing key, so contains comes first.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("type") ||
            !entry["type"].is_string() || !entry.contains("referenceId") || !entry["referenceId"].is_number_integer()) {
            errors.Report(at, "expected {\"name\": \"<name>\", \"type\": \"<type>\", \"value\": ..., \"referenceId\": <integer>}");
            continue;
        }
        // Faults are collected here instead of leaving at once, so one load can report several
        // faults of the same entry.
        bool sound = true;
        for (auto key = entry.begin(); key != entry.end(); ++key)
            if (key.key() != "name" && key.key() != "type" && key.key() != "value" && key.key() != "referenceId") {
                errors.Report(ObjectFileErrors::Key(at, key.key()), "unknown key");
                sound = false;
            }
        const std::string type = entry["type"].get<std::string>();
        std::unique_ptr<FsmVariable> variable = FsmVariableTypes::Create(type);
        if (!variable) {
            errors.Report(ObjectFileErrors::Key(at, "type"), "unknown variable type '" + type + "'");
            continue;
        }
        variable->name = entry["name"].get<std::string>();
        variable->referenceId = entry["referenceId"].get<std::int64_t>();
        // Only accepted entries are compared, so of two entries with id 12 the first stays and the
        // second is dropped. An entry that was left out does not reserve its id or name.
        for (const auto& other : asset->variables) {
            if (other->referenceId == variable->referenceId) {
                errors.Report(ObjectFileErrors::Key(at, "referenceId"), "referenceId " + std::to_string(variable->referenceId) + " is used twice");
                sound = false;
            } else if (other->name == variable->name) {
                errors.Report(ObjectFileErrors::Key(at, "name"), "global variable '" + variable->name + "' is listed twice");
                sound = false;
            }
        }
        std::string error;
        // Without a "value" the variable keeps what Create gave it.
        if (entry.contains("value") && !variable->ValueFromJson(entry["value"], error)) {
            errors.ReportField(ObjectFileErrors::Key(at, "value"), error);
            sound = false;
        }
        if (sound) asset->variables.push_back(std::move(variable));
    }
    return asset;
}

std::unique_ptr<Engine::Object> FsmGlobalVariables::Load(const std::filesystem::path& file, const std::string& path) {
    ObjectFileErrors errors(Engine::Resources::Label(file));
    const std::optional<nlohmann::json> document = Engine::ObjectFile::Read(file, errors);
    if (!document) return nullptr;
    std::unique_ptr<FsmGlobalVariables> asset = FromJson(*document, errors.file());
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name; "a/b" gives "b".
    asset->name = path.substr(path.rfind('/') + 1);
    return asset;
}

}  // namespace QvTool::Fsm
