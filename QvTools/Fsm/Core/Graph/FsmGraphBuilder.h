#pragma once
// FsmGraphBuilder: fills a machine from a graph document (the form is in README.md).
//
// Errors go to an FsmGraphErrors, one line each; what is sound still builds (a bad action is left
// out, a bad field keeps its constructor default, a bad transition is dropped). With a host, object
// references resolve relative to the host's object ("" names it; "/Root/Child" starts at a root
// of the host's scene); without one only their form is checked, and asset references load. Main thread only.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "QvTools/Fsm/Core/Graph/FsmGraphErrors.h"

namespace Engine {
class SceneObject;
}

namespace QvTool::Fsm {

class Fsm;
class FsmState;
class FsmStateAction;
class FsmVariable;

class FsmGraphBuilder {
public:
    FsmGraphBuilder(FsmGraphErrors& errors, Engine::SceneObject* host) : m_errors(errors), m_host(host) {}

    /// Also reports each built action's own ErrorCheck. Only actions whose fields all read are
    /// asked, so an object reference left unresolved without a host never reads as a missing one.
    bool checkActions = false;

    /// Replaces the machine's states, variables and global events with those of `document`.
    void Build(const nlohmann::json& document, Fsm& fsm);

private:
    void ReadVariables(const nlohmann::json& list, Fsm& fsm);
    void CreateStates(const nlohmann::json& list, Fsm& fsm);
    void FillState(const nlohmann::json& in, const std::string& at, FsmState& state);
    void ReadAction(const nlohmann::json& in, const std::string& at, FsmState& state);
    void ReadTransitions(const nlohmann::json& list, const std::string& at, FsmState& state);
    void ReadGlobalEvents(const nlohmann::json& list, Fsm& fsm);
    /// The state `name` names ("" / null: none); false after an error line when it names no state.
    bool FindState(const nlohmann::json& name, const std::string& at, FsmState*& found) const;

    FsmGraphErrors& m_errors;
    Engine::SceneObject* m_host;
    Fsm* m_fsm = nullptr;
    /// The state built from each entry of "states"; nullptr for a rejected one.
    std::vector<FsmState*> m_states;
};

}  // namespace QvTool::Fsm
