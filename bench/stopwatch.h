#pragma once

/// Times a piece of work on the wall clock.

#include <chrono>

namespace bench {

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
