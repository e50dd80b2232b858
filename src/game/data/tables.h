#pragma once

/// The records of the built-in tables.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "game/data/boosters.h"
#include "game/prelude.h"

namespace engine {
class JsonFields;
}

namespace game {

NAMED_ENUM(EnumMovement, None, Left, Up, Right, Down, CCW, Marathon);
NAMED_ENUM(EnumTaskType, ClearBlocks = 1, PassLevels = 2);

struct RewardData {
    EnumRewType rewType = EnumRewType::Coin;
    int amount = 0;
    bool operator==(const RewardData&) const = default;
};

struct LevelDataNew {
    static constexpr int kLowestDifficulty = 8;
    static constexpr int kHammerCountEntry = 2;

    int id = 0;
    /// A position in the atlas table, from 0.
    int atlasid = 0;
    int shapeid = 0;
    /// Seconds. In a challenge level, 50 or less is the time for each move.
    int time = 0;
    /// Bomb cards.
    int boom = 0;
    int kind = 0;
    int repeat = 0;
    /// The directions in which the board shifts.
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    /// The score of the first star.
    int score = 0;
    /// Pairs to match before the board starts shifting.
    int movenum = 0;
    /// Entry 2 is the number of hammer props.
    std::vector<int> props;
    /// Entry 0 is the second layer's position in the challenge level table, from 0.
    std::vector<int> multilayer;
    /// Entry 1 is the number of spawn waves.
    std::vector<int> recover;
    /// Each whole 8 gives a bomb card 90 seconds.
    int difficulty = kLowestDifficulty;
    EnumMovement movement = EnumMovement::None;
    void Describe(JsonFields& field);
};

struct ShapeData {
    static constexpr int kTile = 0;
    static constexpr int kEmpty = 1;
    static constexpr int kBrick = 2;

    /// The number of columns, despite its name.
    int row = 0;
    /// The number of rows.
    int col = 0;
    int width = 0;
    int height = 0;
    int condition = 0;
    /// Row by row from the top. In level 1's shape, 0 is an empty cell and any other value a picture id.
    std::vector<int> datas;
    void Describe(JsonFields& field);
};

/// Which picture packs a level draws from, and how many pictures from each.
struct AtlasData {
    std::vector<int> packid;
    std::vector<int> count;
    void Describe(JsonFields& field);
    bool operator==(const AtlasData&) const = default;
};

struct TaskData {
    std::string desc;
    EnumTaskType type{};
    int id = 0;
    /// Blocks to clear or levels to pass.
    int condition = 0;
    std::string rew;
    void Describe(JsonFields& field);
};

struct ChestData {
    /// Stars needed.
    int cNum = 0;
    int id = 0;
    std::string rew;
    void Describe(JsonFields& field);
};

/// A land of the star map, which holds the levels from `min` to `max`.
struct StarMapData {
    int id = 0;
    int min = 0;
    int max = 0;
    std::string name;
    void Describe(JsonFields& field);
};

struct ChallengeData {
    int isHellMode = 0;
    /// Level ids joined by "|", in the order they are played.
    std::string lvIds;
    int type = 0;
    int id = 0;
    int lvNum = 0;
    void Describe(JsonFields& field);
};

struct ChallengeChestData {
    int isHellMode = 0;
    int id = 0;
    std::string rews;
    void Describe(JsonFields& field);
};

struct BackgroundData {
    int id = 0;
    /// The level whose first win unlocks the theme, when above 1.
    int lvUnlock = 0;
    /// The price in coins.
    int buyUnlock = 0;
    int isFree = 0;
    int isDefault = 0;
    int festivalType = 0;
    int order = 0;
    int tipCondition = 0;
    void Describe(JsonFields& field);
};

struct DailyGiftData {
    std::string rew;
    /// The day, 1 to 7.
    int id = 0;
    std::string name;
    void Describe(JsonFields& field);
};

struct LevelDataNewWrapper {
    std::vector<LevelDataNew> LevelDataList;
    void Describe(JsonFields& field);
};

struct AtlasDataWrapper {
    std::vector<AtlasData> AtlasDataList;
    void Describe(JsonFields& field);
};

struct TaskDataWrapper {
    std::vector<TaskData> TaskDataList;
    void Describe(JsonFields& field);
};

struct ChestDataWrapper {
    std::vector<ChestData> ChestDataList;
    void Describe(JsonFields& field);
};

struct StarMapDataWrapper {
    std::vector<StarMapData> StarMapDataList;
    void Describe(JsonFields& field);
};

struct ChallengeDataWrapper {
    std::vector<ChallengeData> ChallengeDataList;
    void Describe(JsonFields& field);
};

struct ChallengeChestDataWrapper {
    std::vector<ChallengeChestData> ChallengeChestDataList;
    void Describe(JsonFields& field);
};

struct BackgroundDataWrapper {
    std::vector<BackgroundData> BackgroundDataList;
    void Describe(JsonFields& field);
};

struct DailyGiftDataWrapper {
    std::vector<DailyGiftData> DailyGiftDataList;
    void Describe(JsonFields& field);
};

/// The ten tables. They are loaded once and never change.
struct GameTables {
    LevelDataNewWrapper levelDataWrapper;
    AtlasDataWrapper atlasDataWrapper;
    TaskDataWrapper taskDataWrapper;
    ChestDataWrapper chestDataWrapper;
    StarMapDataWrapper starMapDataWrapper;
    LevelDataNewWrapper levelChallengeWrapper;
    ChallengeDataWrapper challengeDataWrapper;
    ChallengeChestDataWrapper challengeChestDataWrapper;
    BackgroundDataWrapper backgroundDataWrapper;
    DailyGiftDataWrapper dailyGiftDataWrapper;
};

/// The first record of a list with that `id`; null when there is none.
template <class List>
[[nodiscard]] auto* FindById(List& list, int id) {
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& record) { return record.id == id; });
    return found == list.end() ? nullptr : &*found;
}

/// The entry at a position that came from data; null when the list does not reach there.
template <class List>
[[nodiscard]] auto* EntryAt(List& list, int position) {
    return position >= 0 && position < static_cast<int>(list.size()) ? &list[position] : nullptr;
}

}  // namespace game
