#include "Engine/Scene/AsyncOperation.h"

#include <algorithm>
#include <utility>

namespace Engine {

void AsyncOperation::Report(float progress) {
    if (m_isDone) return;
    m_progress = std::clamp(std::max(progress, m_progress), 0.0f, 1.0f);
}

void AsyncOperation::Finish() {
    if (m_isDone) return;
    m_progress = 1;
    m_isDone = true;
    completed.Invoke(*this);
    // Handlers often capture the operation's own pointer; dropping them breaks that cycle.
    completed.Clear();
}

void AsyncOperationAwaiter::await_suspend(Routine::Handle handle) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.predicate = [operation = operation] { return operation->isDone(); };
    RoutineAwaitDetail::Suspend(handle, std::move(wait));
}

}  // namespace Engine
