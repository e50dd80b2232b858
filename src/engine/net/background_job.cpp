#include "engine/net/background_job.h"

#include <list>
#include <thread>

#include "engine/core/static.h"

namespace engine {
namespace {

struct RunningJob {
    RunningJob(std::shared_ptr<BackgroundJob::Flags> jobFlags,
               std::function<void(const BackgroundJob::Cancelled&)> work)
        : flags(std::move(jobFlags)), thread([this, work = std::move(work)] {
              work(flags->cancelled);
              flags->done = true;
          }) {}

    ~RunningJob() {
        flags->cancelled = true;
        thread.join();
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
