#pragma once
// AdSdkWorker: the advertising SDK's own thread, running tasks after a delay of milliseconds, in
// due order (posting order among equal due times). Started on the first Post; a task that throws
// is logged and the thread goes on.
//
// The delays count on real time, or, once SetDriven(true), on a clock that only Advance moves: a
// host that advances it by its frame time each frame gets every answer on the same frame in every
// run, however fast the frames run (headless runs are faster than real time). Advance returns once
// every task due by then has run, so what those tasks hand the host is already queued. Switching
// the clock keeps each queued task's remaining delay. Post, WaitIdle, Advance and Reset may be
// called from any thread but the worker's own (waiting there would wait for itself).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine {

class AdSdkWorker {
public:
    AdSdkWorker() = default;
    ~AdSdkWorker();
    AdSdkWorker(const AdSdkWorker&) = delete;
    AdSdkWorker& operator=(const AdSdkWorker&) = delete;

    /// Runs `task` on the worker thread `delayMs` from now (at once for 0 or less).
    void Post(int delayMs, std::function<void()> task);
    /// Waits until no task is queued or running; false when `timeout` passed first.
    bool WaitIdle(std::chrono::milliseconds timeout);
    /// Drops the queued tasks and waits for a running one to end; the clock goes back to real time.
    void Reset();

    /// Delays count on the driven clock (true) or on real time (false).
    void SetDriven(bool driven);
    /// Moves the driven clock on by `step` (nothing on real time), then waits until every task due
    /// by then, and every task those post with no delay, has run; false when `timeout` passed first.
    bool Advance(std::chrono::microseconds step,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

private:
    using Clock = std::chrono::steady_clock;
    void Run();
    /// The time on the clock in use. Called with the lock held.
    Clock::time_point NowLocked() const;
    /// Nothing due by the clock in use is queued or running. Called with the lock held.
    bool DueDoneLocked() const;

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    // Keyed by (due time, sequence) so equal due times keep posting order.
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> m_tasks;
    std::uint64_t m_sequence = 0;
    bool m_running = false;
    bool m_stop = false;
    bool m_driven = false;
    // The driven clock, as a time point counted from the clock's epoch.
    Clock::time_point m_drivenNow{};
    std::thread m_thread;
};

}  // namespace Engine
