#pragma once
// _DynamicCallback: the store of the continuation a host's graph calls back when it reaches a
// DynamicCallback action. Added at run time to the host's scene object by the first SetAction for
// that host; at most one serves a host (the first listed wins). It leaves `listCbs` when destroyed,
// and the waiting callback dies with it; the list holds Refs, so a store destroyed without its
// OnDestroy (its object never active) is skipped and pruned. Main thread only.

#include <functional>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace QvTool::Fsm {

class QvFsm;

class _DynamicCallback : public Engine::Behaviour {
    ENGINE_TYPE(_DynamicCallback, "QvTool.Fsm._DynamicCallback", Engine::Behaviour)
public:
    Engine::Ref<QvFsm> fsm;        ///< the host it serves
    std::function<void()> action;  ///< the waiting callback; empty when none waits

    /// Every live store, in the order they were added.
    static inline std::vector<Engine::Ref<_DynamicCallback>> listCbs;

    /// The first store serving `fsm`; nullptr when none.
    static _DynamicCallback* GetTarget(const QvFsm* fsm);
    /// Adds a new store to the host's scene object and lists it (the caller sets its `fsm`);
    /// nullptr for a missing or destroyed host.
    static _DynamicCallback* AddTarget(QvFsm* fsm);
    /// Unlists `cb` when listed.
    static void RemoveTarget(_DynamicCallback* cb);
    /// Forgets every listed store (for tests; the components themselves are left alone).
    static void Reset() { listCbs.clear(); }

    void Init(QvFsm* f, std::function<void()> a);
    void ClearEvent() { action = nullptr; }
    /// Runs the waiting callback, when there is one; with `isCallOnce` it is dropped before the call,
    /// so a callback that stores a new one keeps that one waiting.
    void CallBack(bool isCallOnce);

protected:
    void OnDestroy() override;
};

}  // namespace QvTool::Fsm
