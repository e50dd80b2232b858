/*
 * Ties the fields of the player's saved records to their JSON names, with nested records handled
 * by their own `Describe`. The quoted names are part of saved games, so a renamed one no longer
 * matches what is stored.
 */
#include "game/data/saved_records.h"

#include "engine/storage/json_record.h"

namespace game {

void SpriteSaveData::Describe(JsonFields& field) {
    field("sID", sID)("pID", pID);
}

void CurrentLevelData::Describe(JsonFields& field) {
    field("hasData", hasData)("levelID", levelID)("datas", datas)("bombCardCount", bombCardCount);
    field("hammerPropCount", hammerPropCount)("bombR", bombR)("bombC", bombC)("bombTime", bombTime);
    // `datas` holds positions in `spriteSaveList`, so a 3 there means entry 3 and the list's order
    // must survive.
    field("hammerR", hammerR)("hammerC", hammerC)("atlasData", atlasData)("spriteSaveList", spriteSaveList);
    field("levelTime", levelTime);
}

void LevelStar::Describe(JsonFields& field) {
    field("id", id)("star", star);
}

void UserStar::Describe(JsonFields& field) {
    field("levelStars", levelStars);
}

void UserChallenge::Describe(JsonFields& field) {
    field("id", id)("startTime", startTime)("isCompleted", isCompleted)("isReceivedRewards", isReceivedRewards);
    field("isCrazyChallenge", isCrazyChallenge)("levelChallenges", levelChallenges)(
        "normalChallengeCircle", normalChallengeCircle)("crazyChallengeCircle", crazyChallengeCircle);
}

}  // namespace game
