#pragma once

/// The fixture of tests that play the real game.

#include <string>

#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "support/app_test.h"
#include "support/bot.h"

namespace support {

class Playing : public AppTest {
protected:
    /// Starts, or restarts, the game without the loading screen, and so without the SDK, and runs its first frame.
    void LaunchGame();
    /// Starts the whole program and waits for its first level.
    void LaunchThroughLoading();
    /// Launches, as a player who has won every level before this one. In a running game it only loads the level.
    void StartLevel(int level);
    /// Launches when needed, and loads a record of the challenge level table.
    void StartChallengeLevel(int record);
    /// Has the next launch start as a player who has won every level up to `best`.
    void ComeBackAfterLevel(int best);

    [[nodiscard]] static game::Manager& Game() { return *game::Manager::Instance(); }
    [[nodiscard]] static game::ControllerLevel& Board() { return *game::ControllerLevel::Instance(); }
    [[nodiscard]] static game::PlayerData& Player() { return *game::PlayerData::Instance(); }
    [[nodiscard]] static int TileCount() { return static_cast<int>(Board().ItemList().size()); }
    [[nodiscard]] static std::string LevelLabel() { return TextOf("TextLevel2"); }

    Bot bot{*this};
};

}  // namespace support
