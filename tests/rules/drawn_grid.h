/// Lets a test draw the board it means.
#pragma once

#include <initializer_list>
#include <string_view>

#include "rules/grid.h"

namespace rules {

/// A letter is a tile of that picture, '#' a brick and '.' an empty cell.
inline Grid DrawnGrid(std::initializer_list<std::string_view> rows) {
    std::vector<int> values;
    for (const std::string_view row : rows) {
        for (const char mark : row) values.push_back(mark == '.' ? Grid::kEmpty : mark == '#' ? Grid::kBrick : mark);
    }
    return {static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), values};
}

}  // namespace rules
