#pragma once
// FsmState: a state of a machine: its actions, run side by side or one after another, and its
// outgoing transitions.
//
// Entering empties the action lists and walks the actions from the first: a disabled action is
// recorded as finished; an enabled one is entered and, when still unfinished, appended to
// activeActions (in a sequence the walk stops there). A sequence action that finishes outside the
// walk moves the cursor and walks on. When every action has finished the state finishes once: the
// machine is told (it exits the state at its next step) and the first Finished transition, when it
// has a target, is scheduled. The per-frame hooks visit activeActions, re-reading its length at each
// index, and do nothing while the state is finished or not Active. Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTransition.h"

namespace QvTool::Fsm {

class Fsm;
class QvFsm;

class FsmState {
public:
    std::string name;
    bool isSequence = false;
    std::vector<std::unique_ptr<FsmStateAction>> actions;
    int activeActionIndex = 0;  ///< the sequence cursor: the action most recently started
    FsmStateAction* activeAction = nullptr;
    std::vector<FsmStateAction*> activeActions;    ///< entered, unfinished when entered
    std::vector<FsmStateAction*> finishedActions;  ///< finished or skipped since the entry
    bool Active = false;
    bool Finished = false;
    Fsm* fsm = nullptr;  ///< back-link, set when the host binds the machine
    std::vector<FsmTransition> transitions;

    FsmState() = default;
    explicit FsmState(std::string stateName) : name(std::move(stateName)) {}
    virtual ~FsmState();
    FsmState(const FsmState&) = delete;
    FsmState& operator=(const FsmState&) = delete;

    virtual bool HasEvent(const FsmEvent&) const { return false; }
    /// Schedules the target of the first Finished transition, when it has one.
    virtual void OnFinishState();

    void Init(Fsm& owner) { fsm = &owner; }
    void OnEnter();
    void OnUpdate();
    void OnFixedUpdate();
    void OnLateUpdate();
    /// Clears Active and exits every Entered action in order; empties the lists; keeps Finished.
    void OnExit();
    /// OnDestroy of every action, entered or not.
    void OnDestroy();

    void ActivateActions(int startIndex);
    /// Called by FsmStateAction::Finish (and by the walk for a disabled action).
    void FinishAction(FsmStateAction& action);
    void DoFinishState();

    /// The first transition whose event equals `fe`; nullptr when none.
    const FsmTransition* GetTransition(const FsmEvent& fe) const;
    const FsmTransition* GetFinishTransition() const;
    /// The transition at `index`; outside the list logs " GetTransition 访问了数组 之外的索引 " and
    /// the index, and answers nullptr.
    const FsmTransition* GetTransition(int index) const;
    /// False when a transition with an equal event exists.
    bool CanAddTransition(const FsmTransition& t) const;
    /// Adds `t` unless a transition with an equal event exists; true when added.
    bool AddTransition(FsmTransition t);
    /// Whether `ft` is one of this state's transitions (by address).
    bool HasTransition(const FsmTransition* ft) const;

    /// The owning machine; without a back-link logs "State<name> code: <hash> Fsm Is null!!" and
    /// answers nullptr.
    Fsm* GetFsm() const;
    /// The machine's host; nullptr when there is none.
    QvFsm* Owner() const;

    /// Appends a new action (for code and tests); the state owns it.
    template <class A, class... Args>
    A& AddAction(Args&&... args) {
        auto action = std::make_unique<A>(std::forward<Args>(args)...);
        A& added = *action;
        actions.push_back(std::move(action));
        return added;
    }

private:
    /// True while the walk is entering an action: a Finish then only records it.
    bool m_walking = false;
};

}  // namespace QvTool::Fsm
