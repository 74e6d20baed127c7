#pragma once
// _StaticQvTimeCount: starts, stops and pools the time counters (see QvTimeCount).
//
// A count reports (0, sum) inside DoQvTimeCount, then (elapsed, sum) on every clock tick in which
// the elapsed time changed, the last report carrying elapsed == sum, and ends silently when its
// component is destroyed or DoStopQvTimeCount is called for it. Counters are recycled: the pool
// only grows to the largest number of counts running at once. A callback captures Refs, never a
// raw `this`: a count bound to one component may outlive another it calls. Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "QvTools/Tools/Time/QvTimeCount.h"
#include "QvTools/Tools/Time/QvTimeCountHandle.h"

namespace QvTool {

struct _StaticQvTimeCount {
    /// Free counters, handed out oldest first.
    static inline std::vector<std::shared_ptr<QvTimeCount>> listGc;
    /// Running counters, in the order they started (a taken-over counter keeps its place). A count
    /// that ends leaves an empty entry behind; the empty entries are dropped after each tick and
    /// whenever they are the larger part outside a tick.
    static inline std::vector<std::shared_ptr<QvTimeCount>> curTimeCount;

    /// Starts a count of `sumTime` seconds bound to `component` and returns its handle. With
    /// `overriteScript` the first running count of the same component is taken over: it restarts
    /// with the new total and callback, without a final report of the old one, keeping its queued
    /// segments; otherwise (or when there is none) a free counter is started, so that several
    /// counts of one component run side by side. `isIgnoreTime` picks the toolkit clock (true) or
    /// the engine's scaled frame time (false); the first report does not depend on it. A null
    /// component gives a count that ends at the first tick after its first report.
    static QvTimeCountHandle DoQvTimeCount(Engine::Component* component, float sumTime, DelTimeCount callback,
                                           bool overriteScript, bool isIgnoreTime);
    /// Ends every running count bound to `component`, without a further report. Null does nothing.
    static void DoStopQvTimeCount(const Engine::Component* component);
    /// The first free counter (it stays free until it starts), else a new one.
    static std::shared_ptr<QvTimeCount> GetTimeCount();

    /// Stops every count without a report and forgets every counter (tests); handles go stale.
    static void Reset();

    /// The clock's tick (QvTime::Update): steps the counters running when it began, in order; a
    /// counter that ends and serves a new count during the tick is not stepped again in it.
    static void Tick();

private:
    friend class QvTimeCount;
    /// A running entry was emptied.
    static void Ended();
    /// Drops the empty running entries and renumbers the rest.
    static void DropEnded();

    static inline std::size_t m_ended = 0;
    static inline bool m_ticking = false;
};

}  // namespace QvTool
