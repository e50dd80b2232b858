/*
 * Reads shapes from a text in which several drawings stand side by side in a band, each under its
 * name. Lines are gathered until a blank one ends the band, which is then cut into columns, and
 * each column is checked and turned into a grid. Ids run on from the built-in first shape, which
 * stays outside the list, so lookup by name tries it separately.
 */
#include "levels/shape_book.h"

#include <algorithm>
#include <istream>
#include <stdexcept>

#include <fmt/core.h>

namespace levels {
namespace {

using rules::Grid;

// A row or name has to be shorter than this, because the space after it is what ends the word.
constexpr std::size_t kColumnWidth = 16;

/// A digit is a tile with that picture.
Shape Draw(int id, const std::string& name, const std::vector<std::string>& rows) {
    const auto fault = [&](const char* what) { return std::runtime_error(fmt::format("shape {}: {}", name, what)); };
    if (rows.empty()) throw fault("no drawing");

    std::vector<int> values;
    for (const std::string& row : rows) {
        if (row.size() != rows.front().size()) throw fault("rows of different lengths");
        if (row.find_first_not_of("o.#123456789") != std::string::npos) throw fault("an unknown mark");
        for (const char mark : row) {
            values.push_back(mark == '.' ? Grid::kEmpty : mark == '#' ? Grid::kBrick : mark == 'o' ? 0 : mark - '0');
        }
    }
    Shape shape{id, name, Grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), values)};
    // Tiles leave in pairs, so an odd one could never be cleared.
    if (shape.Tiles() % 2 != 0) throw fault("an odd number of tiles");
    return shape;
}

std::string WordAt(const std::string& line, std::size_t column) {
    // Without a space ahead the length is huge and `substr` stops at the line's end. A column past
    // the end, or on a space, gives an empty word.
    return column < line.size() ? line.substr(column, line.find(' ', column) - column) : "";
}

void ReadBand(const std::vector<std::string>& band, std::vector<Shape>& shapes) {
    for (std::size_t column = 0; !band.empty() && column < band.front().size(); column += kColumnWidth) {
        std::vector<std::string> rows;
        // An empty word ends the drawing, so neighbours in a band may differ in height.
        for (std::size_t line = 1; line < band.size() && !WordAt(band[line], column).empty(); ++line) {
            rows.push_back(WordAt(band[line], column));
        }
        const int id = (shapes.empty() ? FirstShape() : shapes.back()).id + 1;
        shapes.push_back(Draw(id, WordAt(band.front(), column), rows));
    }
}

}  // namespace

bool Shape::HasBricks() const {
    return std::ranges::count(cells.Values(), Grid::kBrick) > 0;
}

// Built on first use and kept for good, so levels may hold its address.
const Shape& FirstShape() {
    // The 1s join with one segment, the 2s with two and the 3s with three. The 4s are blocked until the 5s go.
    static const Shape shape = Draw(1, "lesson", {"34553", ".642.", ".1.1.", "6...2"});
    return shape;
}

std::vector<Shape> ReadShapes(std::istream& text) {
    std::vector<Shape> shapes;
    std::vector<std::string> band;
    for (std::string line; std::getline(text, line);) {
        if (line.empty()) {
            ReadBand(band, shapes);
            band.clear();
        } else if (!line.starts_with(';')) {
            band.push_back(line);
        }
    }
    // The last band may end with the text instead of a blank line; an empty band adds nothing.
    ReadBand(band, shapes);
    return shapes;
}

const Shape& FindShape(const std::vector<Shape>& shapes, std::string_view name) {
    if (name == FirstShape().name) return FirstShape();
    const auto shape = std::ranges::find(shapes, name, &Shape::name);
    if (shape == shapes.end()) throw std::runtime_error(fmt::format("no shape is named {}", name));
    return *shape;
}

}  // namespace levels
