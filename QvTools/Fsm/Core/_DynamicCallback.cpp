/*
 * Keeps the static list that leads from a host to the store holding its waiting callback. A caller
 * tries GetTarget, falls back to AddTarget, then hands over host and callback through Init;
 * CallBack later runs it.
 */
#include "QvTools/Fsm/Core/_DynamicCallback.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm {

_DynamicCallback* _DynamicCallback::GetTarget(const QvFsm* fsm) {
    if (!fsm) return nullptr;
    for (const Engine::Ref<_DynamicCallback>& cb : listCbs)
        if (_DynamicCallback* store = cb.Get(); store && store->fsm.Get() == fsm) return store;
    return nullptr;
}

_DynamicCallback* _DynamicCallback::AddTarget(QvFsm* fsm) {
    if (!Engine::Ref<QvFsm>(fsm)) return nullptr;
    std::erase_if(listCbs, [](const Engine::Ref<_DynamicCallback>& cb) { return !cb; });
    auto* cb = fsm->sceneObject()->AddComponent<_DynamicCallback>();
    // The new store is listed with no host yet, so GetTarget can't find it until Init sets `fsm`.
    if (cb) listCbs.emplace_back(cb);
    return cb;
}

void _DynamicCallback::RemoveTarget(_DynamicCallback* cb) {
    const auto found = std::find_if(listCbs.begin(), listCbs.end(),
                                    [cb](const Engine::Ref<_DynamicCallback>& listed) { return listed.Get() == cb; });
    if (found != listCbs.end()) listCbs.erase(found);
}

void _DynamicCallback::Init(QvFsm* f, std::function<void()> a) {
    fsm = f;
    action = std::move(a);
}

void _DynamicCallback::CallBack(bool isCallOnce) {
    // The callback runs from a local: it may store a new callback here, or destroy this store.
    std::function<void()> callback = isCallOnce ? std::exchange(action, nullptr) : action;
    // Calling an empty std::function throws, hence the test. No member is touched after the call,
    // since the store may be gone by then.
    if (callback) callback();
}

void _DynamicCallback::OnDestroy() { RemoveTarget(this); }

}  // namespace QvTool::Fsm
