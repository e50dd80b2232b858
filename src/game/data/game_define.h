#pragma once

/// The game's constants.

#include <array>

#include "game/data/boosters.h"
#include "rules/board_layout.h"
#include "rules/shift.h"
#include "rules/turn.h"

namespace game {

struct GameDefine {
    /// A cell's side in world units.
    static constexpr float SPRITE_SIZE = rules::kTileSize;
    static constexpr float MIN_CAM_ORTHO_SIZE = rules::kMinCameraSize;
    static constexpr int ITEMS_COUNT_STOP_MOVE = rules::kTilesThatStopShifting;
    static constexpr float MIN_TILE_MOVE_TIME = rules::kMinShiftSeconds;
    static constexpr float MAX_TILE_MOVE_TIME = rules::kMaxShiftSeconds;
    static constexpr float TILE_MOVE_TIME_PER_GRID = rules::kShiftSecondsPerCell;
    /// Pairs between two spawn waves, and the tiles of a wave.
    static constexpr int RANDOM_SPAWN_MOVENUM = rules::kPairsAWave;
    static constexpr int RANDOM_SPAWN_COUNT = rules::kTilesAWave;
    static constexpr float IDLE_TIME_SHOW_SUGGEST = 5;

    /// The first level number that is not in the level table.
    static constexpr int LAST_LEVEL_ID = 3908;
    static constexpr int LEVEL_UNLOCK_CHALLENGE = 16;
    static constexpr float CHALLENGE_TIME = 172800;
    static constexpr int SPIN_DAILY_COUNT = 2;

    /// The prices under their long-standing names. Each reads the booster table, where the shop and the offer read
    /// them.
    static constexpr int HINT_PRICE = FactsOf(InGameBoostType::Hint).price;
    static constexpr int SHUFFLE_PRICE = FactsOf(InGameBoostType::Shuffle).price;
    static constexpr int MAGIC_PRICE = FactsOf(InGameBoostType::Magic).price;
    static constexpr int CHANGE_IMG_PRICE = FactsOf(InGameBoostType::ChangeImg).price;

    /// The levels whose start is a milestone for attribution, and for analytics.
    static constexpr std::array LOG_LEVELS_AF{4, 6, 10, 20};
    static constexpr std::array LOG_LEVELS_FB{1, 4, 6, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    /// The levels whose win is one for attribution.
    static constexpr std::array LOG_WINS_AF{2, 4, 8, 10};

    /// The way each picture of a pack runs off the board: 1 up left, 2 up right, 3 down left, 4 down right.
    static constexpr std::array PACK_11_DIRECTION{4, 4, 4, 2, 2, 3, 2, 4, 4, 4, 4, 1, 1, 1, 1,
                                                  1, 2, 1, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    static constexpr std::array PACK_13_DIRECTION{4, 4, 1, 4, 4, 4, 3, 4, 4, 3, 3, 3, 4, 4, 4,
                                                  3, 4, 4, 4, 3, 3, 3, 4, 2, 4, 3, 4, 3, 3, 4};

    /// The game opens in a level instead of on the home screen.
    static constexpr bool ENABLE_PLAY_GAME_NOW = true;
    /// For QA: every land and level can be chosen, and the game's analytics are muted.
    static constexpr bool UNLOCK_ALL_LEVELS = false;
};

}  // namespace game
