/*
 * Guards access to a pooled counter that may since have ended or been reused. The accessors ask
 * Current() afresh on each call and fall back to a default or do nothing when it returns null.
 * They are const because they change the counter, never the handle.
 */
#include "QvTools/Tools/Time/QvTimeCountHandle.h"

#include <utility>

namespace QvTool {

QvTimeCountHandle::QvTimeCountHandle(const std::shared_ptr<QvTimeCount>& counter)
    : m_counter(counter), m_generation(counter ? counter->generation() : 0) {}

// A handle made at generation 3 fails once that count ends and the counter moves to 4, even if it
// is running again. The isInit() test covers a handle made from a free counter, whose generation
// already matches before the start.
QvTimeCount* QvTimeCountHandle::Current() const {
    std::shared_ptr<QvTimeCount> counter = m_counter.lock();
    // The lists keep every counter alive; a counter they dropped (tests' Reset) is stale too.
    if (!counter || !counter->isInit() || counter->generation() != m_generation) return nullptr;
    return counter.get();
}

Engine::Ref<Engine::Component> QvTimeCountHandle::target() const {
    QvTimeCount* counter = Current();
    return counter ? counter->target : Engine::Ref<Engine::Component>();
}

float QvTimeCountHandle::timeSum() const {
    QvTimeCount* counter = Current();
    return counter ? counter->timeSum : 0;
}

float QvTimeCountHandle::timeParam() const {
    QvTimeCount* counter = Current();
    return counter ? counter->timeParam : 0;
}

bool QvTimeCountHandle::debugLog() const {
    QvTimeCount* counter = Current();
    return counter && counter->debugLog;
}

void QvTimeCountHandle::SetDebugLog(bool value) const {
    if (QvTimeCount* counter = Current()) counter->debugLog = value;
}

void QvTimeCountHandle::SetIgnoreTime(bool ignore) const {
    if (QvTimeCount* counter = Current()) counter->SetIgnoreTime(ignore);
}

void QvTimeCountHandle::AddToQueue(float sum, DelTimeCount callback) const {
    if (QvTimeCount* counter = Current()) counter->AddToQueue(sum, std::move(callback));
}

void QvTimeCountHandle::DestroyThis() const {
    if (QvTimeCount* counter = Current()) counter->DestroyThis();
}

}  // namespace QvTool
