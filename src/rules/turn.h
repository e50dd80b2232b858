/// The turn's schedule: after which pairs a board shifts and toward which of its directions, and when a wave comes and
/// what it brings. The board and the level generator's simulated player both play by it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rules/deal.h"
#include "rules/grid.h"

namespace rules {

/// The pairs after which a shifting board turns to its next direction, unless the operator sets another number.
inline constexpr int kPairsADirection = 4;
/// The pairs between two waves, and the tiles that a wave brings: two pairs.
inline constexpr int kPairsAWave = 4;
inline constexpr int kTilesAWave = 4;

/// Where a level's shifting stands between two pairs.
struct ShiftSchedule {
    /// Pairs still to match before the board starts shifting.
    int pairsBefore = 0;
    /// Pairs left before the board turns to its next direction.
    int pairsLeftInDirection = 0;
    /// The position of the current direction in the level's list.
    int direction = 0;
};

/// A level's shifting before its first pair. A negative number of pairs before shifting counts as none.
[[nodiscard]] ShiftSchedule StartShifting(int pairsBefore, int pairsADirection);

/// Counts a found pair. The board shifts from the pair that ends `pairsBefore` (from the first when that is 0); it
/// turns to the next of its `directionCount` directions on the pair that ends `pairsADirection` pairs counted from that
/// one, and on every `pairsADirection`-th pair after. With 0 it turns on every pair, from the first; a negative number
/// never turns it. `pairsADirection` is read when the count starts again, so a changed number counts from the next turn
/// on.
void CountShiftPair(ShiftSchedule& schedule, int directionCount, int pairsADirection);

/// The position of the direction that the board shifts toward once the turn of a pair counted by `CountShiftPair` has
/// played out with `tiles` on the board; none when it does not shift.
[[nodiscard]] std::optional<int> ShiftDirection(const ShiftSchedule& schedule, int directionCount, int tiles);

/// Pairs left before the next wave.
struct WaveSchedule {
    int pairsLeft = kPairsAWave;
};

/// Counts a found pair that leaves `tiles` on the board while `wavesLeft` waves are still to come. True when a wave
/// comes now; the count then starts again. No wave comes to an empty board.
[[nodiscard]] bool CountWavePair(WaveSchedule& schedule, int wavesLeft, int tiles);

/// A tile that a wave brings.
struct Placement {
    Cell cell;
    int picture = 0;

    friend bool operator==(Placement, Placement) = default;
};

/// The tiles of a wave: a pair of one picture, then a pair of another, each picture drawn from `dealt` (the pictures
/// dealt to the board, one a tile, so that a picture is as likely as its share of the tiles), on cells drawn one by one
/// from `emptyCells`. A board dealt one picture gets two pairs of it. The cells run out only on a board too full for a
/// wave, which four pairs since the last one never leave.
[[nodiscard]] std::vector<Placement> DealWave(std::span<const int> dealt, std::vector<Cell> emptyCells,
                                              const Chance& chance);

}  // namespace rules
