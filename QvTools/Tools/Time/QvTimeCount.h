#pragma once
// QvTimeCount: one pooled time counter, stepped by the toolkit clock once per tick.
//
// A counter is free (in _StaticQvTimeCount::listGc, isInit() false) or running (in curTimeCount,
// stepped by _StaticQvTimeCount::Tick, isInit() true). While running it reports (elapsed, total)
// of its current segment on every clock tick in which the elapsed time changes, the last report
// carrying elapsed == total; then it starts the next queued segment or ends. It ends silently at
// the first tick after its target is destroyed. Ending bumps its generation, so the handles given
// out for that count go stale (see QvTimeCountHandle) before the counter serves another count.
// Counters are made by _StaticQvTimeCount::GetTimeCount only and never destroyed. Reports run
// through Engine::SafeCall: a callback that throws is logged and the count goes on.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

/// The progress callback of a counter: elapsed and total time of the current segment.
using DelTimeCount = std::function<void(float curTime, float sumTime)>;

class QvTimeCount : public std::enable_shared_from_this<QvTimeCount> {
    // First, so that what a tick reads (these, target, the times, the callback) shares two cache
    // lines instead of straddling the queue.
    bool mInit = false;
    std::uint32_t m_generation = 0;
    /// Bumped whenever Init installs a callback, so that a report knows its callback was replaced.
    std::uint32_t m_callbackSerial = 0;
    std::uint64_t m_startTick = 0;
    /// Its place in curTimeCount while running.
    std::size_t m_runningIndex = 0;

public:
    /// A further segment, run after the current one completes.
    struct TimeCount {
        float timeSum = 0;
        DelTimeCount eventTimeCount;
    };

    /// The component the count is bound to; the count ends once it is destroyed.
    Engine::Ref<Engine::Component> target;
    /// Total of the current segment.
    float timeSum = 1;
    /// Elapsed time of the current segment, 0 to timeSum.
    float timeParam = 0;
    /// True counts on QvTime::deltaTime(), false on Engine::Time::deltaTime.
    bool ignoreTime = true;
    /// When set, the end of the count logs "Finished Time Count sumTime is .. curTime is ..".
    bool debugLog = false;
    /// The current segment's callback; may be empty.
    DelTimeCount eventTimeCount;
    std::deque<TimeCount> queueTime;

    /// True while the counter runs.
    bool isInit() const { return mInit; }
    /// Starting moves the counter from the free list to the end of the running list (making the
    /// clock when absent); stopping bumps its generation, moves it back and clears its callback,
    /// target and queue (without logging: that is DestroyThis), in constant time. Setting the
    /// current value does nothing.
    void SetIsInit(bool value);
    /// Bumped each time a count of this counter ends.
    std::uint32_t generation() const { return m_generation; }

    /// Binds the counter to `component`, starts it when it is free, then Init(sum, callback).
    void Init(Engine::Component* component, float sum, DelTimeCount callback);
    /// A new current segment: elapsed 0, total `sum` (NaN, which could never be reached, is taken
    /// as 0), then the report (0, sum) at once when there is a callback. Queued segments stay.
    void Init(float sum, DelTimeCount callback);
    void AddToQueue(float sum, DelTimeCount callback);
    void SetIgnoreTime(bool ignore) { ignoreTime = ignore; }

    /// One tick: ends the count when the target is gone; otherwise advances the elapsed time
    /// (capped at the total), reports a change, and at the total goes on with CheckNext.
    void DoUpdate();
    /// Ends the count (with the debug line when debugLog is set), clearing debugLog.
    void DestroyThis();
    /// At the end of a segment: starts the next queued one (reporting its (0, sum) at once), or
    /// ends the count.
    void CheckNext();

private:
    friend struct _StaticQvTimeCount;
    QvTimeCount() = default;

    /// The tick's step: DoUpdate, except in the tick the counter started in.
    void OnClockTick();
    /// Calls the current callback with (timeParam, timeSum), when there is one, `context` naming
    /// the culprit of an exception.
    void Report(const Engine::Object* context);
    void Report() { Report(target.Get()); }
};

}  // namespace QvTool
