/// Sliding a board's tiles toward one side.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rules/grid.h"

namespace rules {

inline constexpr float kMinShiftSeconds = 0.3F;
inline constexpr float kMaxShiftSeconds = 0.5F;
inline constexpr float kShiftSecondsPerCell = 0.1F;
/// A board with this many tiles or fewer no longer shifts.
inline constexpr int kTilesThatStopShifting = 10;

struct Move {
    Cell from;
    Cell to;

    friend bool operator==(Move, Move) = default;
};

/// The far end of the run of empty cells beside `from`; none when the neighbour is taken or off the board.
[[nodiscard]] std::optional<Cell> FindNextMoveGrid(const Grid& grid, Cell from, Direction direction);

/// Slides every tile as far as it goes. Bricks stay put and stop the tiles behind them.
/// Made in order, each move finds its target empty.
[[nodiscard]] std::vector<Move> PlanShift(const Grid& grid, Direction direction);

void ApplyMove(Grid& grid, Move move);

/// The seconds that all tiles of a shift slide for, set by the one that goes farthest.
[[nodiscard]] float ShiftDuration(std::span<const Move> moves);

}  // namespace rules
