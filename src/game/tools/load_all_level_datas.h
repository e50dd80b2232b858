#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/board/board_plan.h"
#include "game/flow/manager.h"

namespace game {

/// The level sweep: it lays out every normal and challenge level in turn, and reports those whose data is broken. It
/// needs no game around it, and knows nothing of the player.
class LoadAllLevelDatas final : public Component {
public:
    using ArcadeGravityDirection = ControllerLevel::ArcadeGravityDirection;
    using InGameBoostType = ControllerLevel::InGameBoostType;

    /// Loads the tables and starts the sweep.
    void InitData();
    // `level` counts its table's records from 1.
    void GetLevelData(int level);
    void GetLevelDataChallenge(int level);
    /// Takes over `factoryImage`. Nothing is placed on the tiles, and they cannot be played.
    void CreateLevel(int levelID, Manager::GameMode gameMode, FactoryImage& factoryImage, const LevelDataNew& levelData,
                     const ShapeData& shapeData, bool multilayerLevel = false);
    void CloseLevel();

    [[nodiscard]] const rules::Grid& Map() const { return map_; }
    [[nodiscard]] const std::vector<Ref<Item>>& ItemList() const { return itemList_; }
    [[nodiscard]] const std::vector<Ref<Brick>>& BrickList() const { return brickList_; }
    [[nodiscard]] int TotalBlocksCount() const { return static_cast<int>(itemList_.size()); }
    [[nodiscard]] const rules::BoardLayout& Layout() const { return layout_; }

    Template PrefabItem;
    Template PrefabBrick;
    Ref<SceneObject> WrapperItems;
    float gapSize = 0;

    Ref<Text> titleText;
    /// The rules of the level shown.
    Ref<Text> rulesText;
    /// The count of errors, and the last one.
    Ref<Text> errorText;
    Ref<Image> progressBar;

private:
    void OnStart() override { InitData(); }
    Routine Sweep();
    void Load(const LevelDataNewWrapper& table, int level, Manager::GameMode gameMode);
    void TakeRules(const LevelDataNew& levelData);
    void SpawnBoard();
    void FitCamera() const;
    void CheckBoard(const ShapeData& shapeData, ShapeReading reading);
    void ReportError(std::string_view fault);
    [[nodiscard]] std::string DescribeRules() const;

    LevelDataNewWrapper levelDataWrapper_;
    LevelDataNewWrapper levelChallengeWrapper_;
    ChallengeDataWrapper challengeDataWrapper_;
    AtlasDataWrapper atlasDataWrapper_;

    /// What is being checked, as an error names it.
    std::string subject_;
    int errorCount_ = 0;

    rules::Grid map_;
    rules::BoardLayout layout_;
    Ref<FactoryImage> factoryImage_;
    std::vector<Ref<Item>> itemList_;
    std::vector<Ref<Brick>> brickList_;
    rules::StarThresholds starPoints_{};
    EnumMovement levelMovementType_ = EnumMovement::None;
    ArcadeGravityDirection arcadeGravityDirection_ = ArcadeGravityDirection::None;
    std::vector<ArcadeGravityDirection> gravityDirections_;
    int levelBombCardCount_ = 0;
    int levelHammerPropCount_ = 0;
};

}  // namespace game
