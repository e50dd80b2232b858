#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// The text forms of lists ("1,4,8") and dictionaries ("1:30,10:20").
class ZundoSerializationExtensions {
public:
    [[nodiscard]] static std::string ToString(const std::vector<int>& items);
    [[nodiscard]] static std::string ToString(const std::vector<float>& items);

    /// None when a piece is not an integer. The empty text is the empty list.
    [[nodiscard]] static std::optional<std::vector<int>> TryListIntFromString(std::string_view str);
    /// A piece that is not a number is a logged error, and gives the empty list.
    [[nodiscard]] static std::vector<int> ListIntFromString(std::string_view str);
    /// The same, but the empty text is an error too.
    [[nodiscard]] static std::vector<float> ListFloatFromString(std::string_view str);

    /// None when a piece is malformed or a key is repeated.
    [[nodiscard]] static std::optional<std::map<int, int>> DictIntFromString(std::string_view str);
    [[nodiscard]] static std::optional<std::map<int, float>> DictFloatFromString(std::string_view str);

    [[nodiscard]] static std::string RemoveWhiteSpace(std::string source);
};

}  // namespace sdk
