#pragma once

#include <cstdint>

namespace bench {

/// How often the calling thread has allocated with `new`.
[[nodiscard]] std::int64_t AllocationCount();

}  // namespace bench
