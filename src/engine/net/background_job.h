#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "engine/time/routine.h"

namespace engine {

/// Work on a thread of its own, which the main thread polls and never waits for. Dropping the job cancels it, and the
/// thread winds down by itself. The end of the application waits a few seconds for all the threads still running
/// together, and no longer: those stuck where their cancelling cannot reach them never hold a quit.
class BackgroundJob {
public:
    using Cancelled = std::atomic<bool>;

    /// How long the end of the application waits for the cancelled jobs, all of them together. A transfer sees its
    /// cancelling within a fraction of a second; a read that no cancelling reaches, such as one of a file on a mount
    /// that hangs, is left to end by itself.
    static constexpr std::chrono::seconds kLongestWaitAtTheEnd{3};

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
