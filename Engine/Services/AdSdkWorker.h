#pragma once
// AdSdkWorker: the advertising SDK's own thread, running tasks after a delay of real milliseconds,
// in due order (posting order among equal due times). Started on the first Post; a task that
// throws is logged and the thread goes on. Post, WaitIdle and Reset may be called from any thread
// but the worker's own (WaitIdle there would wait for itself).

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
    /// Drops the queued tasks and waits for a running one to end.
    void Reset();

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    // Keyed by (due time, sequence) so equal due times keep posting order.
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> m_tasks;
    std::uint64_t m_sequence = 0;
    bool m_running = false;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace Engine
