/*
 * Goes through the normal levels and then the challenge levels, lays each out on the board and
 * reports faults in its data. `InitData` loads the tables and starts `Sweep`, which hands one
 * level per step to `Load`. That checks the record, the shape and the atlas, and passes on to
 * `CreateLevel` what can be built. A level stays up until a later one replaces it or fails those
 * checks on shape and atlas. `ReportError` names whatever `subject_` holds, so that has to be set
 * before a check runs.
 */
#include "game/tools/load_all_level_datas.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/factory_image.h"
#include "game/board/item.h"
#include "game/data/operation_level_data.h"

namespace game {
namespace {

using GameMode = Manager::GameMode;

// The pause after a level, in which it can be seen; 200 levels take at least ten seconds.
constexpr double kSecondsPerLevel = 0.05;
/// In pixels. The board reaches 30 into each, which leaves it the screen's height less 270.
constexpr float kTopPanel = 150;
constexpr float kBottomPanel = 180;
/// By `ArcadeGravityDirection`.
constexpr std::array kArrows{"", "←", "↑", "→", "↓"};

int CountOf(const LevelDataNewWrapper& table) {
    return static_cast<int>(table.LevelDataList.size());
}

std::string Counted(int count, std::string_view noun) {
    // Only a count of 1 is singular, so the text reads "1 error" but "0 errors".
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

}  // namespace

void LoadAllLevelDatas::InitData() {
    levelDataWrapper_ = OperationLevelData::LoadAllLevels();
    atlasDataWrapper_ = OperationLevelData::LoadAtlasData();
    levelChallengeWrapper_ = OperationLevelData::LoadAllChallengeLevels();
    challengeDataWrapper_ = OperationLevelData::LoadChallengeData();
    StartRoutine(Sweep());
}

Routine LoadAllLevelDatas::Sweep() {
    const int normal = CountOf(levelDataWrapper_);
    const int challenge = CountOf(levelChallengeWrapper_);
    errorCount_ = 0;
    errorText->text = "No errors";
    subject_ = "Tables";
    // An empty table is reported but does not end the sweep. With both level tables empty the loop
    // is skipped, and with it the division by their total.
    if (normal == 0 || challenge == 0 || challengeDataWrapper_.ChallengeDataList.empty()) ReportError("one is empty");

    // Both tables are counted through as one, from 1: after 100 normal levels, step 103 is
    // challenge level 3.
    for (int step = 1; step <= normal + challenge; ++step) {
        if (step <= normal) {
            GetLevelData(step);
        } else {
            GetLevelDataChallenge(step - normal);
        }
        progressBar->fillAmount = static_cast<float>(step) / static_cast<float>(normal + challenge);
        co_await Seconds(kSecondsPerLevel);
    }
    titleText->text = "Sweep finished";
    rulesText->text = fmt::format("{}, {}", Counted(normal, "level"), Counted(challenge, "challenge level"));
    Log::Info("Level sweep finished: {}, {}", rulesText->text, Counted(errorCount_, "error"));
}

void LoadAllLevelDatas::GetLevelData(int level) {
    subject_ = fmt::format("Level {}", level);
    Load(levelDataWrapper_, level, GameMode::Normal);
}

void LoadAllLevelDatas::GetLevelDataChallenge(int level) {
    subject_ = fmt::format("Challenge level {}", level);
    Load(levelChallengeWrapper_, level, GameMode::ChallengeMode_1);
}

void LoadAllLevelDatas::Load(const LevelDataNewWrapper& table, int level, GameMode gameMode) {
    titleText->text = fmt::format("{} of {}", subject_, CountOf(table));
    // Levels count from 1 and entries from 0, so level 1 is entry 0. A level below 1 becomes -1,
    // whatever its value.
    const LevelDataNew* found = EntryAt(table.LevelDataList, std::max(level, 0) - 1);
    if (!found) return ReportError("it is not in the table");
    LevelDataNew record = *found;
    // The record is a copy, so numbering it leaves the table as it was.
    record.id = level;

    const ShapeData shape = OperationLevelData::LoadShapeData(record.shapeid);
    const AtlasData* atlas = EntryAt(atlasDataWrapper_.AtlasDataList, record.atlasid);
    auto fault = FaultOf(shape);
    // The atlas is examined only if the shape passed, so a level reports one of these faults at
    // most. A missing atlas always ends in the return below, which is why `atlas` can be
    // dereferenced after it.
    if (!fault) fault = atlas ? FaultOf(*atlas) : "its atlas is not in the table";
    if (fault) {
        // Takes down the level before, which would otherwise stay on the board under this one's
        // title.
        CloseLevel();
        return ReportError(*fault);
    }
    FactoryImage& pictures = ControllerFactory::Instance()->CreateFactory();
    pictures.LoadSpritesToList(*atlas);
    // The 64-bit start value makes the whole sum 64 bits wide, so large counts do not overflow an
    // int.
    const auto wanted = std::accumulate(atlas->count.begin(), atlas->count.end(), std::int64_t{0});
    if (const auto got = std::ssize(pictures.SpriteList); got < wanted) {
        // Reported without stopping: the board is planned with the number of pictures that really
        // arrived.
        ReportError(fmt::format("its atlas gets {} of {} pictures", got, wanted));
    }
    CreateLevel(level, gameMode, pictures, record, shape);
}

void LoadAllLevelDatas::CreateLevel(int levelID, GameMode gameMode, FactoryImage& factoryImage,
                                    const LevelDataNew& levelData, const ShapeData& shapeData,
                                    bool /*multilayerLevel*/) {
    // Has to come before the new factory is stored. `CloseLevel` destroys the factory held at that
    // moment, which one line later would be the new one.
    CloseLevel();
    factoryImage_ = factoryImage;
    TakeRules(levelData);
    // The first normal level is the only one read as pictures. `CheckBoard` gets the same reading,
    // because its test for partners applies to codes alone.
    const auto reading = gameMode == GameMode::Normal && levelID == 1 ? ShapeReading::Pictures : ShapeReading::Codes;
    // The order matters from here: the layout takes its size from the map, the pieces take their
    // places from both, and the camera is fitted to the layout.
    map_ = PlanBoard(shapeData, reading, static_cast<int>(factoryImage.SpriteList.size()));
    layout_ = {.horizontalSize = map_.Columns(), .verticalSize = map_.Rows(), .gapSize = gapSize};
    SpawnBoard();
    FitCamera();
    CheckBoard(shapeData, reading);
    rulesText->text = DescribeRules();
}

void LoadAllLevelDatas::TakeRules(const LevelDataNew& levelData) {
    starPoints_ = rules::ThresholdsFor(levelData.score);
    levelMovementType_ = levelData.movement;
    arcadeGravityDirection_ = FirstDirectionOf(levelMovementType_);
    gravityDirections_ = ShiftDirectionsOf(levelData);
    levelBombCardCount_ = levelData.boom;
    const int* hammers = EntryAt(levelData.props, LevelDataNew::kHammerCountEntry);
    // No entry means no hammers. It counts as a fault only when the list holds something else; an
    // empty list passes in silence.
    levelHammerPropCount_ = hammers ? *hammers : 0;
    if (!hammers && !levelData.props.empty()) ReportError("its props lack the number of hammers");
}

void LoadAllLevelDatas::SpawnBoard() {
    for (int slot = 0; slot < std::ssize(map_.Values()); ++slot) {
        const rules::Cell cell = map_.CellOf(slot);
        const int value = map_.At(cell);
        if (value == rules::Grid::kEmpty) continue;
        const rules::Point centre = layout_.Centre(cell);
        // A brick needs its own template and gets no picture. Any other value that is not empty
        // becomes an item.
        const Template& recipe = value == rules::Grid::kBrick ? PrefabBrick : PrefabItem;
        SceneObject& object = Pool::Spawn(recipe, {centre.x, centre.y}, WrapperItems.Get());
        ItemBase& piece = *object.Get<ItemBase>();
        piece.c = cell.x;
        piece.r = cell.y;
        if (auto* item = object.Get<Item>()) {
            // A pooled item may have served an earlier level, so it is reset before its new values
            // go in.
            item->Reset();
            item->ID = value;
            item->slotIndex = slot;
            // For an item the value on the map is also the index of its picture, the same number
            // that becomes its `ID`.
            item->SetSprite(factoryImage_->SpriteList[value]);
            object.SetName(fmt::format("{}_{}", cell.x, cell.y));
            itemList_.emplace_back(item);
        } else {
            brickList_.emplace_back(object.Get<Brick>());
        }
    }
}

void LoadAllLevelDatas::FitCamera() const {
    const rules::CameraFit fit = rules::FitCamera(
        layout_.horizontalSize, layout_.verticalSize,
        {.width = Screen::Width(), .height = Screen::Height(), .topPanel = kTopPanel, .bottomPanel = kBottomPanel});
    Camera::Main()->orthographicSize = fit.orthographicSize;
    Camera::Main()->Object().SetPosition({0, fit.y});
}

void LoadAllLevelDatas::CheckBoard(const ShapeData& shapeData, ShapeReading reading) {
    // A board of 64 cells with a shape of 60 entries gives 4. Zero or less is not reported.
    const auto missing = static_cast<int>(std::ssize(map_.Values()) - std::ssize(shapeData.datas));
    if (missing > 0) {
        ReportError("its shape lacks " + Counted(missing, "cell"));
    } else if (reading == ShapeReading::Codes && std::ranges::count(shapeData.datas, ShapeData::kTile) % 2 != 0) {
        ReportError("its shape has a tile without a partner");
    }
    for (const SpriteData& picture : factoryImage_->SpriteList) {
        // A picture without any size is taken as one that failed to load.
        if (picture.sprite.NaturalSize() == Vec2()) {
            ReportError(fmt::format("picture {} of pack {} cannot be read", picture.sID, picture.pID));
        }
    }
}

void LoadAllLevelDatas::CloseLevel() {
    // The list is emptied before its pieces go back to the pool, so it never holds a piece that
    // has been returned.
    for (const auto& item : std::exchange(itemList_, {})) Pool::Despawn(item->Object());
    for (const auto& brick : std::exchange(brickList_, {})) Pool::Despawn(brick->Object());
    // There is no factory before the first level is built, nor after a level was closed for a
    // fault.
    if (factoryImage_) factoryImage_->Object().Destroy();
    factoryImage_ = nullptr;
    map_ = {};
    rulesText->text.clear();
}

void LoadAllLevelDatas::ReportError(std::string_view fault) {
    Log::Error("Level sweep: {}: {}", subject_, fault);
    // The screen keeps only the latest fault beside the running count, while each one is sent to
    // the log.
    errorText->text = fmt::format("{}. {}: {}", Counted(++errorCount_, "error"), subject_, fault);
}

std::string LoadAllLevelDatas::DescribeRules() const {
    std::string text = fmt::format("{}, stars at {}/{}/{}", Counted(TotalBlocksCount(), "tile"), starPoints_[0],
                                   starPoints_[1], starPoints_[2]);
    if (levelBombCardCount_ > 0) text += ", " + Counted(levelBombCardCount_, "bomb");
    if (levelHammerPropCount_ > 0) text += ", " + Counted(levelHammerPropCount_, "hammer");

    std::string shifts;
    for (const ArcadeGravityDirection direction : gravityDirections_) shifts += kArrows[static_cast<int>(direction)];
    // Without listed shifts, the level's single direction stands in. Its arrow can be the empty
    // first entry, and then the text says nothing of shifts.
    if (shifts.empty()) shifts = kArrows[static_cast<int>(arcadeGravityDirection_)];
    return shifts.empty() ? text : text + ", shifts " + shifts;
}

}  // namespace game
