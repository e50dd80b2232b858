/*
 * Plans a slide on a copy of the board and returns it as a list of moves, leaving the caller's
 * grid as it was. Each move is made on the copy as soon as it is found, so the next tile sees the
 * gap it left.
 */
#include "rules/shift.h"

#include <algorithm>
#include <cstdlib>

namespace rules {

std::optional<Cell> FindNextMoveGrid(const Grid& grid, Cell from, Direction direction) {
    std::optional<Cell> target;
    // `At` calls everything outside the board empty, so without `Contains` this loop would run on
    // past the edge.
    for (Cell next = Step(from, direction); grid.Contains(next) && grid.At(next) == Grid::kEmpty;
         next = Step(next, direction)) {
        target = next;
    }
    return target;
}

std::vector<Move> PlanShift(const Grid& grid, Direction direction) {
    const bool horizontal = IsHorizontal(direction);
    const bool towardOrigin = direction == Direction::Left || direction == Direction::Up;
    const int lines = horizontal ? grid.Rows() : grid.Columns();
    const int length = horizontal ? grid.Columns() : grid.Rows();

    Grid shifted = grid;
    std::vector<Move> moves;
    for (int line = 0; line < lines; ++line) {
        // The leading tiles go first, so that those behind find them in place.
        for (int i = 0; i < length; ++i) {
            const int position = towardOrigin ? i : length - 1 - i;
            const Cell cell = horizontal ? Cell{position, line} : Cell{line, position};
            if (!shifted.HasTile(cell)) continue;
            if (const auto target = FindNextMoveGrid(shifted, cell, direction)) {
                moves.push_back({cell, *target});
                // Shifting the row 5, 7, empty, empty to the right moves 7 from column 1 to 3,
                // then 5 from 0 to 2.
                ApplyMove(shifted, moves.back());
            }
        }
    }
    return moves;
}

void ApplyMove(Grid& grid, Move move) {
    grid.Set(move.to, grid.At(move.from));
    // Cleared last, so a move must have two different cells or its tile is lost.
    grid.Set(move.from, Grid::kEmpty);
}

float ShiftDuration(std::span<const Move> moves) {
    int farthest = 0;
    for (const auto& [from, to] : moves) {
        farthest = std::max(farthest, std::abs(to.x - from.x) + std::abs(to.y - from.y));
    }
    // Up to three cells take 0.3 seconds, four 0.4, and five or more 0.5. An empty plan gives the
    // minimum.
    return std::clamp(kShiftSecondsPerCell * static_cast<float>(farthest), kMinShiftSeconds, kMaxShiftSeconds);
}

}  // namespace rules
