#pragma once
// FsmGlobalVariables: the one asset of global variables, "<assets>/Resources/FsmGlobalVariables.fsmvars.json".
//
//   {"variables": [{"name": "Speed", "type": "float", "value": 2, "referenceId": 12}, ...]}
//
// Types are the variable type names of FsmVariableTypes; referenceIds must be unique within the
// asset. The asset may be absent: then every access tries to load it again and answers none (or -1).
// Parameters read global variables but never write them. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Asset.h"
#include "QvTools/Fsm/Core/Variables/FsmVariable.h"

namespace QvTool::Fsm {

class FsmGlobalVariables : public Engine::Asset {
    ENGINE_TYPE(FsmGlobalVariables, "QvTool.Fsm.FsmGlobalVariables", Engine::Asset)
public:
    /// The resource path of the one asset.
    static constexpr const char* FilePath = "FsmGlobalVariables";

    std::vector<std::unique_ptr<FsmVariable>> variables;

    FsmGlobalVariables() = default;

    /// The loaded asset, loading it on first access; nullptr while it is missing or of another class.
    static FsmGlobalVariables* instance();
    const std::vector<std::unique_ptr<FsmVariable>>& GetVariables() const { return variables; }

    /// nullptr for -1 or a missing asset; else the first global variable with that referenceId, or nullptr.
    static FsmVariable* FindVariable(std::int64_t rid);
    /// -1 for a missing asset; else the referenceId of the first global variable named exactly `name`, or -1.
    static std::int64_t GetReferenceId(std::string_view name);

    /// Reads the asset from its JSON; each bad entry logs one error line ("<label>: <pointer>: ...")
    /// and is left out, the rest still loads.
    static std::unique_ptr<FsmGlobalVariables> FromJson(const nlohmann::json& document, const std::string& label);
    /// The Resources loader for ".fsmvars.json" files: nullptr after logging when the file cannot be read.
    static std::unique_ptr<Engine::Object> Load(const std::filesystem::path& file, const std::string& path);

    /// Forgets the loaded asset (tests; the cache may still hold it until Resources::UnloadAll).
    static void Reset();

private:
    static inline Engine::Ref<FsmGlobalVariables> mInstance;
};

}  // namespace QvTool::Fsm
