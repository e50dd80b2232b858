/*
 * Replaces the program's global `new` and `delete` so that each thread counts its own allocations;
 * `delete` leaves the count alone, so it only rises.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t bench::AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size) {
    ++allocationCount;
    // `malloc(0)` may return null, which would pass here for a lack of memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
