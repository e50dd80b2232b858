/*
 * Turns a level number into a board ready to play, for normal levels and for challenges. The table
 * record is found and its shape and atlas are checked first, then levelData_ and the mode are set,
 * and BuildBoard makes the pictures and the level from them. The order matters, because
 * BuildBoard, IsTimedLevel and GetMaxTime read the mode and the level data set before them. A
 * normal level may resume from a saved board. A level whose record is missing or unplayable leads
 * back to the main menu.
 */
#include <set>

#include "engine/core/log.h"
#include "game/board/board_plan.h"
#include "game/board/factory_image.h"
#include "game/data/game_define.h"
#include "game/data/operation_level_data.h"
#include "game/data/player_data.h"
#include "game/flow/controller_time.h"
#include "game/flow/manager.h"
#include "game/progress/challenge_manager.h"
#include "game/screens/controller_ui_game_play.h"

namespace game {
namespace {

/// A challenge level with no more time than this gives it for each move.
constexpr int kMostTimePerMove = 50;
// An index into recover, counted from 0, so the wave count is the second entry.
constexpr int kWaveCountEntry = 1;

}  // namespace

void Manager::StartLevel() {
    GetLevelData();
}

void Manager::StartLevel(int levelID) {
    PlayerData::Instance()->SetCurrentLevelID(levelID);
    GetLevelData();
}

void Manager::NextLevel() {
    // At the largest int the number stays where it is instead of overflowing.
    StartLevel(SaturatingAdd(PlayerData::Instance()->CurrentLevelID(), 1));
}

void Manager::RestartLevel() {
    if (!IsNormalMode()) return RestartLevelChallenge();
    // The level is saved whenever the app is put away, as it is for the ad before a restart.
    ControllerLevel::Instance()->ClearCurrentLevelData();
    GetLevelData();
}

void Manager::StartLevelChallenge(int levelID) {
    GetLevelDataChallenge(levelID);
}

void Manager::RestartLevelChallenge() {
    GetLevelDataChallenge(currentChallengeLevel_);
}

void Manager::GetLevelData() {
    const PlayerData& player = *PlayerData::Instance();
    ControllerLevel& board = *ControllerLevel::Instance();
    const int level = player.CurrentLevelID();
    const LevelDataNew* record = NormalRecord(level);
    if (!record) Log::Error("There is no level {}", level);
    // This comes before the assignments below, so a level that cannot be loaded leaves levelData_,
    // the mode and lastNormalRecord_ as they were.
    if (!record || !LoadBoardData(*record)) return LeaveLevel();
    lastNormalRecord_ = record;
    levelData_ = *record;
    // Past the end of the table the record is borrowed from another level, so its own id is
    // replaced with the number being played.
    levelData_.id = level;
    SetMode(GameMode::Normal);
    cMode_ = ChallengeMode::None;

    const CurrentLevelData& saved = player.CurrentUserLevel();
    // BuildBoard resumes from whatever save exists in normal mode without comparing levels, so
    // another level's save has to go first.
    if (saved.hasData && saved.levelID != level) board.ClearCurrentLevelData();
    DropUnplayableSave();
    BuildBoard(level, levelData_, false);
    if (IsTimedLevel()) {
        const auto fullTime = static_cast<float>(levelData_.time);
        // A resumed level goes on with its saved time, but never with more than the record grants:
        // 80 saved seconds on a 60 second level become 60.
        ControllerTime::Instance()->SetTimeCounter(saved.hasData ? std::min(saved.levelTime, fullTime) : fullTime);
    }
    ControllerUIGamePlay::Instance()->InitTopUI(gMode_, cMode_);
    // Cleared last, because BuildBoard and the timer above still need the save.
    board.ClearCurrentLevelData();
}

const LevelDataNew* Manager::NormalRecord(int levelID) const {
    const auto& levels = tables_.levelDataWrapper.LevelDataList;
    // Levels count from 1 and the list from 0, so level 5 reads index 4. Raising negative numbers
    // to 0 before the subtraction keeps the lowest int from overflowing. From LAST_LEVEL_ID on, a
    // borrowed record is returned instead.
    if (levelID < GameDefine::LAST_LEVEL_ID || levels.empty()) return EntryAt(levels, std::max(levelID, 0) - 1);
    // Level 1's shape holds pictures instead of cell codes, so it cannot stand in for another level.
    return lastNormalRecord_ && lastNormalRecord_ != &levels.front() ? lastNormalRecord_ : &levels.back();
}

// Works out which record a saved board past the table can be played with, by matching the save
// against shapes from the end of the table backwards. The first fit becomes lastNormalRecord_,
// which NormalRecord then hands out for such levels. Without a fit the field keeps its value.
void Manager::RecallBorrowedRecord() {
    const CurrentLevelData& saved = PlayerData::Instance()->CurrentUserLevel();
    if (!saved.hasData || saved.levelID < GameDefine::LAST_LEVEL_ID) return;
    const auto& levels = tables_.levelDataWrapper.LevelDataList;
    std::set<int> shapesTried;
    const auto found = std::find_if(levels.rbegin(), levels.rend(), [&](const LevelDataNew& record) {
        // The insert fails for a shape already tried, and the short circuit then skips loading it
        // again.
        return shapesTried.insert(record.shapeid).second &&
               !FaultOf(saved, OperationLevelData::LoadShapeData(record.shapeid));
    });
    if (found != levels.rend()) lastNormalRecord_ = &*found;
}

void Manager::DropUnplayableSave() {
    const CurrentLevelData& saved = PlayerData::Instance()->CurrentUserLevel();
    if (!saved.hasData) return;
    // Past the table any number would find a record, and its win would make it the best level.
    const int highest = std::max(GameDefine::LAST_LEVEL_ID, PlayerData::Instance()->FrontierLevelID());
    // If LAST_LEVEL_ID were 100 and the frontier 120, saves of levels 2 to 120 would go on to the
    // shape check, while level 1 and level 121 would be dropped.
    const LevelDataNew* record = saved.levelID > 1 && saved.levelID <= highest ? NormalRecord(saved.levelID) : nullptr;
    const auto fault =
        record ? FaultOf(saved, OperationLevelData::LoadShapeData(record->shapeid)) : "no such level is ever saved";
    if (!fault) return;
    Log::Error("The saved board of level {} is dropped: {}", saved.levelID, *fault);
    ControllerLevel::Instance()->ClearCurrentLevelData();
}

void Manager::GetLevelDataChallenge(int levelID) {
    const LevelDataNew* record = EntryAt(tables_.levelChallengeWrapper.LevelDataList, std::max(levelID, 0) - 1);
    if (!record) Log::Error("There is no challenge level {}", levelID);
    if (!record || !LoadBoardData(*record)) return LeaveLevel();
    currentChallengeLevel_ = levelID;
    levelData_ = *record;
    cMode_ =
        PlayerData::Instance()->GetUserChallengeData().isCrazyChallenge ? ChallengeMode::Crazy : ChallengeMode::Normal;
    // Must run before the timer is set: it fills or clears multilayerLevelData_, whose time
    // GetMaxTime adds.
    ChooseChallengeMode();

    BuildBoard(ChallengeLevelNumber(), levelData_, false);
    if (IsTimedLevel()) ControllerTime::Instance()->SetTimeCounter(static_cast<float>(GetMaxTime()));
    ControllerUIGamePlay::Instance()->InitTopUI(gMode_, cMode_);
}

// Also clears what the previous mode left behind, so the second layer and the wave count have to
// be set after this call, not before.
void Manager::SetMode(GameMode mode) {
    gMode_ = mode;
    multilayerLevelData_.reset();
    multilayerLevel_ = false;
    recoverCount_ = 0;
}

// Picks the mode by the first test that fits: a second layer, then a short time, then waves.
// Without a second layer, a time of 50 gives ChallengeMode_2 and 51 gives ChallengeMode_3. A
// second layer that is not in the table is logged, and the remaining tests decide.
void Manager::ChooseChallengeMode() {
    ControllerUIGamePlay& bar = *ControllerUIGamePlay::Instance();
    if (!levelData_.multilayer.empty()) {
        if (const auto* second = EntryAt(tables_.levelChallengeWrapper.LevelDataList, levelData_.multilayer[0])) {
            SetMode(GameMode::ChallengeMode_1);
            multilayerLevelData_ = *second;
            multilayerLevel_ = true;
            return bar.UpdateTextTarget(1, gMode_);
        }
        Log::Error("Challenge level {} has no second layer at {}", levelData_.id, levelData_.multilayer[0]);
    }
    if (levelData_.time <= kMostTimePerMove) {
        SetMode(GameMode::ChallengeMode_2);
        return bar.UpdateTextTarget(levelData_.time, gMode_);
    }
    SetMode(GameMode::ChallengeMode_3);
    if (const int* waves = EntryAt(levelData_.recover, kWaveCountEntry)) {
        recoverCount_ = std::max(*waves, 0);
    } else {
        Log::Error("Challenge level {} fits no mode, and is played without waves", levelData_.id);
    }
    bar.UpdateTextTarget(recoverCount_, gMode_);
}

// Goes on to the second layer. The clock is not set again, since it started with the time of both
// layers. multilayerLevelData_ is kept, so GetMaxTime and GetScorePoint still count both.
void Manager::GetMultilayerLevelDataChallenge() {
    multilayerLevel_ = false;
    // Without a second layer to play, the first one was the whole level.
    if (!multilayerLevelData_ || !LoadBoardData(*multilayerLevelData_)) return LevelCompletedSuccess();
    BuildBoard(ChallengeLevelNumber(), *multilayerLevelData_, true);
    ControllerUIGamePlay::Instance()->UpdateTextTarget(2, gMode_);
}

// The level's place in the current challenge, counted from 1: with ids 12, 15 and 20, level 15 is
// number 2. It is 0 when the challenge or the level is not found.
int Manager::ChallengeLevelNumber() const {
    const ChallengeData* challenge =
        ChallengeManager::Instance()->GetChallengeData(PlayerData::Instance()->GetCurrentChallengeID());
    if (!challenge) return 0;
    const std::vector<int> ids = ChallengeManager::GetChallengeLevelIDS(*challenge);
    const auto found = std::ranges::find(ids, levelData_.id);
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1;
}

bool Manager::LoadBoardData(const LevelDataNew& record) {
    ShapeData shape = OperationLevelData::LoadShapeData(record.shapeid);
    const AtlasData* atlas = EntryAt(tables_.atlasDataWrapper.AtlasDataList, record.atlasid);
    auto fault = FaultOf(shape);
    if (!fault) fault = atlas ? FaultOf(*atlas) : "its atlas is not in the table";
    if (fault) {
        Log::Error("Level record {} (shape {}, atlas {}) cannot be played: {}", record.id, record.shapeid,
                   record.atlasid, *fault);
        return false;
    }
    // Stored only after both checks have passed, so a failed load leaves the previous shape and
    // atlas whole.
    shapeData_ = std::move(shape);
    atlasData_ = *atlas;
    return true;
}

void Manager::BuildBoard(int number, const LevelDataNew& record, bool secondLayer) {
    FactoryImage& pictures = ControllerFactory::Instance()->CreateFactory();
    if (const CurrentLevelData& saved = PlayerData::Instance()->CurrentUserLevel(); IsNormalMode() && saved.hasData) {
        pictures.LoadSpritesToList(saved);
    } else {
        pictures.LoadSpritesToList(atlasData_);
    }
    ControllerLevel::Instance()->CreateLevel(number, pictures, record, shapeData_, secondLayer);
    OpenGamePlayMenu(!secondLayer);
    isFinishGame_ = false;
    pauseAtStart_ = true;
    similarAtlases_.FindAllSimilarAtlasDatas(tables_.atlasDataWrapper.AtlasDataList, atlasData_);
}

void Manager::LeaveLevel() {
    ControllerLevel::Instance()->CloseLevel();
    OpenMainMenu(false);
}

bool Manager::IsTimedLevel() const {
    // Level 1 has no clock even in arcade mode, but a challenge level whose id is 1 does.
    return PlayerData::Instance()->IsArcadeModeOn() && !(IsNormalMode() && levelData_.id == 1);
}

int Manager::GetMaxTime() const {
    return levelData_.time + (multilayerLevelData_ ? multilayerLevelData_->time : 0);
}

int Manager::GetScorePoint() const {
    return levelData_.score + (multilayerLevelData_ ? multilayerLevelData_->score : 0);
}

}  // namespace game
