#include "Engine/Services/AdSdkWorker.h"

#include "Engine/Core/Debug.h"

namespace Engine {

AdSdkWorker::~AdSdkWorker() {
    {
        std::lock_guard lock(m_lock);
        m_stop = true;
        m_tasks.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void AdSdkWorker::Post(int delayMs, std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(m_lock);
        const auto due = Clock::now() + std::chrono::milliseconds(delayMs > 0 ? delayMs : 0);
        m_tasks.emplace(std::make_pair(due, m_sequence++), std::move(task));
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
    m_idle.wait(lock, [this] { return !m_running; });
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
        if (due > Clock::now()) {
            m_wake.wait_until(lock, due);
            continue;
        }
        std::function<void()> task = std::move(first->second);
        m_tasks.erase(first);
        m_running = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("Exception: unknown error on the advertising thread");
        }
        lock.lock();
        m_running = false;
        if (m_tasks.empty()) m_idle.notify_all();
    }
}

}  // namespace Engine
