/*
 * Plans shifts on small drawn grids and checks the grid that results and the time the slide takes.
 */
#include "rules/shift.h"

#include <gtest/gtest.h>

#include "rules/drawn_grid.h"

namespace rules {
namespace {

TEST(Shift, TilesKeepTheirOrderAndStopAtBricks) {
    const Grid start = DrawnGrid({"A.B.", ".#.C", "D..E", ".F.."});
    const std::pair<Direction, Grid> cases[] = {
        {Direction::Left, DrawnGrid({"AB..", ".#C.", "DE..", "F..."})},
        {Direction::Right, DrawnGrid({"..AB", ".#.C", "..DE", "...F"})},
        {Direction::Up, DrawnGrid({"A.BC", "D#.E", ".F..", "...."})},
        {Direction::Down, DrawnGrid({"....", ".#..", "A..C", "DFBE"})},
    };
    for (const auto& [direction, expected] : cases) {
        Grid grid = start;
        // The moves are applied one after another in the order planned, so a move may enter a cell
        // that an earlier one has left.
        for (const Move move : PlanShift(start, direction)) ApplyMove(grid, move);
        EXPECT_EQ(grid, expected);
        EXPECT_TRUE(PlanShift(grid, direction).empty());
    }
}

TEST(Shift, TheFarthestTileSetsTheDurationWithinItsLimits) {
    EXPECT_FLOAT_EQ(ShiftDuration(PlanShift(DrawnGrid({".A"}), Direction::Left)), 0.3F);
    // A moves four cells and B one; only A's distance counts. One cell gives 0.3 and seven give
    // 0.5.
    EXPECT_FLOAT_EQ(ShiftDuration(PlanShift(DrawnGrid({"....A", ".B..."}), Direction::Left)), 0.4F);
    EXPECT_FLOAT_EQ(ShiftDuration(PlanShift(DrawnGrid({".......A"}), Direction::Left)), 0.5F);
}

}  // namespace
}  // namespace rules
