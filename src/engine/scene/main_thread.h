#pragma once

#include <functional>
#include <memory>

#include "engine/core/lifetime.h"

namespace engine {

/// The way from other threads to the main thread. Take one on the main thread and give copies to any other; what is
/// posted after the application has ended is dropped.
class MainThread {
public:
    MainThread();

    /// `work` runs early in the next frame, in the order posted.
    void Post(std::function<void()> work) const;
    /// The same, unless `owner` has ended by then. The owner too must have been made on the main thread.
    void Post(Owner owner, std::function<void()> work) const;

    /// Runs what has been posted so far. The application calls this once a frame.
    static void RunPosted();

    struct Queue;

private:
    std::weak_ptr<Queue> queue_;
};

}  // namespace engine
