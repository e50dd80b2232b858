#pragma once

/// Routines: coroutines that the engine resumes as time passes.
///
///     Routine Lamp::Blink(int times) {
///         for (int i = 0; i < times; ++i) {
///             Flip();
///             co_await Seconds(0.5f);
///         }
///     }
///
/// Take parameters by value, and never make a capturing lambda a coroutine: the routine outlives both.

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/core/lifetime.h"

namespace engine {

struct RoutineRun;

/// What a routine can wait for, besides another routine.
struct Wait {
    enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
};

/// Game time. Even a wait of 0 lasts until the next frame.
[[nodiscard]] inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
[[nodiscard]] inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
[[nodiscard]] inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// After this frame is drawn; after the next, when that point has been reached already.
[[nodiscard]] inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that has not started. Hand it to `StartRoutine`, or await it in another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine inner);

        RoutineRun* run = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend struct RoutineRun;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    [[nodiscard]] bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineRun> run_;
};

/// The scheduler. Components start their routines with `Component::StartRoutine`.
class Routines {
public:
    /// Runs the first step at once. The routine ends with either owner.
    static RoutineHandle Start(Owner owner, Owner secondOwner, Routine routine);
    static RoutineHandle Start(const Owner& owner, Routine routine) { return Start(owner, owner, std::move(routine)); }

private:
    friend class Application;
    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void StopAll();
};

}  // namespace engine
