#pragma once
// Fsm: the state machine a QvFsm host runs.
//
// A switch is never carried out when it is asked for: SetState only records the pending state
// (a later request replaces an earlier one), and the host's next per-frame step performs it. With
// isIntervalFrame (the default) a step that exits the old state ends there and the next step enters
// the new one; its first OnUpdate comes one step later. Without it, exit, entry and the first
// OnUpdate share one step. When the old state is no longer Active (finished and exited, or the host
// was disabled) there is nothing to exit and the first step enters.
//
// Host steps (called by QvFsm):
//   OnStartStep    Started; without an active state, startState becomes the pending switch.
//   OnEnableStep   a started machine without an active state schedules startState; then listens to
//                  its global events.
//   OnDisableStep  exits the active state (it stays the active state; a pending switch stays); stops
//                  listening.
//   OnDestroyStep  OnDestroy of every state; Owner cleared.
//   UpdateStep     the switch, the exit of a finished state, or the active state's OnUpdate.
//   LateUpdateStep, FixedUpdateStep  the active state's hook, only when no switch is pending.
// Main thread only; the per-frame path does not allocate in steady state.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/Variables/FsmVariable.h"

namespace QvTool::Fsm {

class QvFsm;

class Fsm {
public:
    static constexpr const char* StartStateName = "StartState";

    /// A global event name this machine listens to and the state it then switches to.
    struct GlobalEvent {
        std::string eventName;
        FsmState* toState = nullptr;
        /// Schedules toState on `fsm` when it is given.
        void DoEvent(Fsm& fsm) const;
    };

    bool isRealTime = false;       ///< the machine's own clock is real time
    bool isIntervalFrame = true;   ///< a switch spends one step on the exit and one on the entry
    FsmState* startState = nullptr;
    std::vector<std::unique_ptr<FsmState>> states;
    std::vector<std::unique_ptr<FsmVariable>> variables;
    std::vector<GlobalEvent> globalEvents;

    FsmState* switchToState = nullptr;  ///< the pending switch
    Engine::Ref<QvFsm> Owner;
    /// Raised on every entry of a state, before its OnEnter.
    Engine::Event<FsmState&> StateChanged;
    FsmState* PreviousState = nullptr;
    FsmState* activeState = nullptr;    ///< the current state, also after it was exited
    bool Started = false;
    bool curStateNeedExit = false;      ///< the active state finished; the next step exits it

    /// A new machine holds one state, "StartState", which is its start state.
    Fsm();
    virtual ~Fsm();
    Fsm(const Fsm&) = delete;
    Fsm& operator=(const Fsm&) = delete;

    virtual void OnAwake() {}

    /// Drops every state, variable and global event, and the run-time state (for builders).
    void Clear();
    /// Appends a new state bound to this machine.
    FsmState& AddState(std::string name);

    /// Sets Owner and every state's back-link.
    void Init(QvFsm& component);

    /// Makes `state` the pending switch (replacing an earlier one) and clears curStateNeedExit; a
    /// state of another machine, or nullptr, is ignored.
    void SetState(FsmState* state);
    /// The same for the first state of exactly that name; nothing (and no log) when there is none.
    void SetState(std::string_view stateName);
    void SwitchState(FsmState* toState) { if (toState) SetState(toState); }

    FsmState* GetState(std::string_view stateName) const;
    bool HasState(std::string_view stateName) const { return GetState(stateName) != nullptr; }
    bool ContainsState(const FsmState* state) const;

    /// The active state's transition for the event, when it has a target, becomes the pending
    /// switch; a Global event is then broadcast to every listening machine. Without an active
    /// state, a transition or a target nothing happens. An exited active state still reacts.
    void Event(const FsmEvent& fsmEvent);
    /// A broadcast global event: the first entry of that name schedules its state.
    void OnGlobalEvent(const std::string& eventName);
    /// Called by a state whose actions are done: the next step exits it when it is the active state.
    void FinishState(FsmState& state);

    /// The first variable of that name; nullptr when none.
    FsmVariable* GetVariable(std::string_view name) const;
    /// The first variable of that name when it holds a T; nullptr otherwise.
    template <class T>
    FsmVariable1<T>* GetVariable(std::string_view name) const {
        return dynamic_cast<FsmVariable1<T>*>(GetVariable(name));
    }
    const std::vector<std::unique_ptr<FsmVariable>>& GetVariables() const { return variables; }
    FsmVariable& AddVariable(std::unique_ptr<FsmVariable> target);

    bool IsRealTime(FsmTimeType type) const;
    float GetDeltaTime(FsmTimeType type) const;
    float GetCurrentTime(FsmTimeType type) const;
    bool IsTimeOver(float overTime, FsmTimeType type) const;
    float GetTimeCountPercent(float sumTime, float startTime, FsmTimeType type) const;

    FsmState* ActiveState() const { return activeState; }
    /// The old active state becomes PreviousState first.
    void SetActiveState(FsmState* state);
    bool IsEditor() const { return false; }

    void OnStartStep();
    void OnEnableStep();
    void OnDisableStep();
    void OnDestroyStep();
    void UpdateStep();
    void LateUpdateStep();
    void FixedUpdateStep();

private:
    void EnterSwitchState();

    bool m_listening = false;  ///< listed under its global event names (its host is enabled)
};

}  // namespace QvTool::Fsm
