/*
 * Has the rules parser read a table's reward text and converts the result to the game's
 * `RewardData`.
 */
#include "game/progress/rewards.h"

#include "engine/core/log.h"
#include "rules/reward_text.h"

namespace game {
namespace {

RewardData ToRewardData(rules::Reward reward) {
    return {static_cast<EnumRewType>(reward.type), reward.amount};
}

// An empty optional is logged with its text and becomes `Parsed()`, so callers go on with an empty
// list or a default reward.
template <class Parsed>
Parsed OrNothing(std::optional<Parsed> parsed, std::string_view text) {
    if (!parsed) Log::Error("\"{}\" is not a reward", text);
    return std::move(parsed).value_or(Parsed());
}

}  // namespace

std::vector<RewardData> ReadRewards(std::string_view text) {
    std::vector<RewardData> rewards;
    for (const rules::Reward reward : OrNothing(rules::ParseRewards(text), text)) {
        rewards.push_back(ToRewardData(reward));
    }
    return rewards;
}

RewardData ReadTaskReward(std::string_view text) {
    return ToRewardData(OrNothing(rules::ParseTaskReward(text), text));
}

}  // namespace game
