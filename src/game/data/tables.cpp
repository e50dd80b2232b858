/*
 * Ties the fields of the built-in table records to their JSON names and limits the few numbers
 * that could make later sums or level lists too large. Each wrapper holds one list, whose entries
 * go through the `Describe` of their own type.
 */
#include "game/data/tables.h"

#include "engine/storage/json_record.h"

namespace game {
namespace {

// Far beyond any sound record. They keep sums from overflowing and a land's list of levels within memory.
constexpr int kLongestTime = 24 * 60 * 60;
constexpr int kHighestScore = 1'000'000;
// Bounds both ends of a land, so one land spans at most 100,000 levels.
constexpr int kHighestLevel = 100'000;

}  // namespace

void LevelDataNew::Describe(JsonFields& field) {
    field("id", id)("atlasid", atlasid)("shapeid", shapeid)("time", time);
    field("boom", boom)("kind", kind)("repeat", repeat)("up", up);
    field("down", down)("left", left)("right", right)("score", score);
    field("movenum", movenum)("props", props)("multilayer", multilayer)("recover", recover);
    field("difficulty", difficulty)("movement", movement);
    // The clamps come after the `field` calls because they act on the values just read: a time of
    // -5 becomes 0, and 100000 becomes 86400.
    time = std::clamp(time, 0, kLongestTime);
    score = std::clamp(score, 0, kHighestScore);
}

void ShapeData::Describe(JsonFields& field) {
    field("row", row)("col", col)("width", width)("height", height);
    field("condition", condition)("datas", datas);
}

void AtlasData::Describe(JsonFields& field) {
    // The lists run in parallel: packs 4 and 7 with counts 6 and 2 mean six pictures from pack 4
    // and two from pack 7. The saved level's `atlasData` uses these names too.
    field("packid", packid)("count", count);
}

void TaskData::Describe(JsonFields& field) {
    field("desc", desc)("type", type)("id", id)("condition", condition);
    field("rew", rew);
}

void ChestData::Describe(JsonFields& field) {
    field("cNum", cNum)("id", id)("rew", rew);
}

void StarMapData::Describe(JsonFields& field) {
    field("id", id)("min", min)("max", max)("name", name);
    // The ends are clamped separately, so `min` may still exceed `max`. A land left at its
    // defaults becomes 1 to 0, a range without levels.
    min = std::clamp(min, 1, kHighestLevel);
    max = std::clamp(max, 0, kHighestLevel);
}

void ChallengeData::Describe(JsonFields& field) {
    field("isHellMode", isHellMode)("lvIds", lvIds)("type", type)("id", id);
    // Read as its own number, not counted from the ids in `lvIds`.
    field("lvNum", lvNum);
}

void ChallengeChestData::Describe(JsonFields& field) {
    field("isHellMode", isHellMode)("id", id)("rews", rews);
}

void BackgroundData::Describe(JsonFields& field) {
    field("id", id)("lvUnlock", lvUnlock)("buyUnlock", buyUnlock)("isFree", isFree);
    field("isDefault", isDefault)("festivalType", festivalType)("order", order)("tipCondition", tipCondition);
}

void DailyGiftData::Describe(JsonFields& field) {
    field("rew", rew)("id", id)("name", name);
}

// Serves both the normal and the challenge level tables, so the two share this list name.
void LevelDataNewWrapper::Describe(JsonFields& field) {
    field("LevelDataList", LevelDataList);
}

void AtlasDataWrapper::Describe(JsonFields& field) {
    field("AtlasDataList", AtlasDataList);
}

void TaskDataWrapper::Describe(JsonFields& field) {
    field("TaskDataList", TaskDataList);
}

void ChestDataWrapper::Describe(JsonFields& field) {
    field("ChestDataList", ChestDataList);
}

void StarMapDataWrapper::Describe(JsonFields& field) {
    field("StarMapDataList", StarMapDataList);
}

void ChallengeDataWrapper::Describe(JsonFields& field) {
    field("ChallengeDataList", ChallengeDataList);
}

void ChallengeChestDataWrapper::Describe(JsonFields& field) {
    field("ChallengeChestDataList", ChallengeChestDataList);
}

void BackgroundDataWrapper::Describe(JsonFields& field) {
    field("BackgroundDataList", BackgroundDataList);
}

void DailyGiftDataWrapper::Describe(JsonFields& field) {
    field("DailyGiftDataList", DailyGiftDataList);
}

}  // namespace game
