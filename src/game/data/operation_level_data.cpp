/*
 * Turns the built-in JSON tables into records. Most loaders read the text and hand it to a
 * converter, and a failure at either step is logged and leaves an empty record. The level and
 * atlas tables take the stricter way through LoadVital, which ends the program when there is
 * nothing to play with. The converters are also open to callers that already hold the text.
 */
#include "game/data/operation_level_data.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/storage/json_record.h"
#include "engine/storage/resources.h"

namespace game {
namespace {

// Treats an empty file like a missing one. The empty string it returns tells Parse that the
// failure has already been logged.
std::string TextOrNothing(std::optional<std::string> text) {
    if (text && !text->empty()) return std::move(*text);
    Log::Error("Can't read");
    return {};
}

std::string Read(std::string_view path) {
    return TextOrNothing(Resources::LoadText(path));
}

// `what` only names the source in the log and has no part in the parsing.
template <class Root>
Root Parse(std::string_view json, std::string_view what) {
    // Returns without a second error for a text that could not be read.
    if (json.empty()) return {};
    std::string reason;
    if (auto root = FromJson<Root>(json, &reason)) return std::move(*root);
    Log::Error("{} does not parse: {}", what, reason);
    return {};
}

/// For a table without which no level can be played: a fault in it ends the program.
template <class Root, class Record>
Root LoadVital(std::string_view path, std::vector<Record> Root::*records) {
    // Stands for the one failure that no call describes: a file that parses but whose list is
    // empty. The read and the parse put their own reasons in its place.
    std::string reason = "it has no records";
    const auto text = ReadFile(Resources::FileOf(path, ".json"), &reason);
    auto root = text ? FromJson<Root>(*text, &reason) : std::nullopt;
    // The pointer to member lets one template check lists that have different names in their
    // wrappers.
    if (root && !((*root).*records).empty()) return std::move(*root);
    Application::Fail(
        fmt::format("Can't read {}.json, which the game cannot do without: {}", Escaped(path), Escaped(reason)));
    return {};
}

}  // namespace

// Ends the program on failure, unlike the challenge levels below.
LevelDataNewWrapper OperationLevelData::LoadAllLevels() {
    return LoadVital("Levels/cfgLevels", &LevelDataNewWrapper::LevelDataList);
}

// Shares the record type of the main levels but not their strictness: without this table there are
// simply no challenge levels.
LevelDataNewWrapper OperationLevelData::LoadAllChallengeLevels() {
    return LevelDataNewStringConvertLevelDataWrapper(Read("Levels/cfgChallengeLevels"));
}

// Vital as well, so an atlas list without entries counts as a failure too.
AtlasDataWrapper OperationLevelData::LoadAtlasData() {
    return LoadVital("Levels/cfgAtlas", &AtlasDataWrapper::AtlasDataList);
}

// The pattern of the loaders that follow: Read reports a file it cannot get, the converter one it
// cannot parse, so a fault is logged once.
TaskDataWrapper OperationLevelData::LoadTaskData() {
    return TaskDataStringConvertTaskDataWrapper(Read("Levels/cfbt_Task"));
}

ChestDataWrapper OperationLevelData::LoadChestData() {
    return ChestDataStringConvertChestDataWrapper(Read("Levels/cfbt_StarChest"));
}

StarMapDataWrapper OperationLevelData::LoadStarMapData() {
    return StarMapDataStringConvertStarMapDataWrapper(Read("Levels/cfbt_StarMap"));
}

ChallengeDataWrapper OperationLevelData::LoadChallengeData() {
    return ChallengeDataStringConvertChallengeDataWrapper(Read("Levels/cfbt_Challenge"));
}

ChallengeChestDataWrapper OperationLevelData::LoadChallengeChestData() {
    return ChallengeChestDataStringConvertChallengeChestDataWrapper(Read("Levels/cfbt_ChallengeChest"));
}

BackgroundDataWrapper OperationLevelData::LoadBackgroundData() {
    return BackgroundDataStringConvertBackgroundDataWrapper(Read("Levels/cfbt_Background"));
}

DailyGiftDataWrapper OperationLevelData::LoadDailyGiftData() {
    return DailyGiftDataStringConvertDailyGiftDataWrapper(Read("Levels/cfbt_SignIn"));
}

// Shape 12 is read from "Shapes/Shape12", and the same path names it in a parse error. An unknown
// id gives a default shape and a logged error.
ShapeData OperationLevelData::LoadShapeData(int shapeID) {
    const std::string path = fmt::format("Shapes/Shape{}", shapeID);
    return Parse<ShapeData>(Read(path), path);
}

LevelDataWrapper OperationLevelData::Load(int /*currentLevel*/) {
    // Content that ships with the game, as the tables do; the data folder holds only what the game writes itself.
    const std::string file = Resources::FileOf("LevelData_Old", ".json");
    // Read from the file directly, so the resolved file name is what a parse error shows.
    return Parse<LevelDataWrapper>(TextOrNothing(ReadFile(file)), file);
}

// Serves the challenge levels too, whose parse errors therefore also speak of "LevelDataList".
LevelDataNewWrapper OperationLevelData::LevelDataNewStringConvertLevelDataWrapper(std::string_view json) {
    return Parse<LevelDataNewWrapper>(json, "LevelDataList");
}

AtlasDataWrapper OperationLevelData::AtlasDataStringConvertAtlasDataWrapper(std::string_view json) {
    return Parse<AtlasDataWrapper>(json, "AtlasDataList");
}

TaskDataWrapper OperationLevelData::TaskDataStringConvertTaskDataWrapper(std::string_view json) {
    return Parse<TaskDataWrapper>(json, "TaskDataList");
}

ChestDataWrapper OperationLevelData::ChestDataStringConvertChestDataWrapper(std::string_view json) {
    return Parse<ChestDataWrapper>(json, "ChestDataList");
}

StarMapDataWrapper OperationLevelData::StarMapDataStringConvertStarMapDataWrapper(std::string_view json) {
    return Parse<StarMapDataWrapper>(json, "StarMapDataList");
}

ChallengeDataWrapper OperationLevelData::ChallengeDataStringConvertChallengeDataWrapper(std::string_view json) {
    return Parse<ChallengeDataWrapper>(json, "ChallengeDataList");
}

ChallengeChestDataWrapper OperationLevelData::ChallengeChestDataStringConvertChallengeChestDataWrapper(
    std::string_view json) {
    return Parse<ChallengeChestDataWrapper>(json, "ChallengeChestDataList");
}

BackgroundDataWrapper OperationLevelData::BackgroundDataStringConvertBackgroundDataWrapper(std::string_view json) {
    return Parse<BackgroundDataWrapper>(json, "BackgroundDataList");
}

DailyGiftDataWrapper OperationLevelData::DailyGiftDataStringConvertDailyGiftDataWrapper(std::string_view json) {
    return Parse<DailyGiftDataWrapper>(json, "DailyGiftDataList");
}

// Takes the text itself and not a path. If it does not parse, the texts are all empty; an empty
// input gives the same without an error.
LocalizationData OperationLocalizationData::Load(std::string_view jsonString) {
    return Parse<LocalizationData>(jsonString, "LocalizationData");
}

}  // namespace game
