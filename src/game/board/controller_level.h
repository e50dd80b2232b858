#pragma once

/// The running board: its tiles and bricks, the turns, the score, the boosters and the special tiles.

#include <optional>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "game/data/boosters.h"
#include "game/data/saved_records.h"
#include "game/flow/singleton.h"
#include "rules/board_layout.h"
#include "rules/path_search.h"
#include "rules/stars.h"
#include "rules/turn.h"

namespace game {

class Brick;
class ControllerLine;
class FactoryImage;
class Item;
struct ShuffleItem;
struct TutorialStepData;

class ControllerLevel final : public Singleton<ControllerLevel> {
public:
    NAMED_MEMBER_ENUM(ArcadeGravityDirection, None, Left, Up, Right, Down);
    using InGameBoostType = game::InGameBoostType;

    /// The pool category of all that a level spawns: tiles, bricks, stars and effects.
    static constexpr const char* kLevelCategory = "InGameObj";

    // Building, closing and saving: controller_level_build.cpp.
    /// Takes over `factoryImage`. `multilayerLevel` is true for a second layer, which keeps the first one's score.
    void CreateLevel(int levelID, FactoryImage& factoryImage, const LevelDataNew& levelData, const ShapeData& shapeData,
                     bool multilayerLevel = false);
    /// Takes the board away and ends everything that the level started.
    void CloseLevel();
    /// Saves an unfinished normal level; one that a popup has paused, only with `forceSave`.
    void CallSaveData(bool forceSave = false);
    void SaveCurrentLevelData();
    void ClearCurrentLevelData();
    /// Owns the work that must not outlive the level.
    [[nodiscard]] const Scope& LevelScope() const { return level_; }

    /// The tiles on the board, in the order they were spawned.
    [[nodiscard]] const std::vector<Ref<Item>>& ItemList() const { return itemList_; }
    /// Null for a cell without a tile.
    [[nodiscard]] Item* ItemAt(rules::Cell cell) const;
    /// The board as plain values.
    [[nodiscard]] const rules::Grid& Map() const { return map_; }
    [[nodiscard]] const rules::BoardLayout& Layout() const { return layout_; }
    /// In the world. Holds for the ring too.
    [[nodiscard]] Vec2 CentreOf(rules::Cell cell) const;
    /// How many tiles the board started with.
    [[nodiscard]] int TotalBlocksCount() const { return totalBlocksCount_; }
    void StartTutotialSlotGray(const TutorialStepData& stepData);

    // The view: controller_level_view.cpp.
    /// Where the match line runs for a point of a path. In the ring it keeps close to the tiles, which leaves them
    /// more of the screen.
    [[nodiscard]] Vec2 LinePoint(Vec2 point) const;
    void CorrectSFX();
    void WrongSFX();
    void IstiklalMarsi();

    // Turns, score and the win: controller_level_turn.cpp.
    /// False from a found pair until its line and shift have played.
    [[nodiscard]] bool EndTurn() const { return endTurn_; }
    /// Whether the player may pick a tile now.
    [[nodiscard]] bool AcceptsInput() const;
    /// Whether the player may use a booster now, as far as the board goes: each booster may have a reason of its own
    /// to wait.
    [[nodiscard]] bool AcceptsBoosters() const;
    [[nodiscard]] Item* StartItem() const { return startItem_.Get(); }
    /// Moves the selection mark. Null picks nothing.
    void SetStartItem(Item* item);
    /// The second pick, for as long as its pair is being checked and removed.
    [[nodiscard]] Item* EndItem() const { return endItem_.Get(); }
    void SetEndItem(Item* item);
    /// Plays out a found pair. The path runs from the second pick to the first.
    void MatchPair(Item& first, Item& second, const rules::Path& path);
    /// The ends and corners of the last path, in the world.
    [[nodiscard]] const std::vector<Vec2>& Points() const { return points_; }
    [[nodiscard]] bool CanRemoveItem(const Item& item) const;
    void RemoveItem(Item& item, bool isHammer = false);
    /// Cuts short the moment of rest that follows the last pair.
    void SkipWinDelay() { winDelay_.Complete(); }
    void ResetIdleTime() { idleTime_ = 0; }
    [[nodiscard]] bool OnSpawnRandomItem() const { return onSpawnRandomItem_; }

    /// The score shown: the stars that have reached the bar.
    [[nodiscard]] int Score() const { return score_; }
    void SetScore(int score);
    /// The score counted: the stars that have set out.
    [[nodiscard]] int DataScore() const { return dataScore_; }
    void SetDataScore(int score);
    [[nodiscard]] int StarNum() const { return starNum_; }
    void SetStarNum(int stars) { starNum_ = stars; }
    [[nodiscard]] const rules::StarThresholds& StarPoints() const { return starPoints_; }
    /// The bar's star that is being filled.
    [[nodiscard]] SceneObject& GetCurrentStar() const;
    [[nodiscard]] float PlayTimer() const { return playTimer_; }
    void SetPlayTimer(float seconds);

    // Shifting: controller_level_shift.cpp.
    void MoveAllGrid(ArcadeGravityDirection direction);
    /// Slides the tiles' objects, and not their cells, up to whatever is in their way.
    void Gravity(ArcadeGravityDirection direction);
    [[nodiscard]] int LevelMovementCounter() const { return levelMovementCounter_; }
    void SetLevelMovementCounter(int value);

    // Boosters: controller_level_boosters.cpp.
    /// Marks a pair that can be joined. False when there is none.
    bool CheckHint();
    /// Removes the marks; those of the hint button, only with `forceDisable`.
    void DisableHint(bool forceDisable = false);
    void AutoHint();
    [[nodiscard]] const std::vector<Ref<Item>>& HintItems() const { return hintItems_; }
    void MarkHint(Item& item);
    /// Starts once nothing else moves on the board.
    void Shuffle();
    [[nodiscard]] bool OnShuffleItem() const { return onShuffleItem_; }
    /// False, with nothing changed, when there are no other pictures.
    bool ChangeImages();
    /// Shuffles a little later if the board then has no move.
    void CheckAvailableItems();
    Routine CheckAvailableItemCo(float t);
    [[nodiscard]] bool HasMove() const;
    /// The level is in play, and no turn, shuffle or hammer is under way.
    [[nodiscard]] bool IsSettled() const;

    // The bomb card and the hammer prop: controller_level_specials.cpp.
    /// Ends the card on the board and places the next, when any is left.
    void ActivateBombCard();
    /// The magic booster. False when there is no card to take.
    bool DestroyBombCard();
    /// The defuse kit: no more cards in this level, and play goes on.
    void DeactivateBombCard();
    void ExplodeBombCard();
    [[nodiscard]] Item* ActivatedBombCardItem() const { return activatedBombCardItem_.Get(); }
    void ActivateHammerProp();
    /// Sends two hammers from the matched tile that carried the prop to another pair.
    void CollectHammerProp(const Item& hammerProp, const Item& pairItem);
    [[nodiscard]] Item* ActivatedHammerPropItem() const { return activatedHammerPropItem_.Get(); }
    [[nodiscard]] bool OnActiveHammerEffect() const { return hammerEffects_ > 0; }

    Template PrefabItem;
    Template PrefabBrick;
    Template LinePrefab;
    Ref<SceneObject> WrapperItems;
    float gapSize = 0;

private:
    void OnUpdate() override;
    void OnLayout() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void TakeRules(const LevelDataNew& levelData);
    void SpawnBoard(const rules::Grid& grid);
    void SpawnBrick(rules::Cell cell);
    void SpawnItem(rules::Cell cell, int picture);
    /// Enters a tile in the grids and tells it its cell. Its object is not moved, and it keeps the slot it was dealt.
    void Occupy(Item& item, rules::Cell cell);
    void Vacate(rules::Cell cell);

    void FitCamera();

    void CreateLine();
    void OnLineCompleteHandler();
    void OnLineBackupCompleteHandler();
    Routine MovingDelay();
    void FinishTurn();
    void SpawnWave();
    void CountIdleTime();
    void GameWin();
    void DelayerLevelCompletedSuccess();
    void RecordNormalWin();
    void UnlockChallenge();
    void UpdateStarNum();
    void UpdateScoreStars();
    /// Follows a pair that left outside a turn.
    void AfterBonusRemoval();

    void TakeShiftRules(const LevelDataNew& levelData);
    void AdvanceShiftDirection();
    void StepShift();
    /// The position in `gravityDirections_` of the shift that is due, if one is.
    [[nodiscard]] std::optional<int> DueShift() const;
    /// True when no shift is due.
    [[nodiscard]] bool StopArcadeMode2() const;

    [[nodiscard]] bool FindHint(bool isSearch, rules::Reach reach) const;
    Routine GiveAutoHint();
    Routine PlayShuffle();
    /// The cell that each tile of the list goes to.
    [[nodiscard]] std::vector<ShuffleItem> PlanShuffle() const;

    void PlaceSpecials(const LevelDataNew& levelData, const CurrentLevelData* saved);
    void SetBombCard(Item* item, float fill = 0);
    void SetHammerProp(Item* item);
    /// A random tile that is not reserved, nor one of `taken`; null when there is none.
    [[nodiscard]] Item* DrawFreeItem(std::initializer_list<const Item*> taken) const;
    /// The first other tile with the same picture that is not reserved.
    [[nodiscard]] Item* PartnerOf(const Item& item) const;
    /// Takes a tile out of play ahead of its removal, so that nothing else can part it from its partner.
    void Reserve(Item& item);
    Routine SendHammers(Vec2 from, Ref<Item> first, Ref<Item> second);

    Scope level_;
    rules::BoardLayout layout_;
    rules::Viewport viewport_;
    rules::Grid map_;
    /// By slot.
    std::vector<Ref<Item>> gridMap_;
    std::vector<Ref<Item>> itemList_;
    std::vector<Ref<Brick>> brickList_;
    Ref<FactoryImage> factoryImage_;
    /// The pictures dealt at the start, from which spawn waves draw theirs.
    std::vector<int> listSprIDs_;
    int totalBlocksCount_ = 0;

    Ref<Item> startItem_;
    Ref<Item> endItem_;
    std::vector<Vec2> points_;
    Ref<ControllerLine> controllerLine_;
    Ref<ControllerLine> controllerLineBackup_;
    RoutineHandle movingDelay_;
    Tween winDelay_;
    bool endTurn_ = true;
    bool onSpawnRandomItem_ = false;
    rules::WaveSchedule waveSchedule_;
    float idleTime_ = 0;
    float playTimer_ = 0;
    int score_ = 0;
    int dataScore_ = 0;
    int starNum_ = 0;
    rules::StarThresholds starPoints_{};

    std::vector<ArcadeGravityDirection> gravityDirections_;
    /// Pairs until the board starts shifting and until it turns, and which of `gravityDirections_` it shifts toward.
    rules::ShiftSchedule shiftSchedule_;
    EnumMovement levelMovementType_ = EnumMovement::None;
    /// With any but `None`, the hint button is locked from a removal until the turn has played out.
    ArcadeGravityDirection arcadeGravityDirection_ = ArcadeGravityDirection::None;
    int levelMovementCounter_ = 1;
    /// A shift is due.
    bool isMoving_ = false;

    std::vector<Ref<Item>> hintItems_;
    int autoHintProcessCount_ = 0;
    bool onShuffleItem_ = false;

    Ref<Item> activatedBombCardItem_;
    Ref<Item> activatedHammerPropItem_;
    /// Those not yet placed.
    int levelBombCardCount_ = 0;
    int levelHammerPropCount_ = 0;
    int hammerEffects_ = 0;
};

/// The direction that a kind of movement starts with.
[[nodiscard]] ControllerLevel::ArcadeGravityDirection FirstDirectionOf(EnumMovement movement);
/// The directions in which a level's board shifts, in the order they take turns.
[[nodiscard]] std::vector<ControllerLevel::ArcadeGravityDirection> ShiftDirectionsOf(const LevelDataNew& levelData);

}  // namespace game
