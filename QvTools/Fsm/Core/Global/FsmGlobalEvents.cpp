/*
 * Keeps one map, shared by the whole process, from event names to listening machines, and passes a
 * called event on to them.
 */
#include "QvTools/Fsm/Core/Global/FsmGlobalEvents.h"

#include <algorithm>

#include "QvTools/Fsm/Core/Fsm.h"

namespace QvTool::Fsm::FsmGlobalEvents {

std::unordered_map<std::string, std::vector<Fsm*>>& DictEvent() {
    static std::unordered_map<std::string, std::vector<Fsm*>> dict;
    return dict;
}

void LoginEvent(const std::string& eventName, Fsm& fsm) {
    // The first login of a name creates its list here.
    std::vector<Fsm*>& listeners = DictEvent()[eventName];
    if (std::find(listeners.begin(), listeners.end(), &fsm) == listeners.end()) listeners.push_back(&fsm);
}

void LogoutEvent(const std::string& eventName, Fsm& fsm) {
    // Unlike operator[], find adds no empty list for an unknown name.
    const auto found = DictEvent().find(eventName);
    if (found == DictEvent().end()) return;
    std::vector<Fsm*>& listeners = found->second;
    const auto at = std::find(listeners.begin(), listeners.end(), &fsm);
    if (at != listeners.end()) listeners.erase(at);
}

void LogoutAll(Fsm& fsm) {
    for (auto& [name, listeners] : DictEvent()) std::erase(listeners, &fsm);
}

void CallEvent(const std::string& eventName) {
    const auto found = DictEvent().find(eventName);
    if (found == DictEvent().end()) return;
    // Listeners only schedule switches; the length is re-read in case one logs in or out anyway.
    const std::vector<Fsm*>& listeners = found->second;
    // An index survives growth of the vector, where an iterator might not; the reference survives
    // new names, since unordered_map never moves its elements.
    for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnGlobalEvent(eventName);
}

void Reset() { DictEvent().clear(); }

}  // namespace QvTool::Fsm::FsmGlobalEvents
