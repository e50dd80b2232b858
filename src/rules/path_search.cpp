/*
 * Joins tiles by lines of sight: both searches ask a `Probe` how far a straight look runs and what
 * stops it, and build a path of up to three such looks. The pair search knows its target, so each
 * first corner leaves it one second corner to test. The partner search knows just a picture and
 * has to try the turns to both sides. `FindAnyPair` runs the partner search from the tiles of a
 * grid, through a `GridProbe`.
 */
#include "rules/path_search.h"

#include <algorithm>
#include <cstdlib>

namespace rules {
namespace {

constexpr int kMaxFreeCells = 20;

/// The way from `from` to `target` along the axis that crosses `direction`.
Direction TurnToward(Direction direction, Cell from, Cell target) {
    // On a tie this answers `Down`, and the line below `Left`, so callers sort out level cells
    // themselves.
    if (IsHorizontal(direction)) return target.y < from.y ? Direction::Up : Direction::Down;
    return target.x > from.x ? Direction::Right : Direction::Left;
}

std::array<Direction, 2> BothTurns(Direction direction) {
    if (IsHorizontal(direction)) return {Direction::Up, Direction::Down};
    return {Direction::Right, Direction::Left};
}

std::array<Direction, 4> FirstDirections(Cell from, Cell target) {
    // `across` is the horizontal way to the target and `along` the vertical one. From (2, 5) to
    // (4, 1) the order is right, up, left, down. In a shared column or row one of the two is a
    // mere tie-break, so both sides are listed outright.
    const Direction across = TurnToward(Direction::Up, from, target);
    const Direction along = TurnToward(Direction::Right, from, target);
    if (from.x == target.x) return {along, Direction::Right, Direction::Left, Opposite(along)};
    if (from.y == target.y) return {across, Direction::Up, Direction::Down, Opposite(across)};
    return {across, along, Opposite(across), Opposite(along)};
}

/// Looks for one tile, a segment at a time. `point1` and `point2` are the path's corners.
struct PairSearch {
    // Held by reference, so the probe must outlive the search.
    const Probe& probe;
    Cell from;
    Cell target;

    [[nodiscard]] std::optional<Path> CheckLine1(Direction first) const {
        const Sight sight = probe.Look(from, first);
        // A look that hits nothing leaves `hit` empty, which equals no cell.
        if (sight.hit == target) return Path{{from, target}, 1};
        // A path that starts along the target's own line and then turns could only come back with a fourth segment.
        if (IsHorizontal(first) ? from.y == target.y : from.x == target.x) return std::nullopt;

        // The second segment has to end level with the target, so the way leading off from it is
        // not tried.
        const Direction second = TurnToward(first, from, target);
        // On an open side `freeCells` includes the ring, so a corner may lie just outside the
        // board.
        for (int i = 1; i <= sight.freeCells; ++i) {
            if (auto path = CheckLine2(Step(from, first, i), second)) return path;
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<Path> CheckLine2(Cell point1, Direction second) const {
        const Sight sight = probe.Look(point1, second);
        if (sight.hit == target) return Path{{from, point1, target}, 2};

        // Only the cell level with the target can see it.
        const Cell point2 = IsHorizontal(second) ? Cell{target.x, point1.y} : Cell{point1.x, target.y};
        // From `point1` (3, 0) down toward a target at (6, 4), `point2` is (3, 4), which takes
        // four free cells below `point1`.
        if (std::abs(point2.x - point1.x) + std::abs(point2.y - point1.y) > sight.freeCells) return std::nullopt;
        return CheckLine3(point1, point2, TurnToward(second, point2, target));
    }

    [[nodiscard]] std::optional<Path> CheckLine3(Cell point1, Cell point2, Direction third) const {
        if (probe.Look(point2, third).hit != target) return std::nullopt;
        return Path{{from, point1, point2, target}, 3};
    }
};

/// Looks for any tile of one picture, a segment at a time.
struct PartnerSearch {
    const Probe& probe;
    Cell from;
    int picture;
    Reach reach;

    // A look that hits nothing reports `kEmpty`, so the picture alone would not prove a tile. The
    // start tile cannot be found: after a turn, no look runs through `from` again.
    [[nodiscard]] bool Sees(const Sight& sight) const { return sight.hit && sight.picture == picture; }

    [[nodiscard]] std::optional<Path> CheckLine1(Direction first) const {
        const Sight sight = probe.Look(from, first);
        if (Sees(sight)) return Path{{from, *sight.hit}, 1};
        for (const Direction second : BothTurns(first)) {
            if (auto path = CheckLine2(first, sight.freeCells, second)) return path;
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<Path> CheckLine2(Direction first, int freeCells, Direction second) const {
        for (int i = 1; i <= freeCells; ++i) {
            const Cell point1 = Step(from, first, i);
            const Sight sight = probe.Look(point1, second);
            if (Sees(sight)) return Path{{from, point1, *sight.hit}, 2};
            if (auto path = CheckLine3(point1, second, sight.freeCells)) return path;
            // The short search goes past corners that are blocked on this side and ends at the
            // first with a free cell there, after trying all paths through it.
            if (reach == Reach::Short && sight.freeCells > 0) break;
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<Path> CheckLine3(Cell point1, Direction second, int freeCells) const {
        for (const Direction third : BothTurns(second)) {
            // `Reach::Short` sets no limit here; it narrows the choice of the first corner alone.
            for (int i = 1; i <= freeCells; ++i) {
                const Cell point2 = Step(point1, second, i);
                const Sight sight = probe.Look(point2, third);
                if (Sees(sight)) return Path{{from, point1, point2, *sight.hit}, 3};
            }
        }
        return std::nullopt;
    }
};

}  // namespace

int CellsToRing(Cell from, Direction direction, int columns, int rows) {
    const int position = IsHorizontal(direction) ? from.x : from.y;
    const int size = IsHorizontal(direction) ? columns : rows;
    const bool towardOrigin = direction == Direction::Left || direction == Direction::Up;
    // On 8 columns, x = 2 gives 6 to the right (the ring at 8) and 3 to the left (the ring at -1).
    // The lower limit serves a start in the ring that looks outward, where the distance would be
    // 0.
    return std::clamp(towardOrigin ? position + 1 : size - position, 1, kMaxFreeCells);
}

Sight GridProbe::Look(Cell from, Direction direction) const {
    const int toRing = CellsToRing(from, direction, grid_.Columns(), grid_.Rows());
    // The cell at `toRing` is not looked at, but the count returned for a look without a hit
    // includes it.
    for (int distance = 1; distance < toRing; ++distance) {
        const Cell cell = Step(from, direction, distance);
        const int value = grid_.At(cell);
        if (value != Grid::kEmpty) return {.freeCells = distance - 1, .hit = cell, .picture = value};
    }
    return {.freeCells = toRing};
}

int Path::CellCount() const {
    // Starts at 1 for the first tile; each segment then adds its length, so corners count once.
    // The path (0, 0), (0, -1), (3, -1), (3, 0) gives 1 + 1 + 3 + 1 = 6.
    int count = 1;
    for (int i = 0; i < numberLine; ++i) {
        count += std::abs(points[i + 1].x - points[i].x) + std::abs(points[i + 1].y - points[i].y);
    }
    return count;
}

std::optional<Path> FindPath(const Probe& probe, Cell secondPick, Cell firstPick) {
    if (secondPick == firstPick) return std::nullopt;
    const PairSearch search{probe, secondPick, firstPick};
    // The first path found is returned, even if another side would give a shorter one or one with
    // fewer corners.
    for (const Direction first : FirstDirections(secondPick, firstPick)) {
        if (auto path = search.CheckLine1(first)) return path;
    }
    return std::nullopt;
}

std::optional<Path> FindPartner(const Probe& probe, Cell from, int picture, Reach reach) {
    const PartnerSearch search{probe, from, picture, reach};
    for (const Direction first : kDirections) {
        if (auto path = search.CheckLine1(first)) return path;
    }
    return std::nullopt;
}

std::optional<Path> FindAnyPair(const Grid& grid) {
    const GridProbe probe(grid);
    // The short search covers the whole board before the complete one starts, so an easy pair in
    // the last column comes before a harder one in the first.
    for (const Reach reach : {Reach::Short, Reach::Complete}) {
        for (int x = 0; x < grid.Columns(); ++x) {
            for (int y = 0; y < grid.Rows(); ++y) {
                if (!grid.HasTile({x, y})) continue;
                if (auto path = FindPartner(probe, {x, y}, grid.At({x, y}), reach)) return path;
            }
        }
    }
    return std::nullopt;
}

}  // namespace rules
