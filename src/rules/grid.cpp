/*
 * Keeps a board's cells row by row in one list, with a negative size counting as 0, and lists them
 * in two orders.
 */
#include "rules/grid.h"

#include <algorithm>
#include <utility>

namespace rules {

Grid::Grid(int columns, int rows, std::vector<int> values)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)), values_(std::move(values)) {
    // Pads a short list with empty cells and cuts a long one, so `SlotOf` gives a valid index for
    // each cell on the board.
    values_.resize(static_cast<std::size_t>(columns_) * rows_, kEmpty);
}

std::vector<Cell> Grid::Tiles() const {
    std::vector<Cell> tiles;
    tiles.reserve(values_.size());
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            if (HasTile({x, y})) tiles.push_back({x, y});
        }
    }
    return tiles;
}

std::vector<Cell> Grid::EmptyCells() const {
    std::vector<Cell> cells;
    for (int slot = 0; slot < columns_ * rows_; ++slot) {
        if (values_[slot] == kEmpty) cells.push_back(CellOf(slot));
    }
    return cells;
}

}  // namespace rules
