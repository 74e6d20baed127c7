#pragma once
// FsmTransition: an outgoing edge of a state: the event it reacts to and the state it leads to
// (none: the event is taken but nothing happens).

#include <string>

#include "QvTools/Fsm/Core/FsmEvent.h"

namespace QvTool::Fsm {

class Fsm;
class FsmState;

class FsmTransition {
public:
    FsmEvent fsmEvent;
    FsmState* toState = nullptr;

    FsmTransition() = default;
    /// The event of that kind, made Global when `isGlobal`.
    FsmTransition(FsmEventType tp, bool isGlobal = false);
    /// The event built from that name (FsmEvent's name rules), made Global when `isGlobal`.
    FsmTransition(std::string n, bool isGlobal = false);
    virtual ~FsmTransition() = default;
    FsmTransition(const FsmTransition&) = default;
    FsmTransition& operator=(const FsmTransition&) = default;

    virtual std::string Name() const { return fsmEvent.Name(); }
    virtual std::string DisplayName() const { return fsmEvent.Name(); }
    FsmState* GetToState(const Fsm&) const { return toState; }
    bool IsEventType(FsmEventType type) const { return fsmEvent.eventType == type; }
};

}  // namespace QvTool::Fsm
