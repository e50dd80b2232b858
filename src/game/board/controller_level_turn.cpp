/*
 * Runs a turn from the matched pair until input is accepted again, and the win that may come out
 * of it. MatchPair starts the line, removes both items and counts the turn; the end of the line
 * starts MovingDelay, which raises isMoving_ for the shift that OnUpdate then steps. While
 * endTurn_ is false, neither items nor boosters take input. Scores are kept twice, as earned in
 * dataScore_ and as shown in score_.
 */
#include "engine/time/tween.h"
#include "game/board/controller_level.h"
#include "game/board/controller_line.h"
#include "game/board/item.h"
#include "game/data/game_define.h"
#include "game/data/player_data.h"
#include "game/flow/controller_time.h"
#include "game/flow/utilities.h"
#include "game/popups/ui_win_popup.h"
#include "game/progress/challenge_manager.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/tracking/event_tracking.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float kShiftDelay = 0.5f;
constexpr float kHintUnlockDelay = 0.5f;
constexpr float kHintUnlockDelayCCW = 1;
constexpr float kWaveTime = 0.5f;
constexpr float kWinDelay = 1;

bool IsShowing(const Ref<ControllerLine>& line) {
    return line && line->Object().IsActiveSelf();
}

}  // namespace

void ControllerLevel::OnUpdate() {
    CountIdleTime();
    StepShift();
}

// Play time counts in normal mode only, idle time in each mode while the game is in play. The idle
// time restarts at 0 whenever it reaches the limit, so suggestions come back at that interval;
// tutorial levels restart it too but show none.
void ControllerLevel::CountIdleTime() {
    const Manager& manager = *Manager::Instance();
    if (!manager.IsInPlay() || manager.State() != Manager::GameState::InGame) return;
    if (manager.IsNormalMode()) SetPlayTimer(playTimer_ + Time::DeltaTime());
    idleTime_ += Time::DeltaTime();
    if (idleTime_ < GameDefine::IDLE_TIME_SHOW_SUGGEST) return;
    idleTime_ = 0;
    if (TutorialManager::Instance()->OnTutLevel()) return;

    ControllerUIGamePlay& bar = *ControllerUIGamePlay::Instance();
    if (activatedBombCardItem_) {
        bar.ShowSuggestBoosterMagic();
    } else if (hintItems_.empty()) {
        bar.ShowSuggestBoosterHint();
    } else {
        bar.ShowSuggestBoosterShuffle();
    }
}

void ControllerLevel::SetPlayTimer(float seconds) {
    playTimer_ = seconds;
    PlayerData& player = *PlayerData::Instance();
    // Called each frame, but writes to the player's record only when the rounded second changes:
    // going from 12.2 to 12.3 writes nothing, and reaching 12.6 writes 13.
    if (const double whole = RoundToInt(seconds); whole != player.PlayTime()) player.SetPlayTime(whole);
}

// Stricter than AcceptsBoosters: a running shuffle blocks the items but not the boosters.
bool ControllerLevel::AcceptsInput() const {
    return AcceptsBoosters() && !onShuffleItem_;
}

bool ControllerLevel::AcceptsBoosters() const {
    return endTurn_ && Manager::Instance()->IsInPlay() && !TutorialManager::Instance()->HoldsInput();
}

// The old item is released before the new one is picked, so passing the same item again leaves it
// picked. Null only clears the choice.
void ControllerLevel::SetStartItem(Item* item) {
    if (startItem_) startItem_->SetPicked(false);
    startItem_ = item;
    if (item) item->SetPicked(true);
}

void ControllerLevel::SetEndItem(Item* item) {
    endItem_ = item;
}

void ControllerLevel::MatchPair(Item& first, Item& second, const rules::Path& path) {
    // The points must be in place before CreateLine, because the line reads them as soon as it is
    // enabled.
    points_.clear();
    // A path of numberLine segments has one more point than that, hence the inclusive bound: 3
    // lines give points 0 to 3.
    for (int i = 0; i <= path.numberLine; ++i) points_.push_back(CentreOf(path.points[i]));
    CreateLine();
    SetLevelMovementCounter(levelMovementCounter_ + 1);
    DisableHint(true);

    // Both are reserved before either is removed, so that a special drawn while the first goes
    // can't land on the second.
    Reserve(first);
    Reserve(second);
    // The hammers choose their pair before the removal places the next prop, which then avoids it.
    if (first.IsHammerEnabled()) CollectHammerProp(first, second);
    if (second.IsHammerEnabled()) CollectHammerProp(second, first);
    first.Correct(true);
    second.Correct(true);
    CheckAvailableItems();
    FinishTurn();
}

void ControllerLevel::CreateLine() {
    // What is left of the turn before would end this one early.
    movingDelay_.Stop();
    // Without shift directions the turn never closes, and the player can match again while the
    // line is still showing. That is why there is a second line to fall back on. With directions,
    // input stays closed until the shift is over or found not to be due.
    endTurn_ = gravityDirections_.empty();

    const bool backup = IsShowing(controllerLine_);
    Ref<ControllerLine>& line = backup ? controllerLineBackup_ : controllerLine_;
    if (line) {
        // Enabling the line makes it read the new points and play again, so the two lines are
        // created once and then reused.
        line->Object().SetActive(true);
        return;
    }
    line = LinePrefab.Instantiate(&Object()).Get<ControllerLine>();
    // Wiring after the line is created is early enough, since it waits out its full time before it
    // signals.
    line->OnLineComplete.Wire(
        *this, backup ? &ControllerLevel::OnLineBackupCompleteHandler : &ControllerLevel::OnLineCompleteHandler);
}

// While the backup line is still showing, its own end will do this work, so the delay starts after
// the later line.
void ControllerLevel::OnLineCompleteHandler() {
    if (!IsShowing(controllerLineBackup_)) OnLineBackupCompleteHandler();
}

void ControllerLevel::OnLineBackupCompleteHandler() {
    if (itemList_.empty()) return;
    // FinishTurn has counted the pair by now. If no shift is due, the turn ends here; otherwise it
    // stays closed until MoveAllGrid ends it.
    endTurn_ = StopArcadeMode2();
    movingDelay_.Stop();
    movingDelay_ = Routines::Start(level_, MovingDelay());
}

Routine ControllerLevel::MovingDelay() {
    co_await Seconds(kShiftDelay);
    // endTurn_ is read after the wait, so a win in the meantime, which sets it, also prevents the
    // shift.
    isMoving_ = !endTurn_;
    // The hint button comes back 1 second after the line ends, or 1.5 seconds on CCW levels.
    // CreateLine stops this routine, which leaves the button to the next line's delay.
    co_await Seconds(levelMovementType_ == EnumMovement::CCW ? kHintUnlockDelayCCW : kHintUnlockDelay);
    ControllerUIGamePlay::Instance()->ActiveHintButton(true);
}

// False once RemoveItem has vacated the cell, or when another item holds it.
bool ControllerLevel::CanRemoveItem(const Item& item) const {
    return ItemAt(item.Cell()) == &item;
}

// The item leaves the list and its cell before the next special is drawn, so it can't be drawn
// itself. The check for a win comes last, when the board is up to date.
void ControllerLevel::RemoveItem(Item& item, bool isHammer) {
    Reserve(item);
    std::erase(itemList_, Ref<Item>(item));
    Vacate(item.Cell());
    // A matched pair calls off a shift that was waiting to start, while a hammer's removal leaves
    // it standing.
    if (!isHammer) isMoving_ = false;
    if (arcadeGravityDirection_ != ArcadeGravityDirection::None) {
        ControllerUIGamePlay::Instance()->ActiveHintButton(false);
    }
    if (&item == ActivatedBombCardItem()) ActivateBombCard();
    if (&item == ActivatedHammerPropItem()) ActivateHammerProp();
    if (itemList_.empty()) GameWin();
}

// Shared end of removals that draw no line. No MovingDelay follows them, so the hint button is
// restored here, and the pair doesn't count towards the shift schedule.
void ControllerLevel::AfterBonusRemoval() {
    ControllerUIGamePlay::Instance()->ActiveHintButton(true);
    CheckAvailableItems();
}

void ControllerLevel::FinishTurn() {
    AdvanceShiftDirection();
    const Manager& manager = *Manager::Instance();
    if (manager.GMode() == Manager::GameMode::ChallengeMode_2) {
        ControllerTime::Instance()->SetTimeCounter(static_cast<float>(manager.GetMaxTime()));
    }
    // The pair just removed may have won the game, in which case no wave or hint may follow.
    if (manager.IsFinishGame()) return;
    // The mode is tested first, so pairs are counted towards a wave only in this mode.
    if (manager.GMode() == Manager::GameMode::ChallengeMode_3 &&
        rules::CountWavePair(waveSchedule_, manager.RecoverCount(), static_cast<int>(itemList_.size()))) {
        SpawnWave();
    }
    AutoHint();
}

void ControllerLevel::SpawnWave() {
    onSpawnRandomItem_ = true;
    DelayedCall(level_, kWaveTime, [this] { onSpawnRandomItem_ = false; });

    const auto chance = [](int exclusiveMax) { return Random::Range(0, exclusiveMax); };
    for (const auto [cell, picture] : rules::DealWave(listSprIDs_, map_.EmptyCells(), chance)) SpawnItem(cell, picture);

    Manager& manager = *Manager::Instance();
    manager.SetRecoverCount(manager.RecoverCount() - 1);
    ControllerUIGamePlay::Instance()->UpdateTextTarget(manager.RecoverCount(), manager.GMode());
}

void ControllerLevel::SetScore(int score) {
    score_ = score;
    ControllerUIGamePlay::Instance()->UpdateTextScore(score);
    UpdateScoreStars();
}

void ControllerLevel::UpdateScoreStars() {
    ControllerUIGamePlay::Instance()->UpdateStarBar();
}

// Raised when a star appears, whereas SetScore follows when the star lands. The earned score is
// therefore ahead of the shown one while stars are in flight.
void ControllerLevel::SetDataScore(int score) {
    dataScore_ = score;
    UpdateStarNum();
}

void ControllerLevel::UpdateStarNum() {
    // The number of stars never drops, even if dataScore_ is set lower.
    starNum_ = std::max(starNum_, rules::StarsFor(dataScore_, starPoints_));
}

SceneObject& ControllerLevel::GetCurrentStar() const {
    // Counts the thresholds that are strictly passed. With thresholds of 100 and 200, a score of
    // 100 gives 0, 101 gives 1 and 201 gives 2, so starsActive2 needs three entries.
    const int passed = (dataScore_ > starPoints_[0] ? 1 : 0) + (dataScore_ > starPoints_[1] ? 1 : 0);
    return *ControllerUIGamePlay::Instance()->starsActive2[passed];
}

// IsFinishGame is tested and then set at once, so a second call during the delay does nothing. A
// multilayer level goes on to fetch its next data and skips both the completion and the win
// record.
void ControllerLevel::GameWin() {
    Manager& manager = *Manager::Instance();
    if (manager.IsFinishGame()) return;
    manager.SetIsFinishGame(true);
    ControllerUIGamePlay::Instance()->ActiveHintButton(true);
    isMoving_ = false;
    endTurn_ = true;
    // With the board empty, what is still playing out (hammers, a shuffle, a wave) holds nothing back.
    hammerEffects_ = 0;
    onSpawnRandomItem_ = onShuffleItem_ = false;

    if (manager.MultilayerLevel()) {
        DelayedCall(level_, kWinDelay, [] { Manager::Instance()->GetMultilayerLevelDataChallenge(); });
        return;
    }
    winDelay_ = DelayedCall(level_, kWinDelay, [this] { DelayerLevelCompletedSuccess(); });
    // Recorded right away, not after the delay, so progress is already stored while the board is
    // still waiting.
    if (manager.IsNormalMode()) RecordNormalWin();
}

void ControllerLevel::DelayerLevelCompletedSuccess() {
    Manager::Instance()->LevelCompletedSuccess();
}

void ControllerLevel::RecordNormalWin() {
    PlayerData& player = *PlayerData::Instance();
    const int level = player.CurrentLevelID();
    // The best level is raised first because the unlock test reads it: if the unlock level were 10
    // and the best 9, winning level 10 would unlock the challenge in this same call.
    if (level > player.BestLevelFinishID()) player.SetBestLevelFinishID(level);
    if (player.BestLevelFinishID() == GameDefine::LEVEL_UNLOCK_CHALLENGE && !player.IsChallengeUnlocked()) {
        UnlockChallenge();
    }
    EventTracking::LogLevelWinAppFlyer(level);
    EventTracking::LogEventGameWin(level, player.UseBoosterCount());
    ClearCurrentLevelData();
}

void ControllerLevel::UnlockChallenge() {
    ChallengeManager::Instance()->SetupChallengeWhenUnlocked();
    // RecordNormalWin tests this flag, so later wins don't unlock the challenge again.
    PlayerData::Instance()->SetIsChallengeUnlocked(true);
    UIPopupController::Instance()->GetPopup<UIWinPopup>(PopupKind::Win)->showUnlockChallenge = true;
}

}  // namespace game
