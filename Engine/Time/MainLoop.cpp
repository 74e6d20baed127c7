/*
 * Collects tasks from other threads in a locked queue and runs them in batches on the thread that
 * calls RunPosted.
 */
#include "Engine/Time/MainLoop.h"

#include <mutex>
#include <vector>

#include "Engine/Core/Debug.h"

namespace Engine {
namespace {

std::mutex g_lock;
std::vector<std::function<void()>> g_queue;

}  // namespace

void MainLoop::Post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard lock(g_lock);
    g_queue.push_back(std::move(task));
}

void MainLoop::RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_lock);
        // Emptying the queue by a swap lets the tasks run unlocked, so they can post without
        // deadlock.
        batch.swap(g_queue);
    }
    for (auto& task : batch) SafeCall(task);
}

std::size_t MainLoop::PendingCount() {
    std::lock_guard lock(g_lock);
    return g_queue.size();
}

void MainLoop::Reset() {
    std::lock_guard lock(g_lock);
    g_queue.clear();
}

}  // namespace Engine
