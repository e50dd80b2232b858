/// A board as plain values: cells, the four directions, and what each cell holds.
#pragma once

#include <array>
#include <vector>

namespace rules {

/// Column `x` from the left and row `y` from the top. The ring around a board lies at -1 and one past the last.
struct Cell {
    int x = 0;
    int y = 0;

    friend bool operator==(Cell, Cell) = default;
};

/// As the player sees them: `Up` leads to smaller rows.
enum class Direction { Right, Left, Up, Down };

inline constexpr std::array kDirections{Direction::Right, Direction::Left, Direction::Up, Direction::Down};

[[nodiscard]] constexpr bool IsHorizontal(Direction direction) {
    return direction == Direction::Right || direction == Direction::Left;
}

[[nodiscard]] constexpr Direction Opposite(Direction direction) {
    if (IsHorizontal(direction)) return direction == Direction::Right ? Direction::Left : Direction::Right;
    return direction == Direction::Up ? Direction::Down : Direction::Up;
}

[[nodiscard]] constexpr Cell Step(Cell from, Direction direction, int cells = 1) {
    if (IsHorizontal(direction)) return {from.x + (direction == Direction::Right ? cells : -cells), from.y};
    return {from.x, from.y + (direction == Direction::Down ? cells : -cells)};
}

/// Each cell holds a tile's picture id (0 or more), `kEmpty` or `kBrick`: the values of a saved board.
class Grid {
public:
    static constexpr int kEmpty = -1;
    static constexpr int kBrick = -2;

    Grid() = default;
    /// `values` run row by row from the top; cells they do not reach are empty.
    Grid(int columns, int rows, std::vector<int> values = {});

    [[nodiscard]] int Columns() const { return columns_; }
    [[nodiscard]] int Rows() const { return rows_; }
    [[nodiscard]] const std::vector<int>& Values() const { return values_; }

    [[nodiscard]] bool Contains(Cell cell) const {
        return cell.x >= 0 && cell.x < columns_ && cell.y >= 0 && cell.y < rows_;
    }
    [[nodiscard]] int SlotOf(Cell cell) const { return cell.y * columns_ + cell.x; }
    [[nodiscard]] Cell CellOf(int slot) const { return {slot % columns_, slot / columns_}; }

    /// Everything outside the board is empty.
    [[nodiscard]] int At(Cell cell) const { return Contains(cell) ? values_[SlotOf(cell)] : kEmpty; }
    [[nodiscard]] bool HasTile(Cell cell) const { return At(cell) >= 0; }
    /// `cell` must lie on the board.
    void Set(Cell cell, int value) { values_[SlotOf(cell)] = value; }

    /// The cells that hold tiles, column by column, which is the order in which a board spawns them.
    [[nodiscard]] std::vector<Cell> Tiles() const;
    /// The empty cells of the board, row by row.
    [[nodiscard]] std::vector<Cell> EmptyCells() const;

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> values_;
};

}  // namespace rules
