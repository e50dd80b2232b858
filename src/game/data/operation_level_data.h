#pragma once

/// Loads the built-in tables. One that is missing or does not parse is a logged error and has no records; when it
/// is the level table or the atlas table, it also ends the program.

#include <string_view>

#include "game/data/legacy_records.h"
#include "game/data/tables.h"

namespace game {

class OperationLevelData {
public:
    [[nodiscard]] static LevelDataNewWrapper LoadAllLevels();
    [[nodiscard]] static LevelDataNewWrapper LoadAllChallengeLevels();
    [[nodiscard]] static AtlasDataWrapper LoadAtlasData();
    [[nodiscard]] static TaskDataWrapper LoadTaskData();
    [[nodiscard]] static ChestDataWrapper LoadChestData();
    [[nodiscard]] static StarMapDataWrapper LoadStarMapData();
    [[nodiscard]] static ChallengeDataWrapper LoadChallengeData();
    [[nodiscard]] static ChallengeChestDataWrapper LoadChallengeChestData();
    [[nodiscard]] static BackgroundDataWrapper LoadBackgroundData();
    [[nodiscard]] static DailyGiftDataWrapper LoadDailyGiftData();
    [[nodiscard]] static ShapeData LoadShapeData(int shapeID);
    /// The older level list, from the assets. It holds every level, whichever is asked for.
    [[nodiscard]] static LevelDataWrapper Load(int currentLevel);

    [[nodiscard]] static LevelDataNewWrapper LevelDataNewStringConvertLevelDataWrapper(std::string_view json);
    [[nodiscard]] static AtlasDataWrapper AtlasDataStringConvertAtlasDataWrapper(std::string_view json);
    [[nodiscard]] static TaskDataWrapper TaskDataStringConvertTaskDataWrapper(std::string_view json);
    [[nodiscard]] static ChestDataWrapper ChestDataStringConvertChestDataWrapper(std::string_view json);
    [[nodiscard]] static StarMapDataWrapper StarMapDataStringConvertStarMapDataWrapper(std::string_view json);
    [[nodiscard]] static ChallengeDataWrapper ChallengeDataStringConvertChallengeDataWrapper(std::string_view json);
    [[nodiscard]] static ChallengeChestDataWrapper ChallengeChestDataStringConvertChallengeChestDataWrapper(
        std::string_view json);
    [[nodiscard]] static BackgroundDataWrapper BackgroundDataStringConvertBackgroundDataWrapper(std::string_view json);
    [[nodiscard]] static DailyGiftDataWrapper DailyGiftDataStringConvertDailyGiftDataWrapper(std::string_view json);
};

class OperationLocalizationData {
public:
    [[nodiscard]] static LocalizationData Load(std::string_view jsonString);
};

}  // namespace game
