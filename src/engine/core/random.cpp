/*
 * Draws pseudo-random numbers by advancing a 64-bit state and mixing its bits. The static calls of
 * Random share one generator, so each draw there changes what later callers get.
 */
#include "engine/core/random.h"

#include "engine/core/static.h"
#include "engine/host/application.h"
#include "engine/host/host.h"

namespace engine {
namespace {

Static<RandomGenerator> generator{[] { return RandomGenerator(Random::NewSeed()); }};

}  // namespace

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, since the span from INT_MIN to INT_MAX does not fit an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    constexpr int kSteps = 1 << 24;
    // Steps run from 0 to 2^24 inclusive, all exact in a float, so `max` itself can come up.
    return min + (max - min) * (static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

int Random::Range(int min, int max) {
    return generator->Range(min, max);
}

float Random::Range(float min, float max) {
    return generator->Range(min, max);
}

std::uint64_t Random::NewSeed() {
    return Application::CurrentHost().NewSeed();
}

}  // namespace engine
