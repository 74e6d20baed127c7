#pragma once
// FsmGraphErrors: the error lines one build of a graph file gives, collected rather than logged,
// so that a graph checked at load and built again for each host reports each fault once.
//
// A line reads "<file>: <JSON pointer>: state '<state>', action '<class>': <message>", the state and
// action parts present where the fault lies inside them. Main thread only.

#include <string>
#include <vector>

namespace QvTool::Fsm {

class FsmGraphErrors {
public:
    explicit FsmGraphErrors(std::string file) : m_file(std::move(file)) {}

    /// Where the next lines lie: a state name and an action class ("" for none).
    void SetContext(std::string state, std::string action);
    void Report(const std::string& pointer, const std::string& message);
    /// A field's FromJson error, whose leading steps (".time", "[2]") become pointer steps.
    void ReportField(const std::string& pointer, const std::string& fieldError);

    const std::vector<std::string>& lines() const { return m_lines; }

    /// The text a reference check without a host ends its error with; such errors are not reported.
    static const std::string& UncheckedMark();

private:
    std::string m_file;
    std::string m_state;
    std::string m_action;
    std::vector<std::string> m_lines;
};

}  // namespace QvTool::Fsm
