/*
 * Runs coroutine routines as records kept in start order, each holding its frame, its owner's slot
 * and generation, and the routine awaiting it. Starting a routine runs its first step at once; an
 * awaitable then leaves a wait in the promise through Suspend, and the two frame passes or a
 * finishing child resume it. Stopping only sets a flag. Compact frees flagged frames later, when
 * no pass is walking and no routine is being resumed, so references held further up the call stack
 * stay valid.
 */
#include "Engine/Time/Routines.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

struct Record {
    std::uint64_t id = 0;
    Routine::Handle handle;
    std::uint32_t ownerSlot = 0;  // 0: no owner
    std::uint32_t ownerGeneration = 0;
    // Id of the awaiting routine, 0 when started through Routines::Start. An id rather than a
    // pointer, so a parent already freed is simply not found.
    std::uint64_t parent = 0;
    bool running = false;
    // Set on a normal end as well as on a stop; the record may outlive it until Compact runs.
    bool stopped = false;
};

struct State {
    // Held by unique_ptr so that a Record keeps its address while the vector grows; byId and the
    // pass batches hold raw pointers to it.
    std::vector<std::unique_ptr<Record>> records;  // in start order
    std::unordered_map<std::uint64_t, Record*> byId;
    std::unordered_map<std::uint32_t, int> ownedCount;  // owner slot -> live routines
    std::vector<Record*> snapshot;
    std::vector<std::uint64_t> stack;  // routines being resumed, innermost last
    std::uint64_t nextId = 1;
    int walking = 0;  // ResumeWhere passes in progress: records must not be freed under them
    bool anyStopped = false;
};

State& S() {
    static State state;
    return state;
}

bool OwnerAlive(const Record& r) {
    return r.ownerSlot == 0 || ObjectSlots::Lookup(r.ownerSlot, r.ownerGeneration) != nullptr;
}

// The log context of the routine's failures; nullptr without a (live) owner.
const Object* Owner(const Record& r) {
    return r.ownerSlot == 0 ? nullptr : ObjectSlots::Lookup(r.ownerSlot, r.ownerGeneration);
}

// Flags the routine and, down the chain, the child it awaits: if A waits for B and B for C,
// stopping A stops all three. The early return keeps ownedCount from being lowered twice for one
// record.
void MarkStopped(Record& r) {
    if (r.stopped) return;
    r.stopped = true;
    S().anyStopped = true;
    if (r.ownerSlot != 0) {
        auto it = S().ownedCount.find(r.ownerSlot);
        if (it != S().ownedCount.end() && --it->second == 0) S().ownedCount.erase(it);
    }
    RoutineWait& wait = r.handle.promise().wait;
    if (wait.kind == RoutineWait::Kind::Child)
        if (auto it = S().byId.find(wait.child); it != S().byId.end()) MarkStopped(*it->second);
}

// Frees the frames of stopped routines that are not on the resume stack.
void Compact() {
    State& s = S();
    // A pass holds raw Record pointers, and a routine on the stack is still executing in its
    // frame, so nothing is freed until both are over.
    if (!s.anyStopped || s.walking > 0 || !s.stack.empty()) return;
    s.anyStopped = false;
    std::size_t kept = 0;
    for (auto& r : s.records) {
        if (r->stopped && !r->running) {
            r->handle.destroy();
            s.byId.erase(r->id);
            continue;
        }
        if (r->stopped) s.anyStopped = true;
        // Moves survivors forward, which keeps start order: with A, B, C and B stopped, C moves to
        // index 1 and the vector shrinks to 2.
        s.records[kept++] = std::move(r);
    }
    s.records.resize(kept);
}

void Resume(Record& r);

// A finished child hands control back to the parent that awaited it.
void Finish(Record& r) {
    MarkStopped(r);
    if (r.parent == 0) return;
    auto it = S().byId.find(r.parent);
    if (it == S().byId.end()) return;
    Record& parent = *it->second;
    // The parent goes on only if it still waits for this very child. When the child ends within
    // its first step the parent is itself still running, and Resume leaves it alone.
    if (!parent.stopped && parent.handle.promise().wait.kind == RoutineWait::Kind::Child &&
        parent.handle.promise().wait.child == r.id)
        Resume(parent);
}

void Resume(Record& r) {
    if (r.stopped || r.running) return;
    // Cleared first, so that a wait already served is not taken for the routine's next one.
    r.handle.promise().wait = {};
    r.running = true;
    // StartChild reads the top of this stack to learn which routine is awaiting.
    S().stack.push_back(r.id);
    r.handle.resume();
    S().stack.pop_back();
    r.running = false;
    auto& promise = r.handle.promise();
    if (promise.error) {
        // Taken out of the promise so it is reported once; the routine still counts as done below
        // and its parent resumes.
        std::exception_ptr error = std::exchange(promise.error, nullptr);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::LogException(e, Owner(r));
        } catch (...) {
            Debug::LogException("Exception: unknown exception in a routine", Owner(r));
        }
    }
    if (r.handle.done()) Finish(r);
}

// A predicate that throws is logged and stops its routine, as a throwing step does.
bool PredicateHolds(Record& r) {
    bool holds = false;
    if (!SafeCall([&] { holds = r.handle.promise().wait.predicate(); }, Owner(r))) {
        MarkStopped(r);
        return false;
    }
    return holds;
}

bool Due(Record& r) {
    using Kind = RoutineWait::Kind;
    const RoutineWait& wait = r.handle.promise().wait;
    switch (wait.kind) {
        // A routine that suspended on something other than our awaitables goes on next pass.
        case Kind::Ready: return true;
        // The frame is the one in which the routine suspended: a wait begun in frame 10 is due
        // from frame 11, even if the pass meets it again in frame 10.
        case Kind::NextFrame: return Time::frameCount > wait.frame;
        case Kind::GameSeconds: return Time::frameCount > wait.frame && Time::timeAsDouble >= wait.until;
        case Kind::RealSeconds:
            return Time::frameCount > wait.frame && FrameLoop::clock().Now() >= wait.until;
        case Kind::Until: return Time::frameCount > wait.frame && wait.predicate && PredicateHolds(r);
        // EndOfFrame waits are served by ResumeEndOfFrame and Child waits by Finish.
        default: return false;
    }
}

RoutineHandle StartRecord(Routine routine, std::uint32_t ownerSlot, std::uint32_t ownerGeneration,
                          std::uint64_t parent) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    State& s = S();
    auto record = std::make_unique<Record>();
    record->id = s.nextId++;
    record->handle = handle;
    record->ownerSlot = ownerSlot;
    record->ownerGeneration = ownerGeneration;
    record->parent = parent;
    Record& r = *record;
    // Registered before the first step runs, since that step may start children, which look their
    // parent up here.
    s.byId[r.id] = &r;
    s.records.push_back(std::move(record));
    if (ownerSlot != 0) ++s.ownedCount[ownerSlot];
    // Copied out now, because Compact may free the record if the first step was also the last.
    RoutineHandle result{r.id};
    Resume(r);
    Compact();
    return result;
}

}  // namespace

void RoutineAwaitDetail::Suspend(Routine::Handle handle, RoutineWait wait) {
    // Stamped here for every kind of wait; Due compares against it.
    wait.frame = Time::frameCount;
    handle.promise().wait = std::move(wait);
}

// Returns 0 when no routine is being resumed or the child ended within its first step, so there is
// nothing to wait for.
std::uint64_t RoutineAwaitDetail::StartChild(Routine child) {
    State& s = S();
    if (s.stack.empty()) return 0;
    Record& parent = *s.byId.at(s.stack.back());
    // The child takes its parent's owner, so StopAll and the owner check reach it too.
    RoutineHandle handle = StartRecord(std::move(child), parent.ownerSlot, parent.ownerGeneration, parent.id);
    return Routines::IsRunning(handle) ? handle.id : 0;
}

double RoutineAwaitDetail::ClockNow() { return FrameLoop::clock().Now(); }
double RoutineAwaitDetail::GameTime() { return Time::timeAsDouble; }

RoutineHandle Routines::Start(Routine routine) { return StartRecord(std::move(routine), 0, 0, 0); }

RoutineHandle Routines::Start(const Object& owner, Routine routine) {
    return StartRecord(std::move(routine), owner.slotIndex(), owner.slotGeneration(), 0);
}

void Routines::Stop(RoutineHandle handle) {
    auto it = S().byId.find(handle.id);
    if (it == S().byId.end()) return;
    MarkStopped(*it->second);
    Compact();
}

void Routines::StopAll(const Object& owner) {
    State& s = S();
    // Counts are erased at zero, so an owner without live routines skips the scan.
    if (!s.ownedCount.contains(owner.slotIndex())) return;
    for (auto& r : s.records)
        if (r->ownerSlot == owner.slotIndex() && r->ownerGeneration == owner.slotGeneration()) MarkStopped(*r);
    Compact();
}

bool Routines::IsRunning(RoutineHandle handle) {
    auto it = S().byId.find(handle.id);
    return it != S().byId.end() && !it->second->stopped;
}

bool Routines::IsOwnedBy(RoutineHandle handle, const Object& owner) {
    auto it = S().byId.find(handle.id);
    if (it == S().byId.end() || it->second->stopped) return false;
    const Record& r = *it->second;
    return r.ownerSlot == owner.slotIndex() && r.ownerGeneration == owner.slotGeneration();
}

std::size_t Routines::RunningCount() {
    std::size_t count = 0;
    for (auto& r : S().records) count += r->stopped ? 0 : 1;
    return count;
}

namespace {
template <class Pred>
void ResumeWhere(Pred due) {
    State& s = S();
    // Routines started while walking wait for the next pass.
    s.snapshot.clear();
    for (auto& r : s.records) s.snapshot.push_back(r.get());
    // The buffer is moved into a local, so a nested pass fills its own vector; it is handed back
    // below to reuse its capacity.
    std::vector<Record*> batch;
    batch.swap(s.snapshot);
    ++s.walking;
    for (Record* r : batch) {
        // An earlier routine in this batch may have stopped this one.
        if (r->stopped) continue;
        if (!OwnerAlive(*r)) {
            MarkStopped(*r);
            continue;
        }
        if (due(*r)) Resume(*r);
    }
    --s.walking;
    batch.clear();
    s.snapshot.swap(batch);
    Compact();
}
}  // namespace

void Routines::ResumeDue() { ResumeWhere(Due); }

void Routines::ResumeEndOfFrame() {
    // No frame check: a routine that began waiting earlier in this frame resumes in it. One that
    // waits again during the pass is not revisited, as the batch lists each record once.
    ResumeWhere([](const Record& r) { return r.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame; });
}

void Routines::Reset() {
    // nextId is not reset, so handles from before do not match routines started later.
    State& s = S();
    for (auto& r : s.records) r->handle.destroy();
    s.records.clear();
    s.byId.clear();
    s.ownedCount.clear();
    s.snapshot.clear();
    s.stack.clear();
    s.anyStopped = false;
}

}  // namespace Engine
