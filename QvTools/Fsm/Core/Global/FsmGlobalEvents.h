#pragma once
// FsmGlobalEvents: which machines listen to which global event names. A machine is listed under
// its names while its host is enabled. CallEvent walks a name's list in listing order; listeners
// only schedule switches, so nothing changes the list during the walk. An emptied list stays in the
// map. The lists hold plain pointers: a machine unlists itself when its host is disabled (which
// also happens before it is destroyed), when it is cleared and when it is destroyed while listed.
// Main thread only.

#include <string>
#include <unordered_map>
#include <vector>

namespace QvTool::Fsm {

class Fsm;

namespace FsmGlobalEvents {
/// The listeners of every name.
std::unordered_map<std::string, std::vector<Fsm*>>& DictEvent();
/// Lists `fsm` under `eventName` unless it is listed there.
void LoginEvent(const std::string& eventName, Fsm& fsm);
/// Unlists `fsm` from `eventName` when listed.
void LogoutEvent(const std::string& eventName, Fsm& fsm);
/// Unlists `fsm` from every name (a machine that goes away while listed).
void LogoutAll(Fsm& fsm);
/// OnGlobalEvent(eventName) on every machine listed under it.
void CallEvent(const std::string& eventName);
/// Forgets every listing (for tests).
void Reset();
}  // namespace FsmGlobalEvents

}  // namespace QvTool::Fsm
