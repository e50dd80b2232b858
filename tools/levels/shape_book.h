/// The hand-drawn boards.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "rules/grid.h"

namespace levels {

struct Shape {
    int id = 0;
    std::string name;
    /// A tile holds its fixed picture on the first level's shape, and 0 on all others.
    rules::Grid cells;

    [[nodiscard]] int Tiles() const { return static_cast<int>(cells.Tiles().size()); }
    [[nodiscard]] bool HasBricks() const;
};

/// The one shape whose pictures are laid out by hand, for the tutorial to point at.
[[nodiscard]] const Shape& FirstShape();

/// Reads the bands of shapes.txt. Throws `std::runtime_error`, naming the shape, when a drawing is faulty.
[[nodiscard]] std::vector<Shape> ReadShapes(std::istream& text);

/// Throws `std::runtime_error` when there is none.
[[nodiscard]] const Shape& FindShape(const std::vector<Shape>& shapes, std::string_view name);

}  // namespace levels
