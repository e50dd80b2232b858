#pragma once

/// The boosters that the bar below the board offers, and the facts of each in one table: what it costs, what a new
/// player holds, where its count is stored, which tutorial step gives it free and what its use reports. How each looks
/// is in scenes/kit/boosters.h, and what each does is the board's.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/enum_names.h"

namespace game {

NAMED_ENUM(InGameBoostType, Hint, Shuffle, Magic, ChangeImg);
inline constexpr std::size_t kBoosterCount = static_cast<std::size_t>(InGameBoostType::ChangeImg) + 1;

/// What a reward gives: the coins, or one of the boosters. The tables store it as a number.
NAMED_ENUM(EnumRewType, Coin, Hint, Shuffle, Magic, ChangeImg);
inline constexpr int kRewardTypeCount = static_cast<int>(EnumRewType::ChangeImg) + 1;

struct BoosterFacts {
    InGameBoostType booster;
    /// The counter that it is paid from, which a reward of this type fills.
    EnumRewType reward;
    /// In coins, in the shop and in the offer that follows when none is left.
    int price;
    /// What a new player holds.
    int startingStock;
    /// Where the player's count is stored. Saved games depend on its exact spelling.
    std::string_view prefKey;
    /// The tutorial step that gives one use free, or `kNeverTaught`.
    int tutorialStep;
    /// Sent after "game_scene_use_booster" at each use that is not the tutorial's.
    std::string_view useEvent;
};

/// No tutorial step asks for such a booster, and a step that asks for none names this.
inline constexpr int kNeverTaught = -1;

/// By `InGameBoostType`.
inline constexpr std::array<BoosterFacts, kBoosterCount> kBoosters{{
    {InGameBoostType::Hint, EnumRewType::Hint, 300, 15, "PrefKeyUserHintCount", 1, "game_scene_use_booster_hint"},
    {InGameBoostType::Shuffle, EnumRewType::Shuffle, 200, 3, "PrefKeyUserShuffleCount", 2,
     "game_scene_use_booster_shuffle"},
    {InGameBoostType::Magic, EnumRewType::Magic, 200, 1, "PrefKeyUserMagicCount", 3, "game_scene_use_booster_magic"},
    {InGameBoostType::ChangeImg, EnumRewType::ChangeImg, 200, 3, "PrefKeyUserChangeImgCount", kNeverTaught,
     "game_scene_use_booster_change_images"},
}};

[[nodiscard]] constexpr const BoosterFacts& FactsOf(InGameBoostType booster) {
    return kBoosters[static_cast<std::size_t>(booster)];
}

/// The counter that a booster is paid from.
[[nodiscard]] constexpr EnumRewType RewardTypeOf(InGameBoostType booster) {
    return FactsOf(booster).reward;
}

/// The booster that a reward of this type gives; none for the coins.
[[nodiscard]] constexpr std::optional<InGameBoostType> BoosterOf(EnumRewType type) {
    for (const BoosterFacts& facts : kBoosters) {
        if (facts.reward == type) return facts.booster;
    }
    return std::nullopt;
}

/// Whether each entry of a table by `InGameBoostType` stands at its booster's place.
template <class Table>
[[nodiscard]] constexpr bool FollowsBoosterOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].booster) != i) return false;
    }
    return table.size() == kBoosterCount;
}

static_assert(FollowsBoosterOrder(kBoosters));
static_assert(
    [] {
        for (const BoosterFacts& facts : kBoosters) {
            if (BoosterOf(facts.reward) != facts.booster) return false;
        }
        return kBoosterCount + 1 == static_cast<std::size_t>(kRewardTypeCount);
    }(),
    "every booster is paid from a counter of its own, and every reward but the coins is a booster");

}  // namespace game
