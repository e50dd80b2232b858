#pragma once

/// The ways in which a value can be wrong.

#include <string>
#include <vector>

namespace soak {

struct Spoiled {
    /// Such as "empty" or ".levelStars.star=huge".
    std::string how;
    std::string text;
};

/// Garbage, nothing and extreme numbers in place of the text. For JSON, also the text with each of its members in turn
/// extreme, empty or of a wrong type, in all the records of a list at once.
[[nodiscard]] std::vector<Spoiled> Spoil(const std::string& text);

}  // namespace soak
