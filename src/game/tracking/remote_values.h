#pragma once

/// The values of the game that an operator can tune remotely.

#include <cstdint>
#include <optional>

#include "rules/turn.h"

namespace game {

/// A value whose default also answers when there is no kernel, or the remote value is of the wrong type.
template <class T>
struct RemoteValue {
    [[nodiscard]] T Read() const;

    const char* key;
    T defaultValue;
};

template <>
int RemoteValue<int>::Read() const;

/// The pairs after which a shifting board turns to its next direction.
inline constexpr RemoteValue<int> kTileMoveInterval{"tile_move_interval", rules::kPairsADirection};

/// Whether the rating popup may show, and after how many wins. Their defaults are the remote configuration's alone, so
/// without a kernel the popup stays away.
inline constexpr const char* kRatingPromptEnabledKey = "game_play_poup_rate";
inline constexpr const char* kWinsBeforeRatingPromptKey = "game_play_level_pass_to_rate";
/// False for a value that does not read true.
[[nodiscard]] bool RatingPromptEnabled();
/// None for a value that is not a whole number.
[[nodiscard]] std::optional<std::int64_t> WinsBeforeRatingPrompt();

}  // namespace game
