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

/// A remote value whose default stands among the remote defaults alone, so that without a kernel it reads as nothing.
template <class T>
struct KernelValue {
    const char* key;
    T defaultValue;
};

/// Whether the rating popup may show, and after how many wins; without a kernel the popup stays away.
inline constexpr KernelValue<bool> kRatingPromptEnabled{"game_play_poup_rate", true};
inline constexpr KernelValue<int> kWinsBeforeRatingPrompt{"game_play_level_pass_to_rate", 10};
/// False for a value that does not read true.
[[nodiscard]] bool RatingPromptEnabled();
/// None for a value that is not a whole number.
[[nodiscard]] std::optional<std::int64_t> WinsBeforeRatingPrompt();

}  // namespace game
