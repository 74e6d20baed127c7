#pragma once
// FsmStateAction: the base of every action of a state graph.
//
// Within one entry of its state an action is entered (DoEnter: State, Active, Entered set,
// finished cleared, the entry count bumped, then OnEnter), receives OnUpdate, OnFixedUpdate and
// OnLateUpdate while it and its state run, reports completion once with Finish(), and is exited
// (DoExit: OnExit, then Entered cleared) when the state is left, finished or not. A disabled action
// is skipped: none of its hooks runs. OnDestroy comes once, when the host is destroyed, entered or
// not. Actions keep their fields between entries, so whatever must start fresh is set in OnEnter.
//
// Outcomes are signalled with GetFsm()->Event(...), which only schedules a switch.
//
// An action that waits on a callback (a continuation, a tween, a sound) captures EntryCount() in
// OnEnter and ignores the callback when the count has changed (a later entry) or the action is no
// longer Entered. A Finish() while the state is not Active (or the action not Entered) sets
// `finished` and does nothing else.
//
// Every action class declares ENGINE_TYPE (full name "QvTool.Fsm.Actions.<Class>"), has a public
// default constructor that sets its defaults, and lists its authored fields in a static Reflect.
// Main thread only.

#include <cstdint>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/TypeInfo.h"

namespace QvTool::Fsm {

class Fsm;
class FsmState;
class QvFsm;

class FsmStateAction : public Engine::Object {
    ENGINE_TYPE(FsmStateAction, "QvTool.Fsm.FsmStateAction", Engine::Object)
public:
    bool enabled = true;    ///< authored; a disabled action counts as finished at once
    bool finished = false;  ///< reported completion since it was last entered
    bool Entered = false;   ///< entered and not exited since
    bool Active = false;    ///< set on entry; cleared by SetFinished(true)
    FsmState* State = nullptr;  ///< the state that last entered it; none before the first entry

    FsmStateAction() = default;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// Editor hook that fills default settings; nothing at run time calls it.
    virtual void Reset() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroy() {}
    /// The class's short name ("Wait").
    virtual std::string AutoName() const;
    virtual float GetProgress() const { return 0; }
    /// A configuration error (a required field left empty); "" when there is none. `rulo
    /// --check-assets` reports it for every action of every graph file.
    virtual std::string ErrorCheck() const { return {}; }

    /// Called by the state's walk.
    void DoEnter(FsmState& state);
    /// Called when the state is exited, for an action that is Entered.
    void DoExit();
    /// Reports completion: once per entry (a repeat does nothing). While the action is Entered and
    /// its state Active the state records it (and may finish); otherwise only `finished` is set.
    void Finish();

    bool Finished() const { return finished; }
    /// true also clears Active; false only clears `finished`.
    void SetFinished(bool value);

    /// The machine of State; nullptr before the first entry.
    Fsm* GetFsm() const;
    /// That machine's host; nullptr when there is none.
    QvFsm* Owner() const;
    /// "Host.State.Class" (host object name, state name, class short name).
    std::string GetInfos() const;

    /// Entries so far; bumped by DoEnter before OnEnter.
    std::uint32_t EntryCount() const { return m_entryCount; }

    static void Reflect(Engine::Reflector<FsmStateAction>& r) { r.Field("enabled", &FsmStateAction::enabled); }

private:
    std::uint32_t m_entryCount = 0;
};

}  // namespace QvTool::Fsm
