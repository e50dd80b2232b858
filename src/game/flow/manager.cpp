/*
 * Loads the game's tables, chooses what a launch opens with and switches between the four screens.
 * OnCreate fills the tables and hands them to the managers that work with them, and OnStart relies
 * on that having happened. Every screen change goes through ShowScreen, which activates one root
 * and records the state; the previous state is kept as well, so that the home screen can tell when
 * the player comes from a level.
 */
#include "game/flow/manager.h"

#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "game/data/game_define.h"
#include "game/data/operation_level_data.h"
#include "game/data/player_data.h"
#include "game/flow/game_ads.h"
#include "game/flow/inert_components.h"
#include "game/progress/challenge_manager.h"
#include "game/progress/daily_gift_manager.h"
#include "game/progress/task_manager.h"
#include "game/progress/theme_manager.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/screens/controller_ui_main_menu.h"
#include "game/screens/map_manager.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;
constexpr float kHomeMusicFadeTime = 1;
constexpr int kBundleSize = 20;

}  // namespace

void Manager::OnCreate() {
    Time::SetTargetFrameRate(kFrameRate);
    IsAdmin = false;
    PlayerData::Instance()->InitData();
    InitData();
    std::ignore = ControllerPlugin::Instance();
}

void Manager::InitData() {
    // All tables are assigned before the first manager's Init, so none of them is handed an
    // unfilled one.
    tables_ = {.levelDataWrapper = OperationLevelData::LoadAllLevels(),
               .atlasDataWrapper = OperationLevelData::LoadAtlasData(),
               .taskDataWrapper = OperationLevelData::LoadTaskData(),
               .chestDataWrapper = OperationLevelData::LoadChestData(),
               .starMapDataWrapper = OperationLevelData::LoadStarMapData(),
               .levelChallengeWrapper = OperationLevelData::LoadAllChallengeLevels(),
               .challengeDataWrapper = OperationLevelData::LoadChallengeData(),
               .challengeChestDataWrapper = OperationLevelData::LoadChallengeChestData(),
               .backgroundDataWrapper = OperationLevelData::LoadBackgroundData(),
               .dailyGiftDataWrapper = OperationLevelData::LoadDailyGiftData()};
    TaskManager::Instance()->Init(tables_.taskDataWrapper, tables_.chestDataWrapper);
    MapManager::Instance()->Init(tables_.starMapDataWrapper);
    ChallengeManager::Instance()->Init(tables_.levelChallengeWrapper, tables_.challengeDataWrapper,
                                       tables_.challengeChestDataWrapper);
    ThemeManager::Instance()->InitThemes(tables_.backgroundDataWrapper);
    DailyGiftManager::Instance()->Init(tables_.dailyGiftDataWrapper);
}

void Manager::OnStart() {
    if (!Prefs::HasKey(PlayerData::prefKeyIsFirstSession)) {
        FirstSessionAction();
    } else if (GameDefine::ENABLE_PLAY_GAME_NOW) {
        // The order matters. The record behind a borrowed board is sought before the save is
        // judged, and hasData is read after both steps, so the choice below sees what they left. A
        // save of level 12 then resumes level 12; without a save the frontier level is started.
        RecallBorrowedRecord();
        DropUnplayableSave();
        PlayerData& player = *PlayerData::Instance();
        const CurrentLevelData& saved = player.CurrentUserLevel();
        player.SetCurrentLevelID(saved.hasData ? saved.levelID : player.FrontierLevelID());
        PlayGameNow();
    } else {
        OpenMainMenu(false);
    }
}

void Manager::FirstSessionAction() {
    // The key is written before the level loads, so the next launch takes one of the other
    // branches in OnStart.
    Prefs::SetInt(PlayerData::prefKeyIsFirstSession, 1);
    PlayGameNow();
}

void Manager::PlayGameNow() {
    GetLevelData();
}

void Manager::ShowScreen(GameState state) {
    PanelMainMenu->SetActive(state == GameState::Home);
    PanelMap->SetActive(state == GameState::Map);
    PanelChallenge->SetActive(state == GameState::ChallengeMap);
    PanelGamePlay->SetActive(state == GameState::InGame);
    // SetState also moves the old state into lastState_, so showing the same screen twice in a row
    // leaves both equal.
    SetState(state);
}

void Manager::OpenGamePlayMenu(bool playMusic) {
    // This is one half of IsInPlay: opening the screen resumes a paused level, but not one that
    // has already finished.
    isGaming_ = true;
    ShowScreen(GameState::InGame);
    ControllerUIGamePlay::Instance()->EnableTimeUI(IsTimedLevel() && !TutorialManager::Instance()->IsUntimedLevel());
    if (playMusic) SoundManager::Instance()->PlayBgMusic();
    ads::CheckShowBanner();
}

void Manager::OpenMainMenu(bool withPaused) {
    ControllerUIMainMenu& home = *ControllerUIMainMenu::Instance();
    if (withPaused) {
        home.isArcadeModeOnWhenPaused = PlayerData::Instance()->IsArcadeModeOn();
        // Play is stopped here just for a pause; otherwise the flag stays as the caller left it.
        isGaming_ = false;
    }
    // Set on every opening, so a button hidden by a pause comes back the next time home opens
    // without one.
    home.ButtonPlay->Object().SetActive(!withPaused);
    home.RefreshHomeUI();
    ShowScreen(GameState::Home);
    // Has to follow ShowScreen, which has just moved the screen being left into lastState_. Coming
    // from a level it is InGame and the gifts are checked; opening home again from home finds Home
    // and skips them.
    if (lastState_ == GameState::InGame) DailyGiftManager::Instance()->CheckRewards();
    SoundManager::Instance()->StopBgMusic(kHomeMusicFadeTime);
    ads::CheckShowBanner();
}

void Manager::OpenMapSelect() {
    ShowScreen(GameState::Map);
    MapManager::Instance()->RefreshMapUI();
    MapManager::Instance()->OpenMapSelect();
    // Both map screens take the banner down, while home and the gameplay screen ask for it again.
    ads::DestroyBanner();
}

void Manager::OpenChallengeMap() {
    ChallengeManager::Instance()->RefreshMapUI();
    ChallengeManager::Instance()->OpenChallengeMap();
    ShowScreen(GameState::ChallengeMap);
    ads::DestroyBanner();
}

const StarMapData* Manager::GetStarMapData(int levelID) const {
    // Numbers below 1 count as level 1. Both ends of a land belong to it and the first match in
    // table order wins: with lands 1 to 20 and 21 to 40, level 0 gives the first and 21 the
    // second. The result points into tables_, so it must not be kept across another InitData.
    const int level = std::max(levelID, 1);
    for (const StarMapData& land : tables_.starMapDataWrapper.StarMapDataList) {
        if (level >= land.min && level <= land.max) return &land;
    }
    return nullptr;
}

void Manager::SetRewardedVideoBoosterIngame(ControllerLevel::InGameBoostType boostType) {
    PlayerData::Instance()->AddAmount(RewardTypeOf(boostType), 1);
    // The refresh comes after the amount has changed, so that the bottom bar is not redrawn from
    // the old one.
    ControllerUIGamePlay::Instance()->RefreshBottomUI();
}

void Manager::RecieveReward() {
    PlayerData& player = *PlayerData::Instance();
    // Hints and shuffles are added to what the player holds, while the three daily counts are set
    // outright: 5 hints become 25, but a daily count of 5 becomes 20.
    player.AddAmount(EnumRewType::Hint, kBundleSize);
    player.AddAmount(EnumRewType::Shuffle, kBundleSize);
    player.SetDailyChangeImageCount(kBundleSize);
    player.SetDailyDefuseKitCount(kBundleSize);
    player.SetDailyTimeExtensionCount(kBundleSize);
}

}  // namespace game
