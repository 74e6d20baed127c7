#pragma once
// Work handed to the main loop: run at frame step 5 of the next frame that reaches it.
//
// Post may be called from any thread (the advertising stand-in's callbacks and platform timers
// arrive on their own threads); the task always runs on the main thread, in posting order.

#include <cstddef>
#include <functional>

namespace Engine::MainLoop {

/// Queues `task`; a task that throws is logged and the rest still run.
void Post(std::function<void()> task);

/// Frame step 5: runs the tasks queued before this call; tasks they post wait for the next frame.
void RunPosted();

std::size_t PendingCount();

/// Drops queued tasks without running them (tests, engine shutdown).
void Reset();

}  // namespace Engine::MainLoop
