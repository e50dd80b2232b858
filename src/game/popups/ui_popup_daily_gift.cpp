/*
 * Lays out the boxes by comparing each one's day with the day on offer, then fades them in
 * together with the cat. InitPopup asks for that day once and uses it for the boxes, the large
 * gift, the caption and the scroll position, so that they agree. The popup's button claims the
 * gift, or just closes when none is on offer any more.
 */
#include "game/popups/ui_popup_daily_gift.h"

#include "engine/animation/skeleton.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/screen_events.h"

namespace game {
namespace {

using GiftStatus = DailyGiftManager::GiftStatus;

/// How long an opened box moves before it stands still.
constexpr float kOpenedSettleTime = 0.25f;

// With today at 3, days 1 and 2 are Opened, 3 is Current and 4 onward are Locked.
GiftStatus StatusOf(int day, int today) {
    if (day == today) return GiftStatus::Current;
    return day < today ? GiftStatus::Opened : GiftStatus::Locked;
}

}  // namespace

void UIDailyGiftItem::Init(GiftStatus status, float time) {
    // Ends the fade and the delayed stop of an earlier Init, which could otherwise act on the box
    // in its new status.
    animation_.End();
    status_ = status;
    const bool opened = status == GiftStatus::Opened;
    giftBtn->SetInteractable(false);
    currentMark->SetActive(status == GiftStatus::Current);
    openedMark->SetActive(opened);

    giftBoxAnim->color.a = 0;
    TweenFade(animation_, *giftBoxAnim, 1, time);
    giftBoxAnim->Play(opened ? "Idle_after" : "Idle_before", Playback::Loop);
    // A shut box is frozen from the start, while an opened one plays for kOpenedSettleTime and is
    // then frozen by the delayed call.
    giftBoxAnim->speed = opened ? 1 : 0;
    if (opened) DelayedCall(animation_, kOpenedSettleTime, [this] { giftBoxAnim->speed = 0; });
}

void UIDailyGiftItem::HideGift(float time) {
    TweenFade(animation_, *giftBoxAnim, 0, time);
}

void UIPopupDailyGift::ShowPopup(bool doFadeIn) {
    FadeIn(doFadeIn, Dim::Unused);
    catAnim->color.a = 0;
    catAnim->Play("Idle", Playback::Loop);
    TweenFade(this, *catAnim, 1, timeShowPopup);
    InitPopup();
    PlaySound(TypeAudio::Eff_Button_Rew);
}

void UIPopupDailyGift::HidePopup(bool /*doFadeOut*/) {
    ClearMark();
    for (const auto& box : uIDailyGiftItems) box->HideGift(timeHidePopup);
    TweenFade(this, *catAnim, 0, timeHidePopup);
    FadeOut(false);
}

void UIPopupDailyGift::InitPopup() {
    const int today = DailyGiftManager::Instance()->AvailableReward();
    for (const auto& box : uIDailyGiftItems) box->Init(StatusOf(box->id, today), timeShowPopup);
    currentGiftAnim->SetSkin(std::to_string(today));
    currentGiftAnim->Play("Idle_before", Playback::Loop);
    currentDayTxt->text = "Day " + std::to_string(today);
    StartRoutine(ScrollToDay(today));
    TrackEvent("daily_gift_popup_show", "day", today);
}

Routine UIPopupDailyGift::ScrollToDay(int day) {
    co_await EndOfFrame();
    // Days count from 1 and panels from 0, so day 3 goes to panel 2.
    scrollSnap->GoToPanel(day - 1);
}

void UIPopupDailyGift::OnCLick() {
    DailyGiftManager& gifts = *DailyGiftManager::Instance();
    // A clock set back can take the gift away while it is on offer, and this button is the only way out.
    if (gifts.AvailableReward() > 0) {
        gifts.ClaimPrize();
    } else {
        HidePopup(true);
    }
}

}  // namespace game
