#pragma once

/// The way back from the threads on which the ads and the consent service call back.

#include <utility>

#include "engine/scene/main_thread.h"
#include "platform/prelude.h"

namespace platform {

/// A callback for any thread, which has `work` run with its arguments on the main thread in the next frame, unless
/// `owner` has ended by then. Make it on the main thread.
template <class Work>
[[nodiscard]] auto OnMainThread(Owner owner, Work work) {
    return [mainThread = MainThread(), owner = std::move(owner), work = std::move(work)](auto... arguments) {
        mainThread.Post(owner, [work, arguments...] { work(arguments...); });
    };
}

}  // namespace platform
