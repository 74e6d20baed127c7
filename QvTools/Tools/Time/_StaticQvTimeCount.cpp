#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

#include <utility>

#include "Engine/Core/Debug.h"

namespace QvTool {
namespace {

constexpr std::size_t kPrefetchAhead = 4;

}  // namespace

QvTimeCountHandle _StaticQvTimeCount::DoQvTimeCount(Engine::Component* component, float sumTime, DelTimeCount callback,
                                                    bool overriteScript, bool isIgnoreTime) {
    std::shared_ptr<QvTimeCount> counter;
    if (overriteScript && component) {
        const Engine::Ref<Engine::Component> bound(component);
        for (const auto& running : curTimeCount)
            if (running && running->target == bound) {
                counter = running;
                break;
            }
    }
    if (!counter) counter = GetTimeCount();
    // Taken before the first report, which may already end the count.
    QvTimeCountHandle handle(counter);
    counter->Init(component, sumTime, std::move(callback));
    handle.SetIgnoreTime(isIgnoreTime);
    return handle;
}

void _StaticQvTimeCount::DoStopQvTimeCount(const Engine::Component* component) {
    if (!component) return;
    const Engine::Ref<Engine::Component> bound(const_cast<Engine::Component*>(component));
    // Handles, not counters: a count started while these end (from a log handler, say) may reuse
    // one of them and must not be stopped with them.
    std::vector<QvTimeCountHandle> due;
    for (const auto& running : curTimeCount)
        if (running && running->target == bound) due.emplace_back(running);
    for (const QvTimeCountHandle& handle : due) handle.DestroyThis();
}

std::shared_ptr<QvTimeCount> _StaticQvTimeCount::GetTimeCount() {
    if (!listGc.empty()) return listGc.front();
    return std::shared_ptr<QvTimeCount>(new QvTimeCount());
}

void _StaticQvTimeCount::Reset() {
    for (const auto& running : std::vector(curTimeCount))
        if (running) running->SetIsInit(false);
    listGc.clear();
    curTimeCount.clear();
    m_ended = 0;
}

void _StaticQvTimeCount::Tick() {
    if (m_ticking) return;
    m_ticking = true;
    // Counters started during the tick are appended past `count`; Reset may empty the list meanwhile.
    const std::size_t count = curTimeCount.size();
    for (std::size_t i = 0; i < count && i < curTimeCount.size(); ++i) {
        // Bound by memory, not work: start loading the counter a few turns ahead (both ends of it).
        if (i + kPrefetchAhead < curTimeCount.size())
            if (const QvTimeCount* ahead = curTimeCount[i + kPrefetchAhead].get()) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(&ahead->m_startTick);
            }
        if (QvTimeCount* counter = curTimeCount[i].get()) Engine::SafeCall([counter] { counter->OnClockTick(); });
    }
    m_ticking = false;
    if (m_ended > 0) DropEnded();
}

void _StaticQvTimeCount::Ended() {
    ++m_ended;
    if (!m_ticking && m_ended >= 16 && m_ended * 2 >= curTimeCount.size()) DropEnded();
}

void _StaticQvTimeCount::DropEnded() {
    std::erase_if(curTimeCount, [](const std::shared_ptr<QvTimeCount>& c) { return !c; });
    for (std::size_t i = 0; i < curTimeCount.size(); ++i) curTimeCount[i]->m_runningIndex = i;
    m_ended = 0;
}

}  // namespace QvTool
