#pragma once

/// The three values of the game that an operator can tune remotely. The defaults also answer when there is no kernel,
/// or the remote value is of the wrong type.

namespace game {

template <class T>
struct RemoteValue {
    [[nodiscard]] T Read() const;

    const char* key;
    T defaultValue;
};

template <>
int RemoteValue<int>::Read() const;
template <>
bool RemoteValue<bool>::Read() const;

/// The pairs after which a shifting board turns to its next direction.
inline constexpr RemoteValue<int> kTileMoveInterval{"tile_move_interval", 4};
/// Whether the rating popup may show, and after how many wins.
inline constexpr RemoteValue<bool> kRatingPromptEnabled{"game_play_poup_rate", true};
inline constexpr RemoteValue<int> kWinsBeforeRatingPrompt{"game_play_level_pass_to_rate", 10};

}  // namespace game
