#pragma once

/// How each booster looks wherever it is shown: on the bar below the board, in the shop, in the offer that follows
/// when none is left, and in the popups that give rewards. Its facts are in game/data/boosters.h.

#include <array>
#include <string_view>

#include "engine/render/sprite.h"
#include "game/data/boosters.h"
#include "scenes/prelude.h"

namespace scenes::kit {

struct BoosterLook {
    game::InGameBoostType booster;
    /// An emoji.
    std::string_view picture;
    /// The bar's button; the tutorial and the tests find it by this name.
    std::string_view buttonName;
    /// Its name in the shop, which also names its row there.
    std::string_view name;
    /// The shop's line under the name.
    std::string_view effect;
    /// The offer's sentence.
    std::string_view description;
};

/// By `InGameBoostType`.
inline constexpr std::array<BoosterLook, game::kBoosterCount> kBoosterLooks{{
    {game::InGameBoostType::Hint, "💡", "ButtonHint", "Hint", "Shows a pair", "A hint shows a pair that you can join."},
    {game::InGameBoostType::Shuffle, "🔀", "ButtonShuffle", "Shuffle", "Mixes the tiles",
     "A shuffle mixes all the tiles up."},
    {game::InGameBoostType::Magic, "🪄", "ButtonMagic", "Magic", "Defuses a bomb",
     "Magic takes the bomb and its twin off the board."},
    {game::InGameBoostType::ChangeImg, "🎨", "ButtonChangeImages", "Repaint", "Brings new pictures",
     "New pictures, for fresh eyes."},
}};

[[nodiscard]] constexpr const BoosterLook& LookOf(game::InGameBoostType booster) {
    return kBoosterLooks[static_cast<std::size_t>(booster)];
}

[[nodiscard]] Sprite BoosterIcon(game::InGameBoostType booster);

static_assert(game::FollowsBoosterOrder(kBoosterLooks));

}  // namespace scenes::kit
