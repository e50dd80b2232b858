/*
 * Makes many broken versions of one text, each with a label that tells what was done. Replacements
 * for the whole text come first. Then the text is parsed once, and every place in it takes each
 * wrong value for its type in turn, is written out and gets its old value back. The collected
 * pointers lead into that one document, so each change must be undone before the next.
 */
#include "soak/spoiling.h"

#include <cctype>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/json.h"

namespace soak {
namespace {

using engine::Json;

constexpr const char* kGarbage = "\xff{\"%n}{0}<color=\x01|,../'";
constexpr const char* kLargestInt = "2147483647";

/// Every place in a document, by its path. The elements of a list share theirs.
void CollectPlaces(Json& value, const std::string& path, std::map<std::string, std::vector<Json*>>& places) {
    // The root has an empty path and is left out, since the whole-text replacements cover it. For
    // {"a":[{"b":1},{"b":2}]} the places are ".a", ".a[]" with two values and ".a[].b" with two
    // values.
    if (!path.empty()) places[path].push_back(&value);
    if (!value.is_structured()) return;
    for (const auto& member : value.items()) {
        CollectPlaces(member.value(), value.is_array() ? path + "[]" : path + "." + member.key(), places);
    }
}

// Turns a run of digits into one largest int: "1|250" becomes "1|2147483647". The 1 stays because
// "|" follows it, the 2 is replaced, and the 5 and 0 are dropped because the result already ends
// with the number.
std::string WithLargestNumbers(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A reward keeps its type, so that the amount is really paid.
        const bool isType = i + 1 < text.size() && text[i + 1] == '|';
        if (!std::isdigit(static_cast<unsigned char>(text[i])) || isType) {
            result += text[i];
        } else if (!result.ends_with(kLargestInt)) {
            result += kLargestInt;
        }
    }
    return result;
}

// The keys become the last part of the label. A null matches none of the tests and gets the values
// of the last line, an empty object or 7.
std::map<std::string, Json> WrongValuesFor(const Json& value) {
    if (value.is_number()) return {{"huge", 1e300}, {"lowest", -1e300}, {"zero", 0}, {"text", "7"}};
    if (value.is_string()) {
        return {{"garbage", kGarbage}, {"empty", ""}, {"huge", WithLargestNumbers(value)}, {"number", 7}};
    }
    if (value.is_boolean()) return {{"flipped", !value.get<bool>()}, {"list", Json::array()}};
    return {{"empty", value.is_array() ? Json::array() : Json::object()}, {"number", 7}};
}

}  // namespace

std::vector<Spoiled> Spoil(const std::string& text) {
    // These labels begin with "=" because their path is empty, in the same form as the labels
    // built below.
    std::vector<Spoiled> spoiled{{"=garbage", kGarbage},
                                 {"=empty", ""},
                                 {"=int-max", kLargestInt},
                                 {"=huge", "9223372036854775807"},
                                 {"=lowest", "-9223372036854775808"}};
    Json document = engine::ParseJson(text);
    std::map<std::string, std::vector<Json*>> places;
    CollectPlaces(document, "", places);
    for (const auto& [path, values] : places) {
        // The first value at a path chooses the wrong values for all that share it, even if a list
        // mixes types.
        for (auto& [how, wrong] : WrongValuesFor(*values.front())) {
            // Swapped out and back, so that the places further in stay where they are.
            std::vector<Json> others(values.size(), wrong);
            const auto trade = [&others, &values = values] {
                // The first call leaves the old values in `others`, and the second brings them
                // back. Assigning instead would destroy the members inside and leave the pointers
                // to them dangling.
                for (std::size_t i = 0; i < values.size(); ++i) values[i]->swap(others[i]);
            };
            trade();
            spoiled.push_back({fmt::format("{}={}", path, how), engine::DumpJson(document)});
            trade();
        }
    }
    return spoiled;
}

}  // namespace soak
