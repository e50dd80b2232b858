/*
 * Builds a level from its shape or from a saved record, closes it, and writes the record.
 * `CreateLevel` closes the previous level first, then takes the rules, spawns the board and places
 * the special tiles. The board is held twice, as values in `map_` and as tiles in `gridMap_`, and
 * `Occupy` and `Vacate` change both together. Saving copies `map_` with the pictures and the state
 * of the specials, and `CreateLevel` takes such a record in place of a newly dealt board.
 */
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/board/board_plan.h"
#include "game/board/controller_level.h"
#include "game/board/controller_line.h"
#include "game/board/item.h"
#include "game/data/game_define.h"
#include "game/data/player_data.h"
#include "game/flow/controller_time.h"
#include "game/progress/theme_manager.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/tracking/event_tracking.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float kFirstMoveCheckDelay = 1;
constexpr float kTutorialDelay = 0.25f;

void TrackStart(int level) {
    EventTracking::SetCurrentLevel(level);
    EventTracking::LogEventGameStart(level);
    EventTracking::LogLevelFirebase(level);
    EventTracking::LogLevelAppFlyer(level);
}

}  // namespace

void ControllerLevel::CreateLevel(int levelID, FactoryImage& factoryImage, const LevelDataNew& levelData,
                                  const ShapeData& shapeData, bool multilayerLevel) {
    const PlayerData& player = *PlayerData::Instance();
    ControllerUIGamePlay& bar = *ControllerUIGamePlay::Instance();
    const bool normal = Manager::Instance()->IsNormalMode();
    // This points into the player's data and is used until `PlaceSpecials`, so the record must not
    // be replaced in between.
    const CurrentLevelData* saved = normal && player.CurrentUserLevel().hasData ? &player.CurrentUserLevel() : nullptr;

    // Has to come before the new pictures are taken over: closing destroys whatever
    // `factoryImage_` holds.
    CloseLevel();
    factoryImage_ = factoryImage;
    if (normal) SetPlayTimer(saved ? static_cast<float>(player.PlayTime()) : 0);
    TakeRules(levelData);
    bar.ShowLevelNumber(levelID);

    const auto reading = normal && levelID == 1 ? ShapeReading::Pictures : ShapeReading::Codes;
    // Saved values are already picture ids, so they are not dealt again; the shape only supplies
    // the sides.
    SpawnBoard(saved ? rules::Grid(shapeData.row, shapeData.col, saved->datas)
                     : PlanBoard(shapeData, reading, static_cast<int>(factoryImage.SpriteList.size())));
    FitCamera();
    Routines::Start(level_, CheckAvailableItemCo(kFirstMoveCheckDelay));
    // The specials sit on tiles, so the board must have been spawned.
    PlaceSpecials(levelData, saved);

    // A second layer skips this and goes on with the first layer's score and stars.
    if (!multilayerLevel) {
        dataScore_ = 0;
        starNum_ = 0;
        bar.ResetUI();
    }
    // Also stands in for the first layer's stars that were still in the air.
    SetScore(dataScore_);

    TutorialManager::Instance()->InitTutorial(levelID);
    TutorialManager::Instance()->StartTutorial(kTutorialDelay);
    ThemeManager::Instance()->RefreshBGInGame();
    TrackStart(player.CurrentLevelID());
}

void ControllerLevel::TakeRules(const LevelDataNew& levelData) {
    idleTime_ = 0;
    waveSchedule_ = {};
    starPoints_ = rules::ThresholdsFor(Manager::Instance()->GetScorePoint());
    TakeShiftRules(levelData);
}

void ControllerLevel::SpawnBoard(const rules::Grid& grid) {
    // The layout and both grids must be ready before the loop: `CentreOf` reads the layout, and
    // `SpawnItem` looks up slots and writes to the grids.
    layout_ = {.horizontalSize = grid.Columns(), .verticalSize = grid.Rows(), .gapSize = gapSize};
    map_ = grid;
    gridMap_.assign(grid.Values().size(), nullptr);
    listSprIDs_.clear();
    // Tiles are spawned column by column, so a board of 2 columns and 2 rows gives (0, 0), (0, 1),
    // (1, 0), (1, 1). `itemList_` keeps this order.
    for (int x = 0; x < grid.Columns(); ++x) {
        for (int y = 0; y < grid.Rows(); ++y) {
            const int value = grid.At({x, y});
            if (value == rules::Grid::kBrick) {
                SpawnBrick({x, y});
            } else if (value != rules::Grid::kEmpty) {
                SpawnItem({x, y}, value);
                // Repeats are kept: a picture on four tiles is entered four times.
                listSprIDs_.push_back(value);
            }
        }
    }
    // Bricks are not counted.
    totalBlocksCount_ = static_cast<int>(itemList_.size());
}

// The brick's value is already in `map_` from the copied grid. It gets no entry in `gridMap_`, so
// `ItemAt` returns null for its cell.
void ControllerLevel::SpawnBrick(rules::Cell cell) {
    Brick& brick = *Pool::Spawn(PrefabBrick, CentreOf(cell), WrapperItems.Get()).Get<Brick>();
    brick.c = cell.x;
    brick.r = cell.y;
    brickList_.emplace_back(brick);
}

void ControllerLevel::SpawnItem(rules::Cell cell, int picture) {
    Item& item = *Pool::Spawn(PrefabItem, CentreOf(cell), WrapperItems.Get()).Get<Item>();
    // A pooled tile may still carry the state of its last use, so the reset comes before the new
    // values are set.
    item.Reset();
    item.Appear();
    // `Occupy` writes this into `map_`, so it must be set before that call.
    item.ID = picture;
    item.SetSprite(factoryImage_->SpriteList[picture]);
    item.slotIndex = map_.SlotOf(cell);
    Occupy(item, cell);
    itemList_.emplace_back(item);
}

// The tile's former cell is not cleared. A caller that moves a tile to a free cell has to vacate
// the old one, or both cells will point to the same tile.
void ControllerLevel::Occupy(Item& item, rules::Cell cell) {
    item.c = cell.x;
    item.r = cell.y;
    item.Object().SetName(fmt::format("{}_{}", cell.x, cell.y));
    map_.Set(cell, item.ID);
    gridMap_[map_.SlotOf(cell)] = item;
}

// The tile itself is not touched and still holds its old `c` and `r`.
void ControllerLevel::Vacate(rules::Cell cell) {
    map_.Set(cell, rules::Grid::kEmpty);
    gridMap_[map_.SlotOf(cell)] = nullptr;
}

Item* ControllerLevel::ItemAt(rules::Cell cell) const {
    // The test comes first because a cell outside the board has no slot to look up.
    return map_.Contains(cell) ? gridMap_[map_.SlotOf(cell)].Get() : nullptr;
}

Vec2 ControllerLevel::CentreOf(rules::Cell cell) const {
    const rules::Point centre = layout_.Centre(cell);
    return {centre.x, centre.y};
}

void ControllerLevel::CloseLevel() {
    // Ends the level's routines and tweens first, so that they do not act on objects that are
    // about to go back to the pool.
    level_.End();
    // The category also holds the tiles that have left the list and are still shrinking.
    Pool::DespawnCategory(kLevelCategory);
    for (const auto& line : {controllerLine_, controllerLineBackup_}) {
        if (line) line->Object().SetActive(false);
    }
    // There may be no pictures yet, since `CreateLevel` also calls this before the first level.
    if (factoryImage_) factoryImage_->Object().Destroy();
    factoryImage_ = nullptr;

    // `dataScore_` and `starNum_` are left as they are, because a second layer carries them on.
    map_ = {};
    gridMap_.clear();
    itemList_.clear();
    brickList_.clear();
    hintItems_.clear();
    startItem_ = activatedBombCardItem_ = activatedHammerPropItem_ = nullptr;
    // The work that would have brought these counters and flags back has ended with the scope.
    // Left set, `onShuffleItem_` or `hammerEffects_` would keep the next level from ever being
    // settled.
    autoHintProcessCount_ = hammerEffects_ = 0;
    isMoving_ = onShuffleItem_ = onSpawnRandomItem_ = false;
    endTurn_ = true;
    TutorialManager::Instance()->TurnOffTutorial();
}

void ControllerLevel::StartTutotialSlotGray(const TutorialStepData& stepData) {
    std::vector<const Item*> slotItems;
    for (const auto& item : itemList_) {
        // Compares the slot the tile was dealt, not its present cell, so a tile that has moved
        // still belongs to its step.
        const bool inStep = std::ranges::count(stepData.slots, item->slotIndex) > 0;
        item->InitSlotGray(inStep);
        if (inStep) slotItems.push_back(item.Get());
    }
    if (stepData.isShowHandTut && slotItems.size() >= 2) {
        // The hand gets the first two matching tiles in spawn order, whatever the order of
        // `stepData.slots`.
        TutorialManager::Instance()->CreateHandTutSlotGray(*slotItems[0], *slotItems[1]);
    }
}

void ControllerLevel::OnApplicationPause(bool paused) {
    // The app may not come back from a pause, so the level is saved even while a popup is open.
    if (paused) CallSaveData(true);
}

void ControllerLevel::OnApplicationQuit() {
    CallSaveData(true);
}

void ControllerLevel::CallSaveData(bool forceSave) {
    // With no tiles left, or after closing, the stored record is not overwritten.
    if (itemList_.empty()) return;
    const Manager& manager = *Manager::Instance();
    const bool unfinished = manager.State() == Manager::GameState::InGame && !manager.IsFinishGame();
    const bool resumable = PlayerData::Instance()->IsArcadeModeOn() && manager.IsNormalMode() &&
                           !TutorialManager::Instance()->IsTutLevel();
    // `forceSave` stands in only for `IsGaming`; a finished, tutorial or other non-resumable level
    // is still not saved.
    if (unfinished && resumable && (manager.IsGaming() || forceSave)) SaveCurrentLevelData();
}

void ControllerLevel::SaveCurrentLevelData() {
    if (!factoryImage_) return;
    CurrentLevelData record{.hasData = true,
                            .levelID = PlayerData::Instance()->CurrentLevelID(),
                            .datas = map_.Values(),
                            .bombCardCount = levelBombCardCount_,
                            .hammerPropCount = levelHammerPropCount_,
                            .atlasData = factoryImage_->CurrentAtlasData(),
                            .spriteSaveList = factoryImage_->SpriteSaveList(),
                            .levelTime = ControllerTime::Instance()->TimeCounter()};
    if (const Item* card = ActivatedBombCardItem()) {
        // The counters hold only specials not yet placed, so the one on the board is added back:
        // two waiting and one placed are saved as three.
        ++record.bombCardCount;
        record.bombR = card->r;
        record.bombC = card->c;
        // The card's progress is stored as the fill of its counter image.
        record.bombTime = card->ImageBombCounter->fillAmount;
    }
    if (const Item* prop = ActivatedHammerPropItem()) {
        ++record.hammerPropCount;
        record.hammerR = prop->r;
        record.hammerC = prop->c;
    }
    PlayerData::Instance()->SetCurrentUserLevel(std::move(record));
}

void ControllerLevel::ClearCurrentLevelData() {
    PlayerData::Instance()->SetCurrentUserLevel({});
}

}  // namespace game
