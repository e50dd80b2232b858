#include "engine/time/routine.h"

#include <vector>

#include "engine/core/static.h"
#include "engine/time/time.h"

namespace engine {

/// A started routine with the routines it is waiting for, innermost last.
struct RoutineRun {
    [[nodiscard]] bool IsAlive() const { return !stack.empty() && owner.IsAlive() && secondOwner.IsAlive(); }

    void Push(Routine routine) {
        routine.handle_.promise().run = this;
        stack.push_back(std::move(routine));
    }

    /// Runs until the routine waits or ends. A step that ends its own owner still runs to its next wait.
    void Resume() {
        waiting = false;
        while (!waiting && IsAlive()) {
            const Routine::Handle innermost = stack.back().handle_;
            innermost.resume();
            if (innermost.done()) stack.pop_back();
        }
    }

    [[nodiscard]] bool IsDue() const {
        // Frame times add up with rounding; without this, sixty sixtieths could fall short of a second.
        constexpr double kSlack = 1e-6;
        if (kind == Wait::Kind::EndOfFrame || Time::FrameCount() == waitingSinceFrame) return false;
        if (kind == Wait::Kind::NextFrame) return true;
        return (kind == Wait::Kind::GameTime ? Time::GameTime() : Time::RealTime()) + kSlack >= until;
    }

    Owner owner;
    Owner secondOwner;
    std::vector<Routine> stack;
    bool waiting = false;
    Wait::Kind kind = Wait::Kind::NextFrame;
    double until = 0;
    std::int64_t waitingSinceFrame = 0;
    std::int64_t waitingSinceFrameEnd = 0;
};

namespace {

struct Scheduler {
    /// Routines may start while this runs; they join the end of the list.
    template <class IsDue>
    void ResumeThose(IsDue isDue) {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            RoutineRun& run = *runs[i];
            if (run.IsAlive() && isDue(run)) run.Resume();
        }
        std::erase_if(runs, [](const auto& run) { return !run->IsAlive(); });
    }

    std::vector<std::shared_ptr<RoutineRun>> runs;
    std::int64_t frameEnds = 0;
};
Static<Scheduler> scheduler;

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    run->waiting = true;
    run->kind = wait.kind;
    run->until = wait.seconds + (wait.kind == Wait::Kind::RealTime ? Time::RealTime() : Time::GameTime());
    run->waitingSinceFrame = Time::FrameCount();
    run->waitingSinceFrameEnd = scheduler->frameEnds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    run->Push(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsAlive();
}

void RoutineHandle::Stop() {
    if (const auto run = run_.lock()) run->owner = {};
}

RoutineHandle Routines::Start(Owner owner, Owner secondOwner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>();
    run->owner = std::move(owner);
    run->secondOwner = std::move(secondOwner);
    run->Push(std::move(routine));
    scheduler->runs.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Routines::ResumeDue() {
    scheduler->ResumeThose([](const RoutineRun& run) { return run.IsDue(); });
}

void Routines::ResumeAtEndOfFrame() {
    const std::int64_t now = ++scheduler->frameEnds;
    scheduler->ResumeThose(
        [now](const RoutineRun& run) { return run.kind == Wait::Kind::EndOfFrame && run.waitingSinceFrameEnd < now; });
}

void Routines::StopAll() {
    scheduler->runs.clear();
}

}  // namespace engine
