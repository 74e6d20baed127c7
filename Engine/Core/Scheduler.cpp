#include "Engine/Core/Scheduler.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Time/Time.h"

namespace Engine {

/// A behaviour as scheduled: its slot, and its serial at the time (a later serial makes it stale).
struct Scheduler::Entry {
    std::uint32_t index;
    std::uint32_t generation;
    std::uint32_t serial;
};

struct Scheduler::HookList {
    std::vector<Entry> entries;
    std::size_t stale = 0;
    bool walking = false;
};

namespace {

constexpr std::size_t kPrefetchAhead = 12;

enum ListId { kFixedUpdate, kUpdate, kLateUpdate, kFocus, kPause, kQuit, kListCount };
constexpr std::uint32_t kListHooks[kListCount] = {HookBit::FixedUpdate,        HookBit::Update,
                                                  HookBit::LateUpdate,         HookBit::OnApplicationFocus,
                                                  HookBit::OnApplicationPause, HookBit::OnApplicationQuit};

// Out of the walk's way: a hook that threw, logged with its behaviour as context if that still lives.
[[gnu::noinline, gnu::cold]] void LogHookException(std::exception_ptr error, std::uint32_t index,
                                                   std::uint32_t generation) {
    SafeCall([&error] { std::rethrow_exception(error); }, ObjectSlots::Lookup(index, generation));
}

struct PendingDestroy {
    Ref<Object> target;
    double due;
};

}  // namespace

struct Scheduler::State {
    HookList lists[kListCount];
    std::vector<Entry> pendingStarts;
    bool startingPending = false;
    std::vector<PendingDestroy> destroys;
};

Scheduler::State& Scheduler::S() {
    static State state;
    return state;
}

Behaviour* Scheduler::Live(const Entry& e) {
    Object* object = ObjectSlots::Lookup(e.index, e.generation);
    if (!object) return nullptr;
    auto* b = static_cast<Behaviour*>(object);
    return b->m_serial == e.serial ? b : nullptr;
}

void Scheduler::Push(int id, const Entry& entry) {
    HookList& list = S().lists[id];
    // Stale entries are dropped once they are the larger part, outside walks only.
    if (!list.walking && list.stale >= 16 && list.stale * 2 >= list.entries.size()) {
        std::erase_if(list.entries, [](const Entry& e) { return !Live(e); });
        list.stale = 0;
    }
    list.entries.push_back(entry);
}

std::size_t Scheduler::updateListSize() { return S().lists[kUpdate].entries.size(); }

template <class Call>
void Scheduler::Walk(int id, Call call) {
    HookList& list = S().lists[id];
    if (list.walking) {
        Debug::LogError("Scheduler: a hook walk was started again from inside itself");
        return;
    }
    list.walking = true;
    // Entries appended during the walk wait for the next one; Reset may empty the list meanwhile.
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count && i < list.entries.size(); ++i) {
        // The walk waits on memory more than on work: start loading a behaviour a few turns early.
        if (i + kPrefetchAhead < list.entries.size()) ObjectSlots::Prefetch(list.entries[i + kPrefetchAhead].index);
        // The slot is kept apart: the hook may grow the list and move the entry.
        const Entry& entry = list.entries[i];
        const std::uint32_t index = entry.index;
        const std::uint32_t generation = entry.generation;
        Behaviour* b = Live(entry);
        if (!b) continue;
        // Behaviour::CallHook's handling, with the entry's slot standing in for a Ref to the behaviour.
        try {
            call(*b);
        } catch (...) {
            LogHookException(std::current_exception(), index, generation);
        }
    }
    list.walking = false;
}

void Scheduler::Enabled(Behaviour& b) {
    if (b.m_destroyQueued || b.sceneObject()->m_destroyQueued) return;
    State& s = S();
    const Entry entry{b.slotIndex(), b.slotGeneration(), b.m_serial};
    if (b.m_started) AddFrameLists(b);
    else s.pendingStarts.push_back(entry);
    for (int id : {kFocus, kPause, kQuit})
        if (b.Has(kListHooks[id])) Push(id, entry);
}

void Scheduler::AddFrameLists(Behaviour& b) {
    const Entry entry{b.slotIndex(), b.slotGeneration(), b.m_serial};
    for (int id : {kFixedUpdate, kUpdate, kLateUpdate})
        if (b.Has(kListHooks[id])) Push(id, entry);
}

void Scheduler::Unschedule(Behaviour& b) {
    ++b.m_serial;
    for (int id = 0; id < kListCount; ++id)
        if (b.Has(kListHooks[id])) ++S().lists[id].stale;
}

void Scheduler::RunPendingStarts() {
    State& s = S();
    if (s.startingPending) return;
    s.startingPending = true;
    // Starts may enable more behaviours; they start in this same pass.
    for (std::size_t i = 0; i < s.pendingStarts.size(); ++i) {
        const Entry e = s.pendingStarts[i];
        Behaviour* b = Live(e);
        if (!b || !b->m_running || b->m_started) continue;
        b->m_started = true;
        if (b->Has(HookBit::Start)) b->CallHook([b] { b->Start(); });
        // A Start that disabled (or destroyed) it leaves it out; one that re-enabled it already added it.
        b = Live(e);
        if (b && b->m_running) AddFrameLists(*b);
    }
    s.pendingStarts.clear();
    s.startingPending = false;
}

void Scheduler::RunFixedUpdate() {
    Walk(kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
}

void Scheduler::RunUpdate() {
    Walk(kUpdate, [](Behaviour& b) { b.Update(); });
}

void Scheduler::RunLateUpdate() {
    Walk(kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
}

void Scheduler::BroadcastApplicationFocus(bool hasFocus) {
    Walk(kFocus, [hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void Scheduler::BroadcastApplicationPause(bool paused) {
    Walk(kPause, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Scheduler::BroadcastApplicationQuit() {
    Walk(kQuit, [](Behaviour& b) { b.OnApplicationQuit(); });
}

void Scheduler::QueueDestroy(Object& target, float delaySeconds) {
    const double due = delaySeconds > 0 ? Time::timeAsDouble + delaySeconds : -std::numeric_limits<double>::infinity();
    S().destroys.push_back({Ref<Object>(target), due});
}

void Scheduler::FlushDestroys() {
    auto& queue = S().destroys;
    for (;;) {
        std::vector<Ref<Object>> due;
        std::erase_if(queue, [&due](const PendingDestroy& p) {
            if (p.due > Time::timeAsDouble) return false;
            due.push_back(p.target);
            return true;
        });
        if (due.empty()) return;
        // OnDisable and OnDestroy may queue more; they are destroyed in this same flush.
        for (const auto& target : due)
            if (Object* object = target.Get()) DestroyImmediate(object);
    }
}

void Scheduler::Reset() {
    S() = State();
}

}  // namespace Engine
