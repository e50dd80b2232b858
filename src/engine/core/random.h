#pragma once

#include <cstdint>

namespace engine {

/// A small pseudo-random generator that gives the same numbers for the same seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// `min` included, `max` excluded; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

/// The engine's own generator, seeded by the host. Main thread only.
class Random {
public:
    /// `min` included, `max` excluded; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// A seed for a generator of one's own.
    static std::uint64_t NewSeed();
};

}  // namespace engine
