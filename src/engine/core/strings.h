#pragma once

/// Text utilities. None depends on the user's locale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps empty pieces; an empty text is one empty piece.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);
[[nodiscard]] std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Percent-encodes all but letters, digits and "-._~".
[[nodiscard]] std::string UrlEncode(std::string_view text);
/// The longest start of a UTF-8 text that has at most `most` bytes and no part of a character.
[[nodiscard]] std::string_view CutAtCharacter(std::string_view text, std::size_t most);
/// The text with each control character, C0, DEL and (in UTF-8) C1, written as an escape (`\n`, `\x1b`, `\u0085`), and
/// each backslash doubled, so that a line that shows a name or a value stays one line and says which it was.
[[nodiscard]] std::string Escaped(std::string_view text);

/// The whole text, less surrounding white space, must be the number, and the number must fit and be finite.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
