/// Finds the paths of at most three straight segments that join two tiles. The searches allocate nothing.
#pragma once

#include <array>
#include <optional>

#include "rules/grid.h"

namespace rules {

/// What lies along a straight line from a cell.
struct Sight {
    /// The free cells before the hit; with no hit, those up to and including the ring (see `CellsToRing`).
    int freeCells = 0;
    /// The cell of the first tile or brick in the way.
    std::optional<Cell> hit;
    /// The picture id of the tile hit; negative for a brick and for nothing.
    int picture = Grid::kEmpty;
};

/// How a search sees a board. The running board casts rays; everything else looks at a `Grid`.
class Probe {
public:
    virtual ~Probe() = default;

    /// `from` may lie in the ring. Whatever stands on `from` itself is not seen.
    [[nodiscard]] virtual Sight Look(Cell from, Direction direction) const = 0;
};

/// The free cells of a look that hits nothing: from 1 to 20.
[[nodiscard]] int CellsToRing(Cell from, Direction direction, int columns, int rows);

/// Sees a grid, which must outlive it.
class GridProbe final : public Probe {
public:
    explicit GridProbe(const Grid& grid) : grid_(grid) {}
    explicit GridProbe(Grid&&) = delete;

    [[nodiscard]] Sight Look(Cell from, Direction direction) const override;

private:
    const Grid& grid_;
};

/// `points[0]` to `points[numberLine]` are the tile searched from, the corners, and the tile reached.
struct Path {
    std::array<Cell, 4> points;
    /// The number of segments.
    int numberLine = 0;

    [[nodiscard]] Cell From() const { return points[0]; }
    [[nodiscard]] Cell To() const { return points[numberLine]; }
    /// The cells passed through, both tiles included: what the match scores.
    [[nodiscard]] int CellCount() const;
};

/// The path from the second pick to the first, whatever their pictures. Sides facing the first pick are tried first,
/// and near corners before far ones. It finds a path whenever there is one.
[[nodiscard]] std::optional<Path> FindPath(const Probe& probe, Cell secondPick, Cell firstPick);

enum class Reach {
    /// Turns only at the nearest cell that has room to turn. Its pairs are easy to see, but it misses some.
    Short,
    Complete,
};

/// A path from the tile at `from` to any other tile that shows `picture`.
[[nodiscard]] std::optional<Path> FindPartner(const Probe& probe, Cell from, int picture, Reach reach);

/// The pair a hint shows: the first that the short search finds, else the first of the complete search.
/// None means that the board has no move.
[[nodiscard]] std::optional<Path> FindAnyPair(const Grid& grid);

}  // namespace rules
