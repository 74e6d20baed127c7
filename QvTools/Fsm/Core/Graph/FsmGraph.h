#pragma once
// FsmGraph: a state graph read from "<assets>/Resources/<path>.fsm.json" (the form is in README.md
// beside this file), referenced by a QvFsm host's "graph" field.
//
// The file is parsed and checked once, when Resources loads it: unknown action classes, fields,
// variable types, duplicate states, transitions or variable names, unresolved state or variable
// names each log one error line naming the file, the state and the action and the JSON pointer;
// what is sound still loads. Object references cannot be checked without a host: at load only their
// form is. Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Asset.h"

namespace QvTool::Fsm {

class Fsm;
class QvFsm;

class FsmGraph : public Engine::Asset {
    ENGINE_TYPE(FsmGraph, "QvTool.Fsm.FsmGraph", Engine::Asset)
public:
    FsmGraph() = default;

    /// The label error lines start with (the file's Resources label).
    std::string label;
    /// The parsed document.
    nlohmann::json document;

    /// Replaces the machine's states, variables and global events with fresh ones built from the
    /// file, resolving object references relative to the host's object ("" names the host object,
    /// "/Root/Child" an object of the host's scene).
    /// Errors already reported at load are not repeated; new ones (references that name nothing in
    /// this host's tree) log one line each and leave that field at its default. Returns true when
    /// the build logged nothing new.
    bool BuildInto(Fsm& fsm, QvFsm& host) const;

    /// Checks `document` (logging each error once) and keeps it; never nullptr.
    static std::unique_ptr<FsmGraph> FromJson(nlohmann::json document, std::string label);
    /// The Resources loader for ".fsm.json" files: nullptr after logging when the file cannot be read
    /// or parsed.
    static std::unique_ptr<Engine::Object> Load(const std::filesystem::path& file, const std::string& path);

    /// Asks every action of the graph for its own configuration check (FsmStateAction::ErrorCheck)
    /// and logs one error line per fault, naming the file, the state and the action; returns how
    /// many. `rulo --check-assets` runs it (the load itself does not).
    int CheckActions() const;

    /// The number of error lines the check at load gave.
    int errorCount() const { return static_cast<int>(m_loadErrors.size()); }

private:
    std::unordered_set<std::string> m_loadErrors;
};

}  // namespace QvTool::Fsm
