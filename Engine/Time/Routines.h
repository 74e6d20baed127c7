#pragma once
// The routine scheduler: starts, resumes and stops routines on the main thread.
//
// A routine started with an owner belongs to it: it stops when the owner is destroyed or becomes
// inactive (Behaviour reports that through StopAll). A routine started without an owner runs to
// its end whatever happens to the scene. Main thread only.

#include <cstddef>
#include <cstdint>

#include "Engine/Time/Routine.h"

namespace Engine {

class Object;

/// Identifies one started routine; stays valid (and harmless) after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace Routines {

/// Runs the routine's first step now; later steps run as its waits allow. An empty routine or one
/// that finished within its first step returns a handle that names nothing running.
RoutineHandle Start(Routine routine);
RoutineHandle Start(const Object& owner, Routine routine);

/// Stops a routine (and the child it waits for). A routine that stops itself is freed at its next
/// suspension. Stopping an ended routine does nothing.
void Stop(RoutineHandle handle);
/// Stops every routine of the owner.
void StopAll(const Object& owner);

bool IsRunning(RoutineHandle handle);
/// True when the routine is running and was started for `owner` (or under one of its routines).
bool IsOwnedBy(RoutineHandle handle, const Object& owner);
std::size_t RunningCount();

/// Frame step 5: resumes the routines whose frame, time or predicate waits are over.
void ResumeDue();
/// Frame step 9: resumes the routines waiting for the end of the frame.
void ResumeEndOfFrame();

/// Drops every routine without resuming it (tests, engine shutdown).
void Reset();

}  // namespace Routines
}  // namespace Engine
