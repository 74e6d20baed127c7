/*
 * Sets up a transition's event from a kind or a name; isGlobal then overwrites just the event's
 * kind.
 */
#include "QvTools/Fsm/Core/FsmTransition.h"

#include <utility>

namespace QvTool::Fsm {

FsmTransition::FsmTransition(FsmEventType tp, bool isGlobal) : fsmEvent(tp) {
    if (isGlobal) fsmEvent.eventType = FsmEventType::Global;
}

FsmTransition::FsmTransition(std::string n, bool isGlobal) : fsmEvent(std::move(n)) {
    if (isGlobal) fsmEvent.eventType = FsmEventType::Global;
}

}  // namespace QvTool::Fsm
