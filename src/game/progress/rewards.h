#pragma once

/// Reads the rewards that the tables write as text.

#include <string_view>
#include <vector>

#include "game/data/tables.h"

namespace game {

/// The rewards of a chest, a daily gift or a wheel position. A malformed text is a logged error and gives none.
[[nodiscard]] std::vector<RewardData> ReadRewards(std::string_view text);
/// The one reward of a task. A malformed text is a logged error and gives no coins.
[[nodiscard]] RewardData ReadTaskReward(std::string_view text);

}  // namespace game
