#include "engine/net/background_job.h"

#include <chrono>
#include <list>
#include <thread>

#include "engine/core/static.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kWaitStep{10};

using Clock = std::chrono::steady_clock;

struct RunningJob {
    // The thread holds the flags itself, as it may outlive this.
    RunningJob(std::shared_ptr<BackgroundJob::Flags> jobFlags,
               std::function<void(const BackgroundJob::Cancelled&)> work)
        : flags(std::move(jobFlags)), thread([flags = flags, work = std::move(work)] {
              work(flags->cancelled);
              flags->done = true;
          }) {}

    /// Joins the thread when it is done by `deadline`, and leaves it to itself when not.
    void EndBy(Clock::time_point deadline) {
        while (!flags->done && Clock::now() < deadline) std::this_thread::sleep_for(kWaitStep);
        if (flags->done) {
            thread.join();
        } else {
            thread.detach();
        }
    }

    const std::shared_ptr<BackgroundJob::Flags> flags;
    std::thread thread;
};

/// Ended with the application. Every job is cancelled first and then waited for until one deadline, so that the jobs
/// that are stuck hold the quit no longer than one would.
struct RunningJobs {
    RunningJobs() = default;
    RunningJobs(const RunningJobs&) = delete;
    RunningJobs& operator=(const RunningJobs&) = delete;
    ~RunningJobs() {
        for (RunningJob& job : jobs) job.flags->cancelled = true;
        const Clock::time_point deadline = Clock::now() + BackgroundJob::kLongestWaitAtTheEnd;
        for (RunningJob& job : jobs) job.EndBy(deadline);
    }

    std::list<RunningJob> jobs;
};

Static<RunningJobs> runningJobs;

}  // namespace

BackgroundJob::BackgroundJob(std::function<void(const Cancelled&)> work) {
    std::list<RunningJob>& jobs = runningJobs->jobs;
    for (auto job = jobs.begin(); job != jobs.end();) {
        if (job->flags->done) {
            job->EndBy(Clock::now());
            job = jobs.erase(job);
        } else {
            ++job;
        }
    }
    jobs.emplace_back(flags_, std::move(work));
}

Routine BackgroundJob::Wait() const {
    while (!IsDone()) co_await NextFrame();
}

}  // namespace engine
