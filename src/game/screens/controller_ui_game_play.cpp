/*
 * Drives the bars around the board: it dresses them for the mode, shows level, score, time and
 * target, and fills the star bar. Score and star points are read from ControllerLevel, so a
 * level's star points must be in place before InitTopUI sets the stars along the bar.
 * UpdateStarBar starts one routine that chases the score frame by frame and ends when the bar has
 * caught up. At the end of a level StartStarEndGameEffect turns the remaining time into score,
 * with stars flying from the clock.
 */
#include "game/screens/controller_ui_game_play.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "game/board/controller_line.h"
#include "game/data/game_define.h"
#include "game/flow/controller_time.h"
#include "game/popups/ui_popup_controller.h"
#include "game/sound/sound_manager.h"

namespace game {
namespace {

/// The star bar fills by a step each frame, and the step grows.
constexpr float kFirstFillStep = 0.001f;
// The growth compounds, so an empty bar needs about 70 frames to fill up, whatever the frame rate;
// the first step added is 0.00106.
constexpr float kFillStepGrowth = 1.06f;

constexpr float kSecondsPerTimeStar = 10;
constexpr int kMostTimeStars = 20;
constexpr float kTimeStarInterval = 0.075f;
constexpr float kTimeStarFlight = 0.35f;
constexpr float kTimeStarScale = 0.5f;

/// Where a score lies along the star bar.
float ShareOfBar(int score) {
    // The last star's points stand for the full bar: with 300 there, a score of 150 gives 0.5 and
    // 400 is held at 1. A total of zero would divide by zero, so it counts as full.
    const int full = ControllerLevel::Instance()->StarPoints().back();
    return full > 0 ? Clamp01(static_cast<float>(score) / static_cast<float>(full)) : 1;
}

}  // namespace

void ControllerUIGamePlay::OnCreate() {
    PanelGlass->SetActive(false);
    ButtonPause->onClick.Wire(*this, &ControllerUIGamePlay::PauseClick);
    WireBoosters();
}

void ControllerUIGamePlay::PauseClick() {
    if (Manager::Instance()->IsFinishGame()) return;
    PlaySound(TypeAudio::Eff_Button);
    UIPopupController::Instance()->DoShowPopup(PopupKind::Stop);
}

void ControllerUIGamePlay::InitTopUI(Manager::GameMode gMode, Manager::ChallengeMode cMode) {
    const bool crazy = cMode == Manager::ChallengeMode::Crazy;
    const ModeSprites& sprites = crazy ? crazyModeSprs : normalModeSprs;
    TopBarImg->sprite = sprites.topBar;
    BottomBarImg->sprite = sprites.bottomBar;
    PauseButtonImg->sprite = sprites.pauseButton;
    LevelLabel->sprite = sprites.levelLabel;
    TextLevel3->style = LevelFonts[crazy ? 1 : 0];

    const bool challenge = gMode != Manager::GameMode::Normal;
    const int arrangement = challenge ? 1 : 0;
    BorderLevel->SetAnchoredPosition(borderLevelPos[arrangement]);
    BorderScore->SetAnchoredPosition(borderScorePos[arrangement]);
    BorderTime->SetAnchoredPosition(borderTimePos[arrangement]);
    TopScoreNormal->SetActive(true);
    ScoreArea->SetActive(!challenge);
    ChallengeTarget->SetActive(challenge);
    // Challenge modes count from 1 and the icons from 0.
    if (challenge) ChallengeTargetIcon->sprite = challengeIcons[static_cast<int>(gMode) - 1];

    const float width = ImageScoreFill->Object().Size().x;
    for (std::size_t i = 0; i < RectStars.size(); ++i) {
        RectStars[i]->SetAnchoredPosition({width * ShareOfBar(ControllerLevel::Instance()->StarPoints()[i]), -1});
    }
    InitBoosters(cMode);
    ResetScoreAndTime();
}

// LightStar skips a star that is already on, so the stars must be turned off here before they can
// be earned again.
void ControllerUIGamePlay::ResetUI() {
    for (const auto& star : starsActive2) star->SetActive(false);
    for (const auto& effect : starEffects2) effect->Object().SetActive(false);
    ResetScoreAndTime();
}

void ControllerUIGamePlay::ResetScoreAndTime() {
    // A fill still running would raise the emptied bar again on its next frame.
    updatingStarBar_.Stop();
    ImageScoreFill->fillAmount = 0;
    // A resumed level or a second layer may start with little time, and its clock stands still until the first pick.
    TextTime2->color = TimeColor(ControllerTime::Instance()->TimeCounter());
}

void ControllerUIGamePlay::ShowLevelNumber(int levelID) {
    TextLevel2->text = fmt::format("LEVEL {}", levelID);
    TextLevel3->text = std::to_string(levelID);
}

void ControllerUIGamePlay::EnableTimeUI(bool active) {
    TimeUI2->SetActive(active);
}

void ControllerUIGamePlay::UpdateTime(float timeCounter) {
    const auto seconds = static_cast<int>(timeCounter);
    // The fraction is cut off: 125.9 reads 2:05.
    TextTime2->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    TextTime2->color = TimeColor(timeCounter);
}

Color ControllerUIGamePlay::TimeColor(float timeCounter) const {
    return TextTimeColors[timeCounter > ControllerTime::kLowTime ? 0 : 1];
}

void ControllerUIGamePlay::UpdateTextScore(int score) {
    TextScore2->text = std::to_string(score);
}

void ControllerUIGamePlay::UpdateTextTarget(int value, Manager::GameMode gMode) {
    static constexpr std::array kSuffixes{"/2", "S", ""};
    // A mode with no entry leaves the text as it was; a value of 30 in the second challenge mode
    // reads 30S.
    if (const auto* suffix = EntryAt(kSuffixes, static_cast<int>(gMode) - 1)) {
        ChallengeTextTarget->text = std::to_string(value) + *suffix;
    }
}

void ControllerUIGamePlay::UpdateStarBar() {
    // The running routine reads the score anew each frame, so a second one would only add its
    // steps to the first.
    if (!updatingStarBar_.IsRunning()) updatingStarBar_ = Routines::Start(this, FillStarBar());
}

Routine ControllerUIGamePlay::FillStarBar() {
    const ControllerLevel& board = *ControllerLevel::Instance();
    float step = kFirstFillStep;
    while (true) {
        // Before the test, because the fill may have run ahead of a score that has just earned a star.
        for (int i = 0; i < rules::StarsFor(board.Score(), board.StarPoints()); ++i) LightStar(i);
        if (ImageScoreFill->fillAmount >= ShareOfBar(board.Score())) break;
        step *= kFillStepGrowth;
        ImageScoreFill->fillAmount = std::min(ImageScoreFill->fillAmount + step, 1.f);
        co_await NextFrame();
    }
}

void ControllerUIGamePlay::LightStar(int index) {
    // FillStarBar calls this every frame for each star earned; without this test the effect would
    // restart each time.
    if (starsActive2[index]->IsActiveSelf()) return;
    starsActive2[index]->SetActive(true);
    SceneObject& effect = starEffects2[index]->Object();
    effect.SetActive(true);
    DelayedCall(this, starEffects2[index]->Play("full_star"), [&effect] { effect.SetActive(false); });
}

float ControllerUIGamePlay::StartStarEndGameEffect(float timeRemaining) {
    ControllerLevel& board = *ControllerLevel::Instance();
    const Scope& level = board.LevelScope();
    // The data score takes the whole bonus at once, while the board's score climbs to it below:
    // 12.3 seconds add 13.
    board.SetDataScore(board.DataScore() + static_cast<int>(std::ceil(timeRemaining)));

    // One star for each ten seconds begun: 12.3 seconds give 2 stars and an effect of 0.5 seconds,
    // 250 seconds give the limit of 20 stars and 1.85 seconds.
    const int stars = std::min(static_cast<int>(std::ceil(timeRemaining / kSecondsPerTimeStar)), kMostTimeStars);
    const float duration = static_cast<float>(stars) * kTimeStarInterval + kTimeStarFlight;
    TweenValue(level, timeRemaining, 0, duration, [](float time) { ControllerTime::Instance()->SetTimeCounter(time); });
    TweenValue(level, static_cast<float>(board.Score()), static_cast<float>(board.DataScore()), duration,
               [&board](float score) { board.SetScore(RoundToInt(score)); });
    for (int i = 0; i < stars; ++i) {
        DelayedCall(level, static_cast<float>(i) * kTimeStarInterval, [this] { FlyTimeStar(); });
    }
    PlaySound(TypeAudio::Eff_Star_Fly);
    return duration;
}

void ControllerUIGamePlay::FlyTimeStar() {
    const Camera& camera = *Camera::Main();
    SceneObject& star = Pool::Spawn(PrefabStar, camera.WorldPointOf(*TimeUI2));
    star.Get<DeathStar>()->ShowAtRest();
    // A camera that shows more of the world needs a larger star for the same size on screen: at
    // twice the least size the scale is 1.
    star.SetScale(kTimeStarScale * camera.orthographicSize / GameDefine::MIN_CAM_ORTHO_SIZE);
    TweenMove(star, star, camera.WorldPointOf(ControllerLevel::Instance()->GetCurrentStar()), kTimeStarFlight)
        .OnComplete([&star] { Pool::Despawn(star); });
}

}  // namespace game
