/// Reads the texts in which the tables write rewards ("0|100,1|2") and lists of ids ("3|4|5").
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace rules {

struct Reward {
    /// 0 coins, 1 hint, 2 shuffle, 3 magic, 4 change images. Any other code credits nothing.
    int type = 0;
    int amount = 0;

    friend bool operator==(Reward, Reward) = default;
};

/// The rewards of a chest or a daily gift, where code 6 also means change images.
/// None when an item is malformed or its amount negative.
[[nodiscard]] std::optional<std::vector<Reward>> ParseRewards(std::string_view text);

/// The single reward of a task, where any code that is not a booster's means coins.
[[nodiscard]] std::optional<Reward> ParseTaskReward(std::string_view text);

/// Integers joined by "|". None when one of them is malformed.
[[nodiscard]] std::optional<std::vector<int>> ParseIds(std::string_view text);

}  // namespace rules
