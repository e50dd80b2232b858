/*
 * Presents a lost level and carries out the player's choice: continue for a rewarded ad, restart,
 * or go home. Each choice hides the popup and acts through HideThen after the hide time.
 * HidePopup's own step, which sets the game running again, comes before that action, so the action
 * has the last word on the game's state.
 */
#include "game/popups/ui_lose_popup.h"

#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/flow/game_ads.h"
#include "game/progress/task_manager.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/screen_events.h"

namespace game {
namespace {

constexpr float kLoseRestingY = 50;

}  // namespace

void UILosePopup::ShowPopup(bool doFadeIn) {
    SoundManager::Instance()->StopBgMusic(timeShowPopup);
    const bool timeUp = Manager::Instance()->GameLoseType() == Manager::LoseType::TimeUp;
    levelTxt->text = ControllerUIGamePlay::Instance()->TextLevel2->text;
    // Index 0 is the time-up icon. Every other reason takes the bomb icon, as the text below does.
    failIcon->sprite = failIcons[timeUp ? 0 : 1];
    failText->text = timeUp ? "Time up!" : "The bomb exploded";
    chestProgress->fillAmount = TaskManager::Instance()->GetChestTaskProgressPercent();
    SlideIn(doFadeIn, kLoseRestingY).OnComplete([] { PlaySound(TypeAudio::BG_Fail); });

    TrackLevelEvent("game_scene_lose", PlayerData::Instance()->CurrentLevelID());
    TrackAdOffer(AdOffer::LevelFailed, AdOfferStep::Shown);
    TrackAdOffer(AdOffer::LevelFailed, AdOfferStep::Entered);
}

void UILosePopup::HidePopup(bool doFadeOut) {
    SlideOut(doFadeOut, [] { Manager::Instance()->SetIsGaming(true); });
}

void UILosePopup::ContinueClick() {
    TrackAdOffer(AdOffer::LevelFailed, AdOfferStep::Accepted);
    ShowRewardedAd("LevelFailRewarded", [this] { OnLevelFailRewardedSuccess(); });
    TrackLevelEvent("game_scene_level_failed_show_video", PlayerData::Instance()->CurrentLevelID());
}

void UILosePopup::OnLevelFailRewardedSuccess() {
    // The popup may have been closed while the ad was open, and the reward must not then revive a
    // level that has been left.
    if (IsOpen()) HideThen(true, [] { Manager::Instance()->Continue(); });
}

void UILosePopup::HomeClick() {
    GiveUp([] { Manager::Instance()->LeaveLevel(); });
}

void UILosePopup::RestartClick() {
    GiveUp([] { Manager::Instance()->RestartLevel(); });
}

void UILosePopup::GiveUp(Step next) {
    ads::ShowInterstitial("GameLose");
    TrackAdOffer(AdOffer::LevelFailed, AdOfferStep::Declined);
    PlaySound(TypeAudio::Eff_Button);
    // The next step waits for the hide time, so the board is not replaced while the popup is still
    // sliding away.
    HideThen(true, std::move(next));
}

}  // namespace game
