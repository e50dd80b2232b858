/*
 * Tests the search for a path of at most three straight segments between two equal tiles. Drawn
 * boards fix which route is preferred and how many cells it covers, one board shows where the
 * short search gives up, and random boards compare the results with Walks, a plain recursive
 * version of the rule.
 */
#include "rules/path_search.h"

#include <random>

#include <gtest/gtest.h>

#include "rules/drawn_grid.h"

namespace rules {
namespace {

std::vector<Cell> Points(const std::optional<Path>& path) {
    if (!path) return {};
    // A path of numberLine segments has one more point than that, and only those are compared. No
    // path gives an empty list.
    return {path->points.begin(), path->points.begin() + path->numberLine + 1};
}

/// The rule itself, a cell at a time.
bool Walks(const Grid& grid, Cell from, Cell target, int segmentsLeft) {
    if (segmentsLeft == 0) return false;
    for (const Direction direction : kDirections) {
        for (Cell cell = Step(from, direction);; cell = Step(cell, direction)) {
            // The target is tested before the cell is checked for being empty, because the target
            // is itself a tile and would stop the line. The ring check comes before At, so no cell
            // further out than one step beyond the board is looked up.
            if (cell == target) return true;
            const bool withinRing = cell.x >= -1 && cell.x <= grid.Columns() && cell.y >= -1 && cell.y <= grid.Rows();
            if (!withinRing || grid.At(cell) != Grid::kEmpty) break;
            // From each empty cell on the line, the rest of the way is tried with one segment
            // fewer.
            if (Walks(grid, cell, target, segmentsLeft - 1)) return true;
        }
    }
    return false;
}

TEST(PathSearch, TakesThePreferredRoute) {
    // The score counts the cells covered, both ends included: over the brick that is (0,0),
    // (0,-1), (1,-1), (2,-1) and (2,0), so 5. Row -1 is the free ring above the board. Where there
    // is no path, the points are empty and the score is 0.
    const struct {
        const char* name;
        Grid grid;
        Cell from;
        Cell to;
        std::vector<Cell> points;
        int score;
    } cases[] = {
        {"neighbours", DrawnGrid({"AA"}), {0, 0}, {1, 0}, {{0, 0}, {1, 0}}, 2},
        {"across a gap", DrawnGrid({"A..A"}), {3, 0}, {0, 0}, {{3, 0}, {0, 0}}, 4},
        {"sideways first", DrawnGrid({".A", "A."}), {0, 1}, {1, 0}, {{0, 1}, {1, 1}, {1, 0}}, 3},
        {"over a brick", DrawnGrid({"A#A"}), {0, 0}, {2, 0}, {{0, 0}, {0, -1}, {2, -1}, {2, 0}}, 5},
        {"right before left", DrawnGrid({".A.", ".B.", ".A."}), {1, 2}, {1, 0}, {{1, 2}, {2, 2}, {2, 0}, {1, 0}}, 5},
        {"near corner first", DrawnGrid({"A..", "..A"}), {0, 0}, {2, 1}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, 4},
        {"four segments", DrawnGrid({"AB", "BA"}), {0, 0}, {1, 1}, {}, 0},
    };
    for (const auto& test : cases) {
        const auto path = FindPath(GridProbe(test.grid), test.from, test.to);
        EXPECT_EQ(Points(path), test.points) << test.name;
        EXPECT_EQ(path ? path->CellCount() : 0, test.score) << test.name;
    }
}

TEST(PathSearch, AHintFallsBackOnThePairsThatTheShortSearchMisses) {
    // From either tile, the nearest turn leads into a pocket.
    const Grid grid = DrawnGrid({"#######", "#.....#", "#..#..#", "#A###A#", "#######"});
    const GridProbe probe(grid);
    EXPECT_FALSE(FindPartner(probe, {1, 3}, 'A', Reach::Short));
    EXPECT_FALSE(FindPartner(probe, {5, 3}, 'A', Reach::Short));
    EXPECT_EQ(Points(FindAnyPair(grid)), (std::vector<Cell>{{1, 3}, {1, 1}, {5, 1}, {5, 3}}));
}

TEST(PathSearch, AgreesWithAWalkOnRandomBoards) {
    // The fixed seed deals the same boards on each run, so the board number in a failure message
    // can be found again.
    std::mt19937 random(1);
    for (int board = 0; board < 1500; ++board) {
        Grid grid(2 + static_cast<int>(random() % 7), 1 + static_cast<int>(random() % 9));
        const int pictures = 2 + static_cast<int>(random() % 30);
        for (const Cell cell : grid.EmptyCells()) {
            // Of ten rolls, 0 makes a brick, 1 to 5 a tile and 6 to 9 leave the cell empty.
            const auto roll = random() % 10;
            if (roll < 6) grid.Set(cell, roll == 0 ? Grid::kBrick : static_cast<int>(random() % pictures));
        }
        const GridProbe probe(grid);
        bool hasMove = false;
        for (const Cell from : grid.Tiles()) {
            bool hasPartner = false;
            for (const Cell to : grid.Tiles()) {
                if (from == to || grid.At(from) != grid.At(to)) continue;
                const bool joined = Walks(grid, from, to, 3);
                ASSERT_EQ(FindPath(probe, from, to).has_value(), joined) << "board " << board;
                hasPartner |= joined;
            }
            // The complete search must find a partner exactly when the walk joined this tile to at
            // least one equal tile.
            ASSERT_EQ(FindPartner(probe, from, grid.At(from), Reach::Complete).has_value(), hasPartner);
            hasMove |= hasPartner;
        }
        const auto hint = FindAnyPair(grid);
        ASSERT_EQ(hint.has_value(), hasMove) << "board " << board;
        // Which pair the hint names is left open; it only has to be of one picture and joined by
        // the walk.
        ASSERT_TRUE(!hint ||
                    (grid.At(hint->From()) == grid.At(hint->To()) && Walks(grid, hint->From(), hint->To(), 3)));
    }
}

}  // namespace
}  // namespace rules
