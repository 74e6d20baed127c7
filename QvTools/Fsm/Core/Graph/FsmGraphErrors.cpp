/*
 * Each report becomes a finished line at once, built from the state and action last given to
 * SetContext, so the context must be set before the reports it describes, and changing it later
 * leaves stored lines as they are.
 */
#include "QvTools/Fsm/Core/Graph/FsmGraphErrors.h"

#include "Engine/Scene/ObjectFileErrors.h"

namespace QvTool::Fsm {

void FsmGraphErrors::SetContext(std::string state, std::string action) {
    m_state = std::move(state);
    m_action = std::move(action);
}

void FsmGraphErrors::Report(const std::string& pointer, const std::string& message) {
    // Matches the end of the text only, so the mark has to stay last in a message.
    if (message.ends_with(UncheckedMark())) return;
    std::string where;
    if (!m_state.empty()) where += "state '" + m_state + "'";
    // State "Idle" and action "Wait" give "state 'Idle', action 'Wait': "; without a state the
    // comma goes too.
    if (!m_action.empty()) where += (where.empty() ? "" : ", ") + std::string("action '") + m_action + "'";
    if (!where.empty()) where += ": ";
    m_lines.push_back(m_file + ": " + (pointer.empty() ? "/" : pointer) + ": " + where + message);
}

void FsmGraphErrors::ReportField(const std::string& pointer, const std::string& fieldError) {
    const auto [at, message] = Engine::ObjectFileErrors::SplitFieldError(pointer, fieldError);
    Report(at, message);
}

const std::string& FsmGraphErrors::UncheckedMark() {
    static const std::string mark = " (checked when a host builds the graph)";
    return mark;
}

}  // namespace QvTool::Fsm
