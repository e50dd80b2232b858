/// Plays a level by the game's rules, to learn what it scores and how long it takes.
#pragma once

#include "levels/level.h"
#include "levels/random.h"

namespace levels {

struct Playthrough {
    /// The pairs the player matched; hammers take the rest.
    int pairs = 0;
    int pathScore = 0;
    /// Seconds in which the board took no taps: shifts and automatic shuffles.
    double waiting = 0;

    [[nodiscard]] double Seconds(double secondsAPair) const { return pairs * secondsAPair + waiting; }
};

/// The player uses no booster and, like a person, tends to see near pairs first.
[[nodiscard]] Playthrough Play(const Level& level, Random& random);

}  // namespace levels
