#pragma once
// DynamicCallbackExtension::SetState: a switch with a continuation. When the host is alive and its
// machine has a state of exactly `stateName`, `action` is stored as the host's waiting callback
// (replacing one still waiting) and the switch is scheduled; the graph runs the callback when it
// reaches a DynamicCallback action. Otherwise `action` (when given) runs at once, before the call
// returns, so callers go on without the graph's effects. `fsm` is a live host or nullptr: callers
// that keep a host hold a Ref and pass its Get(), which is nullptr once the host is destroyed.
// Main thread only.

#include <functional>
#include <string_view>

namespace QvTool::Fsm {

class QvFsm;

namespace DynamicCallbackExtension {
void SetState(QvFsm* fsm, std::string_view stateName, std::function<void()> action);
}

}  // namespace QvTool::Fsm
