/*
 * Converts number lists and int-keyed dictionaries to and from comma-separated text. Reading is
 * all or nothing: one piece that fails to parse discards the whole result, so a caller never gets
 * a partly read list. The Try and dictionary readers hand that failure back as an empty optional,
 * while the two plain list readers log it and return an empty list.
 */
#include "sdk/prefs/zundo_serialization_extensions.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "sdk/prelude.h"

namespace sdk {
namespace {

// The alias is transparent to deduction, so passing ParseInt is enough to make T an int.
template <class T>
using Parser = std::optional<T> (*)(std::string_view);

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = ParseDouble(text);
    // Checked before the cast, because converting a double beyond the float range is undefined
    // behaviour: 1e39 gives none.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

template <class T>
std::optional<std::vector<T>> ParseList(std::string_view text, Parser<T> parse) {
    std::vector<T> items;
    for (const std::string& piece : Split(text, ',')) {
        const auto item = parse(piece);
        if (!item) return std::nullopt;
        items.push_back(*item);
    }
    return items;
}

template <class T>
std::vector<T> OrEmptyWithError(std::optional<std::vector<T>> list) {
    if (list) return std::move(*list);
    Log::Error("Parse err");
    return {};
}

template <class T>
std::optional<std::map<int, T>> ParseDictionary(std::string_view text, Parser<T> parse) {
    std::map<int, T> dictionary;
    for (const std::string& piece : Split(text, ',')) {
        const auto halves = Split(piece, ':');
        if (halves.size() != 2) return std::nullopt;
        const auto key = ParseInt(halves[0]);
        const auto value = parse(halves[1]);
        // emplace reports false for a key that is already there, so "1:30,1:20" gives none rather
        // than either value.
        if (!key || !value || !dictionary.emplace(*key, *value).second) return std::nullopt;
    }
    return dictionary;
}

}  // namespace

std::string ZundoSerializationExtensions::ToString(const std::vector<int>& items) {
    return fmt::format("{}", fmt::join(items, ","));
}

std::string ZundoSerializationExtensions::ToString(const std::vector<float>& items) {
    return fmt::format("{}", fmt::join(items, ","));
}

std::optional<std::vector<int>> ZundoSerializationExtensions::TryListIntFromString(std::string_view str) {
    // ToString writes an empty list as the empty text, so this case makes the round trip work.
    return str.empty() ? std::vector<int>() : ParseList(str, ParseInt);
}

std::vector<int> ZundoSerializationExtensions::ListIntFromString(std::string_view str) {
    return OrEmptyWithError(TryListIntFromString(str));
}

std::vector<float> ZundoSerializationExtensions::ListFloatFromString(std::string_view str) {
    return OrEmptyWithError(ParseList(str, ParseFloat));
}

std::optional<std::map<int, int>> ZundoSerializationExtensions::DictIntFromString(std::string_view str) {
    return ParseDictionary(str, ParseInt);
}

std::optional<std::map<int, float>> ZundoSerializationExtensions::DictFloatFromString(std::string_view str) {
    return ParseDictionary(str, ParseFloat);
}

std::string ZundoSerializationExtensions::RemoveWhiteSpace(std::string source) {
    // A character counts as white space when Trim leaves nothing of it. Inner spaces go too: "1,
    // 4" becomes "1,4".
    std::erase_if(source, [](const char& character) { return Trim({&character, 1}).empty(); });
    return source;
}

}  // namespace sdk
