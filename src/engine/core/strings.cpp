/*
 * Works on text byte by byte, with no state kept between calls. The number parsers share one
 * template, which trims the text and accepts it only when the number fills the rest. The two case
 * changers share one loop that touches ASCII letters alone, so the bytes of longer UTF-8
 * characters pass through unchanged.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

/// U+0080 to U+009F, the C1 controls, are two bytes in UTF-8: 0xC2 and the code itself.
constexpr unsigned char kFirstOfAControlsTwo = 0xC2;
constexpr unsigned char kFirstControlsSecond = 0x80;
constexpr unsigned char kLastControlsSecond = 0x9F;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and so
    // fails, rather than being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first byte it cannot use: "12px" gives 12 with `stop` at the
    // p, and only the comparison with `end` refuses it.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// Moves the letters of the alphabet that starts at `from` to the one that starts at `to`.
std::string ChangeCase(std::string_view text, char from, char to) {
    std::string changed(text);
    for (char& c : changed) {
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return changed;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const auto end = text.find(separator);
        // For the last piece `end` is npos, and substr takes all that is left: "a," gives "a" and
        // an empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so that a later piece equal to the first still gets
        // its separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, 'a', 'A');
}

std::string_view CutAtCharacter(std::string_view text, std::size_t most) {
    if (text.size() <= most) return text;
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    // text[kept] is the first byte left out; if it continues a character, the cut would split that
    // character. "aé" is 61 C3 A9: with `most` at 2 the cut falls before A9, moves back to before
    // C3, and leaves "a".
    std::size_t kept = most;
    while (kept > 0 && continuesCharacter(text[kept])) --kept;
    return text.substr(0, kept);
}

std::string Escaped(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte == kFirstOfAControlsTwo && index + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[index + 1]);
            // Other characters that start with 0xC2, such as U+00A9, are printable and go through
            // the switch unchanged.
            if (next >= kFirstControlsSecond && next <= kLastControlsSecond) {
                shown += fmt::format("\\u{:04x}", next);
                ++index;
                continue;
            }
        }
        switch (byte) {
            case '\n':
                shown += "\\n";
                break;
            case '\r':
                shown += "\\r";
                break;
            case '\t':
                shown += "\\t";
                break;
            case '\\':
                shown += "\\\\";
                break;
            default:
                if (byte < kFirstPrintable || byte == kDelete) {
                    shown += fmt::format("\\x{:02x}", byte);
                } else {
                    shown += static_cast<char>(byte);
                }
        }
    }
    return shown;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // Only the text after each match is searched again, so a `to` that contains `from` cannot
    // loop. An empty `from` would match at 0 for ever, so it leaves the text as it is.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // from_chars also reads "inf" and "nan" as numbers.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace engine
