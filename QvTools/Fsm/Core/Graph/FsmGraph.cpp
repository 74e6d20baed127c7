/*
 * Holds a parsed state graph and fills machines from it through FsmGraphBuilder. FromJson makes a
 * trial build and remembers its error lines; BuildInto and CheckActions build again from the same
 * document and log the lines that are not in that set.
 */
#include "QvTools/Fsm/Core/Graph/FsmGraph.h"

#include "Engine/Core/Debug.h"
#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/Graph/FsmGraphBuilder.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm {

bool FsmGraph::BuildInto(Fsm& fsm, QvFsm& host) const {
    FsmGraphErrors errors(label);
    FsmGraphBuilder(errors, host.sceneObject()).Build(document, fsm);
    bool clean = true;
    for (const std::string& line : errors.lines()) {
        // Lines are compared as whole text, so a fault is held back only if it is worded the same
        // with a host as without one.
        if (m_loadErrors.contains(line)) continue;
        Engine::Debug::LogError(line, &host);
        clean = false;
    }
    return clean;
}

std::unique_ptr<FsmGraph> FsmGraph::FromJson(nlohmann::json document, std::string label) {
    auto graph = std::make_unique<FsmGraph>();
    graph->label = std::move(label);
    graph->document = std::move(document);
    // The check is a build into a machine of its own, with no host.
    FsmGraphErrors errors(graph->label);
    Fsm scratch;
    FsmGraphBuilder(errors, nullptr).Build(graph->document, scratch);
    // insert tells whether the line is new, so equal lines are logged and counted once.
    for (const std::string& line : errors.lines())
        if (graph->m_loadErrors.insert(line).second) Engine::Debug::LogError(line);
    return graph;
}

int FsmGraph::CheckActions() const {
    FsmGraphErrors errors(label);
    Fsm scratch;
    FsmGraphBuilder builder(errors, nullptr);
    builder.checkActions = true;
    // The actions are created and checked during this build, then go away with scratch on return.
    builder.Build(document, scratch);
    int found = 0;
    for (const std::string& line : errors.lines()) {
        if (m_loadErrors.contains(line)) continue;
        Engine::Debug::LogError(line);
        ++found;
    }
    return found;
}

std::unique_ptr<Engine::Object> FsmGraph::Load(const std::filesystem::path& file, const std::string& path) {
    Engine::ObjectFileErrors errors(Engine::Resources::Label(file));
    std::optional<nlohmann::json> document = Engine::ObjectFile::Read(file, errors);
    if (!document) return nullptr;
    std::unique_ptr<FsmGraph> graph = FromJson(std::move(*document), errors.file());
    graph->name = path.substr(path.rfind('/') + 1);
    return graph;
}

}  // namespace QvTool::Fsm
