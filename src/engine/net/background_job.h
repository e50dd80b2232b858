#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/time/routine.h"

namespace engine {

/// Work on a thread of its own, which the main thread polls and never waits for. Dropping the job cancels it, and the
/// thread winds down by itself. The end of the application waits a few seconds for the threads still running, and no
/// longer: one stuck where its cancelling cannot reach it never holds a quit.
class BackgroundJob {
public:
    using Cancelled = std::atomic<bool>;

    /// `work` may outlive the job, so it must own what it touches. It should return soon once cancelled.
    explicit BackgroundJob(std::function<void(const Cancelled&)> work);
    ~BackgroundJob() { Cancel(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    /// From then on, what the work has written may be read.
    [[nodiscard]] bool IsDone() const { return flags_->done; }
    void Cancel() { flags_->cancelled = true; }
    /// To be awaited by the routine that holds the job.
    Routine Wait() const;

    struct Flags {
        Cancelled cancelled = false;
        std::atomic<bool> done = false;
    };

private:
    std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
};

}  // namespace engine
