/*
 * Plays the win sequence as a chain in which each stage starts the next: the card slides in, the
 * stars drop one by one, the chest bar fills, and then either the chest reward is revealed or the
 * buttons pop in, possibly after the challenge announcement. The timed stages belong to show_,
 * which is ended when a new show begins. Both buttons leave through LeaveThen.
 */
#include "game/popups/ui_win_popup.h"

#include "engine/animation/particle_system.h"
#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/flow/game_ads.h"
#include "game/flow/manager.h"
#include "game/popups/reward_popups.h"
#include "game/progress/task_manager.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/screen_events.h"

namespace game {
namespace {

constexpr float kCardY = 50;
constexpr float starWinAnimTime = 0.25f;
constexpr float starWinDelayTime = 0.1f;
// A star lands 0.25 s after it starts and the next starts at 0.35 s, so their drops do not
// overlap.
constexpr float kStarInterval = starWinAnimTime + starWinDelayTime;
constexpr float kStarDropScale = 4;
constexpr std::array kStarSounds{TypeAudio::Eff_UIStar_1, TypeAudio::Eff_UIStar_2, TypeAudio::Eff_UIStar_3};
// Counted from the start of the last star: the bar waits 0.85 s, which is 0.6 s after that star
// has landed.
constexpr float kChestFillDelay = kStarInterval + 0.5f;
constexpr float kChestFillTime = 0.5f;
constexpr float kButtonPopTime = 0.35f;
constexpr float kHomeButtonDelay = 0.25f;
constexpr float kNextButtonDelay = 0.5f;

}  // namespace

void UIWinPopup::ShowPopup(bool doFadeIn) {
    // Ends what an earlier show may have left running, so that its tweens and delayed calls cannot
    // disturb the view reset below.
    show_.End();
    // The task is kept for the whole show, so the bar's starting point and the chest's rewards
    // refer to the same one.
    currentChestTask_ = TaskManager::Instance()->GetCurrenChestTask();
    SoundManager::Instance()->StopBgMusic(timeShowPopup);
    ResetView();
    SlideIn(doFadeIn, kCardY).OnComplete([this] { Celebrate(); });
    TrackEvent("game_scene_win_star_number", "star_number", ControllerLevel::Instance()->StarNum());
    TrackLevelEvent("game_scene_win", PlayerData::Instance()->CurrentLevelID());
}

void UIWinPopup::HidePopup(bool doFadeOut) {
    SlideOut(doFadeOut, [this] {
        celebration->SetActive(false);
        Manager::Instance()->SetIsGaming(true);
    });
}

void UIWinPopup::ResetView() {
    // The bar starts at the progress from before this win, and UpdateChestProgressBar later fills
    // it to the current value.
    chestProgress->fillAmount =
        TaskManager::Share(TaskManager::Instance()->GetLastChestTaskProgress(), currentChestTask_.cNum);
    levelTxt->text = ControllerUIGamePlay::Instance()->TextLevel2->text;
    scoreTxt->text = "SCORE : " + std::to_string(ControllerLevel::Instance()->DataScore());
    // The buttons stay at scale 0 until ShowButtonScale, which keeps them out of sight while the
    // sequence plays.
    homeBtn->SetScale(0);
    nextBtn->SetScale(0);
    celebration->SetActive(false);
    for (const auto& star : starActives) star->Object().SetActive(false);
    for (const auto& effect : starEffects) effect->Object().SetActive(false);
}

void UIWinPopup::Celebrate() {
    PlaySound(TypeAudio::BG_Win);
    celebration->SetActive(true);
    // The cap keeps the loop within the star images, effects and sounds, which are indexed by it.
    const int stars = std::min(ControllerLevel::Instance()->StarNum(), kStarCount);
    // Without stars the loop below does not run, so the chest bar has to be started here or the
    // sequence would stop.
    if (stars <= 0) UpdateChestProgressBar();
    for (int i = 0; i < stars; ++i) {
        // Three stars start at 0, 0.35 and 0.7 s. The last one also starts the wait for the chest
        // bar, which thus begins to fill at 0.7 + 0.85 = 1.55 s.
        DelayedCall(show_, kStarInterval * static_cast<float>(i), [this, i, stars] {
            CreateEffectStarWin(*starActives[i], i, starWinAnimTime);
            if (i == stars - 1) UpdateChestProgressBar();
        });
    }
}

void UIWinPopup::CreateEffectStarWin(Image& objStar, int index, float time) {
    // The star is made transparent and four times its size before it is activated, so it does not
    // flash up in its final state.
    objStar.color.a = 0;
    objStar.Object().SetScale(kStarDropScale);
    objStar.Object().SetActive(true);
    TweenFade(show_, objStar, 1, time).SetEase(Ease::InQuad);
    // The effect and the sound wait for the end of the shrinking, when the star lands.
    TweenScale(show_, objStar.Object(), 1, time).SetEase(Ease::InQuad).OnComplete([this, index] {
        ParticleSystem& effect = *starEffects.at(index);
        effect.Object().SetActive(true);
        effect.Play();
        PlaySound(kStarSounds.at(index));
    });
}

void UIWinPopup::UpdateChestProgressBar() {
    TweenFill(show_, *chestProgress, TaskManager::Instance()->GetChestTaskProgressPercent(), kChestFillTime)
        .SetDelay(kChestFillDelay)
        .OnComplete([this] { AfterChestFill(); });
}

void UIWinPopup::AfterChestFill() {
    // An unfinished task goes straight on to the buttons. A finished one opens the chest reveal,
    // and the buttons are still at scale 0 when this method returns.
    if (!TaskManager::Instance()->IsFinishChestTask()) {
        AfterUpdateChestProgress();
        return;
    }
    auto& reveal = *Popups().GetPopup<UIPopupReceiveChestRew>(PopupKind::ReceiveChestRew);
    reveal.InitRewardUI(currentChestTask_, TaskManager::GetChestRewardDatas(currentChestTask_));
    reveal.ShowPopup(false);
}

void UIWinPopup::AfterUpdateChestProgress() {
    // The flag is read and cleared in one step, so one unlock is announced once. The announcement
    // calls ShowButtonScale when it hides, which is why only the other branch does so here.
    if (std::exchange(showUnlockChallenge, false)) {
        Popups().DoShowPopup(PopupKind::UnlockChallenge, false);
    } else {
        ShowButtonScale();
    }
}

void UIWinPopup::ShowButtonScale() {
    // The buttons' tweens are made in the next update, and so first move in the frame after it.
    DelayedCall(show_, 0, [this] {
        // The delays stagger the buttons: home grows from 0.25 to 0.6 s and next from 0.5 to 0.85
        // s.
        TweenScale(show_, *homeBtn, 1, kButtonPopTime).SetDelay(kHomeButtonDelay);
        TweenScale(show_, *nextBtn, 1, kButtonPopTime).SetDelay(kNextButtonDelay);
    });
}

void UIWinPopup::NextLevelClick() {
    LeaveThen([] {
        Manager& manager = *Manager::Instance();
        if (manager.IsNormalMode()) {
            manager.NextLevel();
        } else {
            manager.OpenChallengeMap();
        }
    });
}

void UIWinPopup::HomeClick() {
    LeaveThen([] {
        PlayerData& player = *PlayerData::Instance();
        // Going home does not pass through NextLevel, so in normal mode the current level is moved
        // on here. The saturating addition keeps the id from overflowing at the top of its range.
        if (Manager::Instance()->IsNormalMode()) player.SetCurrentLevelID(SaturatingAdd(player.CurrentLevelID(), 1));
        Manager::Instance()->LeaveLevel();
    });
}

void UIWinPopup::LeaveThen(Step next) {
    // A tap while the popup is not open is dropped before the ad and the sound, and its step does
    // not run.
    if (!IsOpen()) return;
    ads::ShowInterstitial("GameWin");
    PlaySound(TypeAudio::Eff_Button);
    HideThen(true, std::move(next));
}

}  // namespace game
