#include "engine/net/background_job.h"

#include <chrono>
#include <list>
#include <thread>

#include "engine/core/static.h"

namespace engine {
namespace {

/// How long the end of the application waits for a cancelled job. A transfer sees its cancelling within a fraction of
/// a second; a read that no cancelling reaches, such as one of a file on a mount that hangs, is left to end by itself.
constexpr std::chrono::seconds kLongestWaitForCancelled{3};
constexpr std::chrono::milliseconds kWaitStep{10};

struct RunningJob {
    // The thread holds the flags itself, as it may outlive this.
    RunningJob(std::shared_ptr<BackgroundJob::Flags> jobFlags,
               std::function<void(const BackgroundJob::Cancelled&)> work)
        : flags(std::move(jobFlags)), thread([flags = flags, work = std::move(work)] {
              work(flags->cancelled);
              flags->done = true;
          }) {}

    ~RunningJob() {
        flags->cancelled = true;
        const auto deadline = std::chrono::steady_clock::now() + kLongestWaitForCancelled;
        while (!flags->done && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kWaitStep);
        if (flags->done) {
            thread.join();
        } else {
            thread.detach();
        }
    }

    const std::shared_ptr<BackgroundJob::Flags> flags;
    std::thread thread;
};

Static<std::list<RunningJob>> runningJobs;

}  // namespace

BackgroundJob::BackgroundJob(std::function<void(const Cancelled&)> work) {
    runningJobs->remove_if([](const RunningJob& job) { return job.flags->done.load(); });
    runningJobs->emplace_back(flags_, std::move(work));
}

Routine BackgroundJob::Wait() const {
    while (!IsDone()) co_await NextFrame();
}

}  // namespace engine
