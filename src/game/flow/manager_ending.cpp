/*
 * Ends a level, lost or won, and can bring a lost one back. A loss passes through Lose, where
 * isFinishGame_ lets one loss in until Continue or a newly built board clears the flag. A win
 * stops play, starts the effect for the time left, and records the result through bonusDelay_ once
 * that effect's length has passed. HurryWin completes that wait early.
 */
#include "engine/time/tween.h"
#include "game/data/player_data.h"
#include "game/flow/controller_time.h"
#include "game/flow/manager.h"
#include "game/popups/ui_popup_controller.h"
#include "game/progress/task_manager.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

bool Manager::Lose(LoseType reason) {
    // The flag is read and set in one step, so a second loss returns false and leaves the first
    // reason in place.
    if (std::exchange(isFinishGame_, true)) return false;
    isGaming_ = false;
    gameLoseType_ = reason;
    if (IsNormalMode()) ControllerLevel::Instance()->ClearCurrentLevelData();
    return true;
}

void Manager::OpenPanelGameOverTime() {
    if (Lose(LoseType::TimeUp)) UIPopupController::Instance()->DoShowPopup(PopupKind::Lose);
}

void Manager::Continue() {
    SoundManager::Instance()->PlayBgMusic();
    isFinishGame_ = false;
    SetExtraTime();
}

void Manager::SetExtraTime() {
    isGaming_ = true;
    // With a GetMaxTime of 75, ChallengeMode_2 gets all 75 seconds back and the other modes get
    // 37, since the integer division drops the half.
    const int seconds = gMode_ == GameMode::ChallengeMode_2 ? GetMaxTime() : GetMaxTime() / 2;
    ControllerTime::Instance()->SetTimeCounter(static_cast<float>(seconds));
}

void Manager::RemoveBombCard() {
    ControllerLevel::Instance()->DeactivateBombCard();
}

void Manager::LevelCompletedSuccess() {
    isGaming_ = false;
    const Scope& level = ControllerLevel::Instance()->LevelScope();
    const auto record = [this] { RecordWin(); };
    bonusDelay_ = DelayedCall(level, AddRemainingTimeToScore(), record, Clock::Unscaled);
}

float Manager::AddRemainingTimeToScore() {
    const float remaining = ControllerTime::Instance()->TimeCounter();
    const bool counted = IsTimedLevel() && !TutorialManager::Instance()->IsUntimedLevel();
    if (!counted || remaining <= ControllerTime::kLowTime) return 0;
    return ControllerUIGamePlay::Instance()->StartStarEndGameEffect(remaining);
}

void Manager::RecordWin() {
    TaskManager::Instance()->UpdateTaskProgressWin();
    UIPopupController::Instance()->StartWinPopupSequence();

    PlayerData& player = *PlayerData::Instance();
    const int stars = ControllerLevel::Instance()->StarNum();
    if (IsNormalMode()) {
        player.UpdateUserStar(player.CurrentLevelID(), stars);
    } else {
        player.UpdateUserChallenge(levelData_.id, stars);
    }
}

void Manager::OnApplicationPause(bool paused) {
    // The system may end a paused app before the delay runs out, and the unrecorded win would be
    // lost with it.
    if (paused) HurryWin();
}

void Manager::HurryWin() {
    ControllerLevel::Instance()->SkipWinDelay();
    bonusDelay_.Complete();
}

}  // namespace game
