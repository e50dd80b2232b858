/*
 * Reads table texts with one list reader used at two levels: commas part the rewards, and "|"
 * parts the numbers within each. One bad element fails the whole text, so callers get a full list
 * or none. Both reward readers share `ParseItem` and differ in what they do with the codes
 * afterwards.
 */
#include "rules/reward_text.h"

#include <charconv>

namespace rules {
namespace {

constexpr int kCoins = 0;
constexpr int kFirstBooster = 1;
constexpr int kChangeImages = 4;
constexpr int kChangeImagesAlias = 6;

std::optional<int> ParseInteger(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Fails on an empty field, on a number too large for an int and on anything after the digits,
    // as in "12x".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename T>
std::optional<std::vector<T>> ParseList(std::string_view text, char separator,
                                        std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> items;
    while (true) {
        // An empty text or a trailing separator still yields a last, empty item, so "1|2|" is
        // rejected.
        const std::size_t end = text.find(separator);
        const std::optional<T> item = parse(text.substr(0, end));
        if (!item) return std::nullopt;
        items.push_back(*item);
        if (end == std::string_view::npos) return items;
        text.remove_prefix(end + 1);
    }
}

std::optional<Reward> ParseItem(std::string_view text) {
    const auto numbers = ParseIds(text);
    if (!numbers || numbers->size() != 2 || numbers->back() < 0) return std::nullopt;
    return Reward{.type = numbers->front(), .amount = numbers->back()};
}

}  // namespace

std::optional<std::vector<Reward>> ParseRewards(std::string_view text) {
    auto rewards = ParseList(text, ',', ParseItem);
    if (!rewards) return std::nullopt;
    for (Reward& reward : *rewards) {
        if (reward.type == kChangeImagesAlias) reward.type = kChangeImages;
    }
    return rewards;
}

std::optional<Reward> ParseTaskReward(std::string_view text) {
    auto reward = ParseItem(text);
    // "6|50" becomes 50 coins here, while `ParseRewards` takes the same code for change images.
    if (reward && (reward->type < kFirstBooster || reward->type > kChangeImages)) reward->type = kCoins;
    return reward;
}

std::optional<std::vector<int>> ParseIds(std::string_view text) {
    return ParseList(text, '|', ParseInteger);
}

}  // namespace rules
