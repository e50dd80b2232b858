/*
 * Carries work between threads through one mutex-guarded queue, which each `MainThread` holds
 * weakly and `RunPosted` drains.
 */
#include "engine/scene/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/core/static.h"

namespace engine {

struct MainThread::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

namespace {

Static<std::shared_ptr<MainThread::Queue>> current{[] { return std::make_shared<MainThread::Queue>(); }};

}  // namespace

MainThread::MainThread() : queue_(*current) {}

void MainThread::Post(std::function<void()> work) const {
    // The strong reference keeps the queue alive until the push is done.
    const auto queue = queue_.lock();
    if (!queue) return;
    const std::lock_guard lock(queue->mutex);
    queue->work.push_back(std::move(work));
}

void MainThread::Post(Owner owner, std::function<void()> work) const {
    Post([owner = std::move(owner), work = std::move(work)] {
        if (owner.IsAlive()) work();
    });
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock((*current)->mutex);
        // Work runs after the lock is released, so it may post again without deadlock; what it
        // posts waits for the next call.
        due.swap((*current)->work);
    }
    for (const auto& work : due) work();
}

}  // namespace engine
