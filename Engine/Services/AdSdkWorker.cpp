/*
 * Runs delayed tasks on one thread, which takes them from a map sorted by due time. Post,
 * SetDriven and Advance change the queue or the clock under m_lock and signal m_wake, so the
 * thread looks again at what is due. The thread signals m_idle when nothing is due or a task has
 * ended, which releases the waiting callers. The lock is released while a task runs, so a task may
 * itself post.
 */
#include "Engine/Services/AdSdkWorker.h"

#include "Engine/Core/Debug.h"

namespace Engine {

AdSdkWorker::~AdSdkWorker() {
    {
        std::lock_guard lock(m_lock);
        m_stop = true;
        // Tasks not yet begun are dropped; the join below waits just for the one running.
        m_tasks.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void AdSdkWorker::Post(int delayMs, std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(m_lock);
        const auto due = NowLocked() + std::chrono::milliseconds(delayMs > 0 ? delayMs : 0);
        m_tasks.emplace(std::make_pair(due, m_sequence++), std::move(task));
        // Started under the lock, so two first posts cannot both create a thread.
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_all();
}

bool AdSdkWorker::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_lock);
    return m_idle.wait_for(lock, timeout, [this] { return m_tasks.empty() && !m_running; });
}

void AdSdkWorker::Reset() {
    std::unique_lock lock(m_lock);
    m_tasks.clear();
    m_driven = false;
    m_drivenNow = {};
    m_idle.wait(lock, [this] { return !m_running; });
}

AdSdkWorker::Clock::time_point AdSdkWorker::NowLocked() const { return m_driven ? m_drivenNow : Clock::now(); }

bool AdSdkWorker::DueDoneLocked() const {
    return !m_running && (m_tasks.empty() || m_tasks.begin()->first.first > NowLocked());
}

void AdSdkWorker::SetDriven(bool driven) {
    {
        std::lock_guard lock(m_lock);
        if (m_driven == driven) return;
        const Clock::time_point before = NowLocked();
        m_driven = driven;
        const Clock::time_point after = NowLocked();
        decltype(m_tasks) rebased;
        for (auto& [key, task] : m_tasks) {
            // With 5.0 s on the old clock and a task due at 5.3, 0.3 is left; on a new clock
            // reading 2.0 it becomes due at 2.3. Overdue tasks become due now.
            const auto left = key.first > before ? key.first - before : Clock::duration::zero();
            rebased.emplace(std::make_pair(after + left, key.second), std::move(task));
        }
        m_tasks = std::move(rebased);
    }
    m_wake.notify_all();
}

bool AdSdkWorker::Advance(std::chrono::microseconds step, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_lock);
    if (!m_driven) return true;
    if (step.count() > 0) m_drivenNow += std::chrono::duration_cast<Clock::duration>(step);
    m_wake.notify_all();
    return m_idle.wait_for(lock, timeout, [this] { return DueDoneLocked(); });
}

void AdSdkWorker::Run() {
    std::unique_lock lock(m_lock);
    while (!m_stop) {
        if (m_tasks.empty()) {
            m_idle.notify_all();
            m_wake.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
            continue;
        }
        auto first = m_tasks.begin();
        // A copy: the queue may change (and drop this task) while the lock is released.
        const Clock::time_point due = first->first.first;
        if (due > NowLocked()) {
            // Nothing is due: an Advance waiting for the due work may return.
            m_idle.notify_all();
            // The driven clock does not move by itself, so there is no time to wait for, only a
            // signal.
            if (m_driven) m_wake.wait(lock);
            else m_wake.wait_until(lock, due);
            continue;
        }
        std::function<void()> task = std::move(first->second);
        m_tasks.erase(first);
        // The task has left the map but has not finished; this flag keeps WaitIdle, Reset and
        // Advance from returning early.
        m_running = true;
        lock.unlock();
        // An exception that escaped the thread's function would terminate the program.
        try {
            task();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("Exception: unknown error on the advertising thread");
        }
        lock.lock();
        m_running = false;
        m_idle.notify_all();
    }
}

}  // namespace Engine
