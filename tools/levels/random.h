/// The generator's chance: the same numbers from the same seed with every compiler and library.
#pragma once

#include <cstdint>
#include <iterator>

#include "rules/deal.h"

namespace levels {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// SplitMix64.
    int Below(int exclusiveMax) {
        // The state moves on before the bits are mixed, wrapping at 64 bits. `exclusiveMax` must
        // be above 0, as it is the divisor.
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<int>((bits ^ (bits >> 31)) % static_cast<std::uint64_t>(exclusiveMax));
    }

    int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
    // Uses up one draw even at 0, which never succeeds, and at 100, which always does.
    bool Percent(int likelihood) { return Below(100) < likelihood; }

    template <typename List>
    auto OneOf(const List& list) {
        return list[Below(static_cast<int>(std::size(list)))];
    }

    // Holds a pointer to this object, which must outlive it and stay in place; its draws advance
    // the same sequence.
    rules::Chance AsChance() {
        return [this](int exclusiveMax) { return Below(exclusiveMax); };
    }

private:
    std::uint64_t state_;
};

}  // namespace levels
