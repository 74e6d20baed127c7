#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

#include <utility>

namespace QvTool {

QvTimeCountHandle _StaticQvTimeCount::DoQvTimeCount(Engine::Component* component, float sumTime, DelTimeCount callback,
                                                    bool overriteScript, bool isIgnoreTime) {
    std::shared_ptr<QvTimeCount> counter;
    if (overriteScript && component) {
        const Engine::Ref<Engine::Component> bound(component);
        for (const auto& running : curTimeCount)
            if (running->target == bound) {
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
        if (running->target == bound) due.emplace_back(running);
    for (const QvTimeCountHandle& handle : due) handle.DestroyThis();
}

std::shared_ptr<QvTimeCount> _StaticQvTimeCount::GetTimeCount() {
    if (!listGc.empty()) return listGc.front();
    return std::shared_ptr<QvTimeCount>(new QvTimeCount());
}

void _StaticQvTimeCount::Reset() {
    for (const auto& running : std::vector(curTimeCount)) running->SetIsInit(false);
    listGc.clear();
    curTimeCount.clear();
}

}  // namespace QvTool
