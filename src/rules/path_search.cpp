#include "rules/path_search.h"

#include <algorithm>
#include <cstdlib>

namespace rules {
namespace {

constexpr int kMaxFreeCells = 20;

/// The way from `from` to `target` along the axis that crosses `direction`.
Direction TurnToward(Direction direction, Cell from, Cell target) {
    if (IsHorizontal(direction)) return target.y < from.y ? Direction::Up : Direction::Down;
    return target.x > from.x ? Direction::Right : Direction::Left;
}

std::array<Direction, 2> BothTurns(Direction direction) {
    if (IsHorizontal(direction)) return {Direction::Up, Direction::Down};
    return {Direction::Right, Direction::Left};
}

std::array<Direction, 4> FirstDirections(Cell from, Cell target) {
    const Direction across = TurnToward(Direction::Up, from, target);
    const Direction along = TurnToward(Direction::Right, from, target);
    if (from.x == target.x) return {along, Direction::Right, Direction::Left, Opposite(along)};
    if (from.y == target.y) return {across, Direction::Up, Direction::Down, Opposite(across)};
    return {across, along, Opposite(across), Opposite(along)};
}

std::optional<Path> PathStarting(const Probe& probe, Cell from, Direction first, Cell target) {
    const Sight firstSight = probe.Look(from, first);
    if (firstSight.hit == target) return Path{{from, target}, 1};
    // A path that starts along the target's own line and then turns could only come back with a fourth segment.
    if (IsHorizontal(first) ? from.y == target.y : from.x == target.x) return std::nullopt;

    const Direction second = TurnToward(first, from, target);
    for (int i = 1; i <= firstSight.freeCells; ++i) {
        const Cell corner = Step(from, first, i);
        const Sight secondSight = probe.Look(corner, second);
        if (secondSight.hit == target) return Path{{from, corner, target}, 2};

        // Only the cell level with the target can see it.
        const Cell bend = IsHorizontal(second) ? Cell{target.x, corner.y} : Cell{corner.x, target.y};
        const int distance = std::abs(bend.x - corner.x) + std::abs(bend.y - corner.y);
        if (distance <= secondSight.freeCells && probe.Look(bend, TurnToward(second, bend, target)).hit == target) {
            return Path{{from, corner, bend, target}, 3};
        }
    }
    return std::nullopt;
}

/// Looks for any tile of one picture, a segment at a time.
struct PartnerSearch {
    const Probe& probe;
    Cell from;
    int picture;
    Reach reach;

    [[nodiscard]] bool Sees(const Sight& sight) const { return sight.hit && sight.picture == picture; }

    [[nodiscard]] std::optional<Path> FirstSegment(Direction first) const {
        const Sight sight = probe.Look(from, first);
        if (Sees(sight)) return Path{{from, *sight.hit}, 1};
        for (const Direction second : BothTurns(first)) {
            if (auto path = SecondSegment(first, sight.freeCells, second)) return path;
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<Path> SecondSegment(Direction first, int freeCells, Direction second) const {
        for (int i = 1; i <= freeCells; ++i) {
            const Cell corner = Step(from, first, i);
            const Sight sight = probe.Look(corner, second);
            if (Sees(sight)) return Path{{from, corner, *sight.hit}, 2};
            if (auto path = ThirdSegment(corner, second, sight.freeCells)) return path;
            if (reach == Reach::Short && sight.freeCells > 0) break;
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<Path> ThirdSegment(Cell corner, Direction second, int freeCells) const {
        for (const Direction third : BothTurns(second)) {
            for (int i = 1; i <= freeCells; ++i) {
                const Cell bend = Step(corner, second, i);
                const Sight sight = probe.Look(bend, third);
                if (Sees(sight)) return Path{{from, corner, bend, *sight.hit}, 3};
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
    return std::clamp(towardOrigin ? position + 1 : size - position, 1, kMaxFreeCells);
}

Sight GridProbe::Look(Cell from, Direction direction) const {
    const int toRing = CellsToRing(from, direction, grid_.Columns(), grid_.Rows());
    for (int distance = 1; distance < toRing; ++distance) {
        const Cell cell = Step(from, direction, distance);
        const int value = grid_.At(cell);
        if (value != Grid::kEmpty) return {.freeCells = distance - 1, .hit = cell, .picture = value};
    }
    return {.freeCells = toRing};
}

int Path::CellCount() const {
    int count = 1;
    for (int i = 0; i < segments; ++i) {
        count += std::abs(points[i + 1].x - points[i].x) + std::abs(points[i + 1].y - points[i].y);
    }
    return count;
}

std::optional<Path> FindPath(const Probe& probe, Cell secondPick, Cell firstPick) {
    if (secondPick == firstPick) return std::nullopt;
    for (const Direction first : FirstDirections(secondPick, firstPick)) {
        if (auto path = PathStarting(probe, secondPick, first, firstPick)) return path;
    }
    return std::nullopt;
}

std::optional<Path> FindPartner(const Probe& probe, Cell from, int picture, Reach reach) {
    const PartnerSearch search{probe, from, picture, reach};
    for (const Direction first : kDirections) {
        if (auto path = search.FirstSegment(first)) return path;
    }
    return std::nullopt;
}

std::optional<Path> FindAnyPair(const Grid& grid) {
    const GridProbe probe(grid);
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
