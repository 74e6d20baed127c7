#pragma once
// The scheduler of behaviour hooks: pending Starts, the per-frame walks, application notices and
// deferred destroys. The frame loop calls the Run functions in the order of the frame; tests call
// Reset. Main thread only.
//
// A behaviour is scheduled for a hook only when its class overrides it (TypeInfo::hookMask), in the
// order its behaviours became enabled. A walk visits the behaviours scheduled when it began:
// behaviours enabled during it wait for the next walk, and those disabled, destroyed or queued for
// destruction during it are skipped. Start runs once, for an active and enabled behaviour, before its
// first FixedUpdate, Update or LateUpdate; the walks skip behaviours that have not started yet.

#include <cstddef>

namespace Engine {

class Behaviour;
class Object;

class Scheduler {
public:
    /// Calls Start on every behaviour enabled since the last call that has not started, including
    /// those enabled by these Starts. A behaviour disabled before its turn starts when enabled again.
    static void RunPendingStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    /// Frame step 10: destroys what Destroy queued (and delayed destroys that are due), including what
    /// the OnDisable and OnDestroy hooks of those objects queue in turn.
    static void FlushDestroys();
    static void BroadcastApplicationFocus(bool hasFocus);
    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationQuit();

    /// Forgets every scheduled hook and queued destroy without calling anything (tests, shutdown);
    /// call it after SceneManager::DestroyAllScenes.
    static void Reset();

    /// Behaviours scheduled for Update, counting stale entries not yet compacted (tests, benchmarks).
    static std::size_t updateListSize();

private:
    friend class Behaviour;
    friend class SceneObject;
    friend void Destroy(Object* target, float delaySeconds);

    struct Entry;
    struct HookList;
    struct State;
    static State& S();

    /// The behaviour has just become active and enabled.
    static void Enabled(Behaviour& behaviour);
    /// The behaviour stops getting per-frame hooks and notices (disabled, or queued for destruction).
    static void Unschedule(Behaviour& behaviour);
    static void AddFrameLists(Behaviour& behaviour);
    /// Queues a destroy for the end of this frame, or of the first frame `delaySeconds` of game time on.
    static void QueueDestroy(Object& target, float delaySeconds);

    /// The entry's behaviour when it is alive and the entry is current.
    static Behaviour* Live(const Entry& entry);
    static void Push(int list, const Entry& entry);
    template <class Call>
    static void Walk(int list, Call call);
};

}  // namespace Engine
