#pragma once

/// Runs the game's flow: the start, the four screens, and each level from its load to its end.

#include <optional>

#include "engine/core/enum_names.h"
#include "game/board/controller_level.h"
#include "game/data/tables.h"
#include "game/flow/similar_atlases.h"
#include "game/flow/singleton.h"

namespace game {

class Manager final : public Singleton<Manager> {
public:
    NAMED_MEMBER_ENUM(GameState, Home, Map, ChallengeMap, InGame);
    NAMED_MEMBER_ENUM(GameMode, Normal,
                      /// Two layers under one countdown.
                      ChallengeMode_1,
                      /// The countdown starts again with every pair.
                      ChallengeMode_2,
                      /// New pairs keep arriving.
                      ChallengeMode_3);
    NAMED_MEMBER_ENUM(ChallengeMode, None, Normal, Crazy);
    NAMED_MEMBER_ENUM(LoseType, TimeUp, BombExploded);

    // The start and the screens: manager.cpp.
    void InitData();
    void FirstSessionAction();
    void PlayGameNow();
    void OpenMainMenu(bool withPaused);
    void OpenGamePlayMenu(bool playMusic = true);
    void OpenMapSelect();
    void OpenChallengeMap();
    [[nodiscard]] GameState State() const { return state_; }
    void SetState(GameState state) { lastState_ = std::exchange(state_, state); }
    [[nodiscard]] const GameTables& Tables() const { return tables_; }
    /// The land that holds a level; null beyond the last.
    [[nodiscard]] const StarMapData* GetStarMapData(int levelID) const;
    void SetRewardedVideoBoosterIngame(ControllerLevel::InGameBoostType boostType);
    void RecieveReward();

    // Loading levels: manager_loading.cpp.
    void StartLevel();
    void StartLevel(int levelID);
    void NextLevel();
    void RestartLevel();
    /// Closes the board and goes home.
    void LeaveLevel();
    /// `levelID` counts the records of the challenge level table from 1.
    void StartLevelChallenge(int levelID);
    void RestartLevelChallenge();
    /// Loads the second layer of a two-layer level.
    void GetMultilayerLevelDataChallenge();

    // The end of a level: manager_ending.cpp.
    /// Stops play. False when the level had already ended, in which case this end does not count.
    [[nodiscard]] bool Lose(LoseType reason);
    void OpenPanelGameOverTime();
    /// Resumes a lost level with extra time.
    void Continue();
    void SetExtraTime();
    void RemoveBombCard();
    void LevelCompletedSuccess();
    /// Plays the bonus for the time left and returns its length in seconds.
    float AddRemainingTimeToScore();

    /// A level is running and no popup has paused it.
    [[nodiscard]] bool IsGaming() const { return isGaming_; }
    void SetIsGaming(bool gaming) { isGaming_ = gaming; }
    /// The level has been won or lost.
    [[nodiscard]] bool IsFinishGame() const { return isFinishGame_; }
    void SetIsFinishGame(bool finished) { isFinishGame_ = finished; }
    /// The countdown and the bomb card wait for the level's first pick.
    [[nodiscard]] bool PauseAtStart() const { return pauseAtStart_; }
    void SetPauseAtStart(bool waiting) { pauseAtStart_ = waiting; }
    /// The timer mode is on, and this is not level 1.
    [[nodiscard]] bool IsTimedLevel() const;
    /// Neither paused nor ended.
    [[nodiscard]] bool IsInPlay() const { return isGaming_ && !isFinishGame_; }

    [[nodiscard]] GameMode GMode() const { return gMode_; }
    void SetGMode(GameMode mode) { gMode_ = mode; }
    [[nodiscard]] bool IsNormalMode() const { return gMode_ == GameMode::Normal; }
    [[nodiscard]] ChallengeMode CMode() const { return cMode_; }
    void SetCMode(ChallengeMode mode) { cMode_ = mode; }
    [[nodiscard]] LoseType GameLoseType() const { return gameLoseType_; }
    void SetGameLoseType(LoseType reason) { gameLoseType_ = reason; }
    /// The first of two layers is being played.
    [[nodiscard]] bool MultilayerLevel() const { return multilayerLevel_; }
    void SetMultilayerLevel(bool isFirstLayer) { multilayerLevel_ = isFirstLayer; }
    /// The spawn waves still to come.
    [[nodiscard]] int RecoverCount() const { return recoverCount_; }
    void SetRecoverCount(int count) { recoverCount_ = count; }

    [[nodiscard]] int GetDifficulty() const { return levelData_.difficulty; }
    /// Both layers' time together, and both layers' first-star score.
    [[nodiscard]] int GetMaxTime() const;
    [[nodiscard]] int GetScorePoint() const;
    [[nodiscard]] const AtlasData& GetCurrentAtlasData() const { return atlasData_; }
    /// The next atlas for the change-images booster; null when there is no other.
    [[nodiscard]] const AtlasData* GetSimilarAtlasData() { return similarAtlases_.Next(); }

    /// Boosters cost nothing. Cleared at the start.
    bool IsAdmin = false;
    /// The roots of the four screens, of which exactly one is active.
    Ref<SceneObject> PanelMainMenu;
    Ref<SceneObject> PanelGamePlay;
    Ref<SceneObject> PanelMap;
    Ref<SceneObject> PanelChallenge;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { HurryWin(); }
    void ShowScreen(GameState state);

    void GetLevelData();
    void GetLevelDataChallenge(int levelID);
    /// Also forgets the layers and waves of the level before.
    void SetMode(GameMode mode);
    void ChooseChallengeMode();
    /// The record of a normal level; past the table's end, the one loaded last or else the table's last.
    [[nodiscard]] const LevelDataNew* NormalRecord(int levelID) const;
    /// Takes a record's shape and atlas. False, with a logged error, when they cannot be played.
    [[nodiscard]] bool LoadBoardData(const LevelDataNew& record);
    /// A board saved past the table's end was dealt from whichever record had been loaded last: finds one that it fits.
    void RecallBorrowedRecord();
    void DropUnplayableSave();
    void BuildBoard(int number, const LevelDataNew& record, bool secondLayer);

    /// The running challenge level's place in its challenge, from 1; 0 when it has none.
    [[nodiscard]] int ChallengeLevelNumber() const;
    void RecordWin();
    /// Records at once a win whose effects are still playing, for an app that may never run again.
    void HurryWin();

    GameTables tables_;
    /// After the tables, which its worker reads until it is joined.
    SimilarAtlases similarAtlases_;
    /// In a two-layer level, the first layer's.
    LevelDataNew levelData_;
    std::optional<LevelDataNew> multilayerLevelData_;
    const LevelDataNew* lastNormalRecord_ = nullptr;
    ShapeData shapeData_;
    AtlasData atlasData_;
    /// Runs while the bonus for the time left plays.
    Tween bonusDelay_;

    GameState state_ = GameState::Home;
    GameState lastState_ = GameState::Home;
    GameMode gMode_ = GameMode::Normal;
    ChallengeMode cMode_ = ChallengeMode::None;
    LoseType gameLoseType_ = LoseType::TimeUp;
    int recoverCount_ = 0;
    int currentChallengeLevel_ = 0;
    bool multilayerLevel_ = false;
    bool isGaming_ = false;
    bool isFinishGame_ = false;
    bool pauseAtStart_ = false;
};

}  // namespace game
