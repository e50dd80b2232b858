/*
 * Runs queued callbacks on a worker thread while the main thread gets on with its frame. Enqueue
 * collects jobs and starts Deliver if it is not running; Deliver hands the worker one batch per
 * frame and waits for it at the frame's end. Both threads meet in a phase guarded by a mutex, and
 * each Begin needs its Finish before the next Begin.
 */
#include "platform/callback_thread.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

class CallbackThread::Worker {
public:
    ~Worker() {
        Enter(Phase::Stopping);
        thread_.join();
    }

    void Begin(std::vector<std::function<void()>> jobs) {
        // Set without the lock: the worker does not touch the list while Idle, which holds only if
        // the previous batch has been finished.
        jobs_ = std::move(jobs);
        Enter(Phase::Busy);
    }

    /// What the jobs have captured is released here, on the main thread, where it was made.
    void Finish() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return phase_ == Phase::Idle; });
        jobs_.clear();
    }

private:
    enum class Phase { Idle, Busy, Stopping };

    void Enter(Phase phase) {
        const std::lock_guard lock(mutex_);
        phase_ = phase;
        changed_.notify_all();
    }

    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return phase_ != Phase::Idle; });
            if (phase_ == Phase::Stopping) return;
            // The mutex stays locked while the jobs run, so Finish and the destructor cannot get
            // past a batch that is under way.
            for (const auto& job : jobs_) job();
            phase_ = Phase::Idle;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    Phase phase_ = Phase::Idle;
    std::vector<std::function<void()>> jobs_;
    // Declared last because the thread starts in this initializer, and Run uses the members above
    // at once.
    std::thread thread_{[this] { Run(); }};
};

CallbackThread::CallbackThread() = default;
CallbackThread::~CallbackThread() = default;

void CallbackThread::Enqueue(std::function<void()> job) {
    waiting_.push_back(std::move(job));
    // The job is queued first, since Deliver ends as soon as it finds the list empty.
    if (!delivering_.IsRunning()) delivering_ = Routines::Start(scope_, Deliver());
}

Routine CallbackThread::Deliver() {
    if (!worker_) worker_ = std::make_unique<Worker>();
    while (!waiting_.empty()) {
        // Routines resume after the frame has run what other threads posted, so nothing races with that step.
        co_await NextFrame();
        // Leaves an empty list behind, so what is queued while this batch runs forms the next one,
        // a frame later.
        worker_->Begin(std::exchange(waiting_, {}));
        co_await EndOfFrame();
        worker_->Finish();
    }
}

}  // namespace platform
