/*
 * Prepares the heaviest conditions for the other cases. `StoreVeteran` writes an advanced player's
 * records to the prefs, and `FullestLevel` searches the level tables by the tiles in each level's
 * shape.
 */
#include "heaviest.h"

#include <algorithm>
#include <set>

#include "engine/storage/json_record.h"
#include "engine/storage/prefs.h"
#include "engine/time/calendar.h"
#include "game/data/game_define.h"
#include "game/data/operation_level_data.h"
#include "game/data/player_data.h"
#include "game/flow/manager.h"

namespace bench {

using namespace game;

void StoreVeteran() {
    constexpr int kBest = GameDefine::LAST_LEVEL_ID - 2;
    UserStar stars;
    for (int level = 1; level <= kBest; ++level) stars.levelStars.push_back({level, 3});
    Prefs::SetInt(PlayerData::prefKeyIsFirstSession, 1);
    Prefs::SetInt(PlayerData::prefKeyBestLevelFinishID, kBest);
    Prefs::SetString(PlayerData::prefKeyUserStarData, ToJson(stars));
    Prefs::SetString("LastRewardTime", Calendar::Now().ToIso());
}

int FullestLevel() {
    std::set<int> shapesSeen;
    std::ptrdiff_t most = 0;
    int fullest = 0;
    for (const LevelDataNew& level : Manager::Instance()->Tables().levelDataWrapper.LevelDataList) {
        // Levels may share a shape, so each shape is loaded and counted only once, for the first
        // level that uses it.
        if (!shapesSeen.insert(level.shapeid).second) continue;
        const auto tiles = std::ranges::count(OperationLevelData::LoadShapeData(level.shapeid).datas, ShapeData::kTile);
        // Has to come before `most` is raised, or the test would never hold. On a tie the earlier
        // level stays.
        if (tiles > most) fullest = level.id;
        most = std::max(most, tiles);
    }
    return fullest;
}

}  // namespace bench
