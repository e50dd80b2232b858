/*
 * Runs the lucky wheel: a spin is counted and its prize drawn at once, the wheel turns to that
 * prize, and a delayed call opens the reveal. spinning_ is set from the draw until the reveal, and
 * meanwhile no other spin can start and the close button is off. Being dismissed or quitting in
 * that time credits the prize directly.
 */
#include "game/popups/ui_popup_lucky_draw.h"

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/ui/widgets.h"
#include "game/data/game_define.h"
#include "game/data/player_data.h"
#include "game/popups/reward_popups.h"
#include "game/progress/task_manager.h"
#include "game/screens/controller_ui_main_menu.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/screen_events.h"

namespace game {
namespace {

constexpr float kWheelY = 75;
constexpr float kFastestLights = 3;
/// The wheel stands on its prize for this long before the reveal.
constexpr float kRevealDelay = 0.5f;

}  // namespace

void UIPopupLuckyDraw::ShowPopup(bool doFadeIn) {
    // The day may have changed since the home screen last looked.
    PlayerData::Instance()->RefreshSpinTime();
    SlideIn(doFadeIn, kWheelY);
    lightAnim->Play("Idle", Playback::Loop);
    RefreshButtons();
    TrackAdOffer(AdOffer::LuckyDraw, AdOfferStep::Entered);
}

void UIPopupLuckyDraw::HidePopup(bool doFadeOut) {
    SlideOut(doFadeOut, [this] { ClearMark(); });
    PlaySound(TypeAudio::Eff_Button);
}

bool UIPopupLuckyDraw::CanSpin() const {
    // An empty reward list is refused as well, since SpinClick draws an index into it.
    return !spinning_ && !wheelRewards.empty() && PlayerData::Instance()->SpinToday() < GameDefine::SPIN_DAILY_COUNT;
}

void UIPopupLuckyDraw::RefreshButtons() {
    // The button that was pressed stays, greyed, while the wheel turns.
    if (!spinning_) {
        const bool isFree = PlayerData::Instance()->SpinToday() == 0;
        spinBtn->Object().SetActive(isFree);
        spinWatchBtn->Object().SetActive(!isFree);
    }
    spinBtn->SetInteractable(CanSpin());
    spinWatchBtn->SetInteractable(CanSpin());
    closeBtn->SetInteractable(!spinning_);
}

void UIPopupLuckyDraw::SpinClick() {
    // The ad's callback also lands here, so the conditions are checked again when the ad is over.
    if (!CanSpin()) return;
    spinning_ = true;
    PlaySound(TypeAudio::Eff_Lucky_Rotate);
    PlayerData& player = *PlayerData::Instance();
    player.SetSpinToday(player.SpinToday() + 1);

    // One index picks both the prize and the place where the wheel stops, so wheelRewards has to
    // follow the order of the wheel.
    const int winID = Random::Range(0, static_cast<int>(wheelRewards.size()));
    prize_ = wheelRewards[winID].rewardData;
    const float spinTime = wheelManager->SpinTheWheel(winID);
    RefreshButtons();
    // Two yoyo loops of half the spin each: in a spin of 4 seconds the lights rise from speed 1 to
    // 3 in 2 seconds, and are back at 1 when the wheel stops.
    TweenValue(this, 1, kFastestLights, spinTime / 2, [this](float speed) {
        lightAnim->speed = speed;
    }).SetLoops(2, LoopType::Yoyo);
    TrackEvent("lucky_draw_spin_click");
    DelayedCall(this, spinTime + kRevealDelay, [this] { FinishSpin(prize_); });
}

void UIPopupLuckyDraw::FinishSpin(RewardData prize) {
    // Cleared before RefreshButtons, which would otherwise leave the buttons greyed and not swap
    // the free one for the ad one.
    spinning_ = false;
    ControllerUIMainMenu::Instance()->RefreshHomeUI();
    RefreshButtons();
    lightAnim->speed = 1;
    auto& reveal = *Popups().GetPopup<UIPopupReceiveLuckyWheelRew>(PopupKind::ReceiveLuckyWheelRew);
    reveal.InitRewardUI({prize});
    reveal.ShowPopup(false);
}

void UIPopupLuckyDraw::OnDismiss() {
    CreditSpinUnderWay();
    lightAnim->speed = 1;
    ResetWheel();
}

void UIPopupLuckyDraw::CreditSpinUnderWay() {
    // Reads and clears the flag in one step, so a dismissal followed by quitting credits the prize
    // once.
    if (!std::exchange(spinning_, false)) return;
    TaskManager::ReceiveReward(prize_.rewType, prize_.amount);
    ControllerUIMainMenu::Instance()->RefreshHomeUI();
}

void UIPopupLuckyDraw::SpinWatchClick() {
    TrackAdOffer(AdOffer::LuckyDraw, AdOfferStep::Accepted);
    ShowRewardedAd("ButtonSpinVideoClick", [this] { SpinClick(); });
}

void UIPopupLuckyDraw::OnClosePopupClick() {
    TrackAdOffer(AdOffer::LuckyDraw, AdOfferStep::Declined);
    HidePopup(true);
}

}  // namespace game
