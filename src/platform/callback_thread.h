#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/time/routine.h"
#include "platform/prelude.h"

namespace platform {

/// The thread on which a local service calls back, as a remote one would. The host's clock drives it: callbacks run
/// beside the rest of a frame and are over when the frame is, so a stepped run gets each on a repeatable frame.
/// Its own methods are for the main thread.
class CallbackThread {
public:
    /// At most this many frames pass until what a callback posts to the main thread has run.
    static constexpr int kFramesToMainThread = 2;

    CallbackThread();
    ~CallbackThread();

    /// Runs `callback` on the thread, in the order asked, with copies of the arguments. An empty one is skipped.
    template <class... Parameters, class... Arguments>
    void Call(const std::function<void(Parameters...)>& callback, Arguments... arguments) {
        if (callback) Enqueue([callback, arguments...] { callback(arguments...); });
    }

private:
    class Worker;

    void Enqueue(std::function<void()> job);
    Routine Deliver();

    std::vector<std::function<void()>> waiting_;
    std::unique_ptr<Worker> worker_;
    RoutineHandle delivering_;
    Scope scope_;
};

}  // namespace platform
