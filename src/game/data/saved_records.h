#pragma once

/// The player's records that are stored as JSON.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/tables.h"

namespace game {

/// Picture number `sID` of pack `pID`.
struct SpriteSaveData {
    int sID = 0;
    int pID = 0;
    void Describe(JsonFields& field);
    bool operator==(const SpriteSaveData&) const = default;
};

/// An unfinished normal level. A new record is the empty one.
struct CurrentLevelData {
    bool hasData = false;
    int levelID = 0;
    /// Row by row: -1 empty, -2 a brick, else a position in `spriteSaveList`.
    std::vector<int> datas;
    /// Both counts include the one on the board.
    int bombCardCount = 0;
    int hammerPropCount = 0;
    int bombR = -1;
    int bombC = -1;
    /// The bomb card's counter, 0 to 1.
    float bombTime = 0;
    int hammerR = -1;
    int hammerC = -1;
    std::optional<AtlasData> atlasData;
    std::vector<SpriteSaveData> spriteSaveList;
    /// Seconds left.
    float levelTime = 0;
    void Describe(JsonFields& field);
};

/// The best rating of a level, 0 to 3.
struct LevelStar {
    int id = 0;
    int star = 0;
    void Describe(JsonFields& field);
};

using LevelChallenge = LevelStar;

struct UserStar {
    std::vector<LevelStar> levelStars;
    void Describe(JsonFields& field);
};

struct UserChallenge {
    /// -1 before the first challenge.
    int id = -1;
    /// The UTC midnight, in ticks, of the day on which the normal challenge was set up.
    std::int64_t startTime = 0;
    bool isCompleted = false;
    bool isReceivedRewards = false;
    bool isCrazyChallenge = false;
    /// In the order first won.
    std::vector<LevelChallenge> levelChallenges;
    /// How many challenges of each kind have been completed.
    int normalChallengeCircle = 0;
    int crazyChallengeCircle = 0;
    void Describe(JsonFields& field);
};

}  // namespace game
