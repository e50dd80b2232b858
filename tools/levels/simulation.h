/// Plays a level by the game's rules, to learn what it scores and how long it takes.
#pragma once

#include <optional>
#include <vector>

#include "levels/level.h"
#include "levels/random.h"
#include "rules/turn.h"

namespace levels {

/// What the board did after one of the player's pairs.
struct TurnPlayed {
    /// The tiles that a wave brought, if one came.
    std::vector<rules::Placement> wave;
    /// The direction that the board shifted toward, if it shifted.
    std::optional<rules::Direction> shift;
};

struct Playthrough {
    /// The pairs the player matched; hammers take the rest.
    int pairs = 0;
    int pathScore = 0;
    /// Seconds in which the board took no taps: shifts and automatic shuffles.
    double waiting = 0;
    /// One a pair the player matched.
    std::vector<TurnPlayed> turns;

    [[nodiscard]] double Seconds(double secondsAPair) const { return pairs * secondsAPair + waiting; }
};

/// The player uses no booster and, like a person, tends to see near pairs first.
[[nodiscard]] Playthrough Play(const Level& level, Random& random);

}  // namespace levels
