#pragma once
// AsyncOperation: a scene load or unload that finishes on a later frame.
//
// SceneManager::LoadSceneAsync and UnloadSceneAsync hand one out as a shared pointer (nullptr when
// the request was refused). `progress` climbs from 0 to 1 over the frames the operation takes;
// `isDone` turns true, and `completed` is raised, once, at frame step 10 of the frame that finishes
// it. Handlers added to `completed` after that are never called: test `isDone` first. Awaiting the
// pointer in a routine (`co_await op;`) resumes at frame step 5 of the first frame after the
// operation is done; awaiting a done or null operation goes on without suspending.
// Main thread only.

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Time/Routine.h"

namespace Engine {

class AsyncOperation {
public:
    /// 0 when requested, 1 once done.
    float progress() const { return m_progress; }
    bool isDone() const { return m_isDone; }

    /// Raised once, when the operation is done, with the operation.
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;

    /// Moves progress on (it never goes back); ignored once done.
    void Report(float progress);
    /// Progress 1, done, `completed` raised; its handlers are dropped afterwards. A repeat call does nothing.
    void Finish();

    float m_progress = 0;
    bool m_isDone = false;
};

/// What `co_await op` waits with; transient, like every awaitable.
struct AsyncOperationAwaiter {
    std::shared_ptr<AsyncOperation> operation;

    bool await_ready() const { return !operation || operation->isDone(); }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const {}
};

inline AsyncOperationAwaiter operator co_await(const std::shared_ptr<AsyncOperation>& operation) {
    return AsyncOperationAwaiter{operation};
}

}  // namespace Engine
