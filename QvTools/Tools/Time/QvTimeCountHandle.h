#pragma once
// QvTimeCountHandle: what DoQvTimeCount hands out, a counter and the generation of its count.
//
// A handle is current while the count it was made for runs (also after a take-over by a later
// overriting DoQvTimeCount of the same component, which continues that count). Once the count ends
// the handle is stale for good: its queries read as a free counter's (false, 0, none) and its
// operations do nothing, even when the counter already serves another count. Copy it freely.
// Main thread only.

#include <cstdint>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Tools/Time/QvTimeCount.h"

namespace QvTool {

class QvTimeCountHandle {
public:
    QvTimeCountHandle() = default;
    /// A handle to the count `counter` runs now (or will run, for a free counter about to start).
    explicit QvTimeCountHandle(const std::shared_ptr<QvTimeCount>& counter);

    /// True while its count runs.
    bool isInit() const { return Current() != nullptr; }
    explicit operator bool() const { return isInit(); }

    Engine::Ref<Engine::Component> target() const;
    float timeSum() const;
    float timeParam() const;
    bool debugLog() const;
    void SetDebugLog(bool value) const;
    void SetIgnoreTime(bool ignore) const;
    void AddToQueue(float sum, DelTimeCount callback) const;
    /// Ends the count without a further report (see QvTimeCount::DestroyThis).
    void DestroyThis() const;

    /// The counter while its count runs, else nullptr; do not keep it.
    QvTimeCount* Current() const;

private:
    std::weak_ptr<QvTimeCount> m_counter;
    std::uint32_t m_generation = 0;
};

}  // namespace QvTool
