/*
 * Supplies the steps in which the four reward popups differ: what is settled when the rewards are
 * taken, and what follows. The Init methods remember what the rewards are for and pass them to
 * Fill, and the overridden hooks act on that memory later. UIPopupReceiveRew needs OnTaken to run
 * before GoOn, because the first sets the next task and the second announces it.
 */
#include "game/popups/reward_popups.h"

#include "engine/animation/skeleton.h"
#include "engine/ui/canvas.h"
#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "game/popups/ui_popup_lucky_draw.h"
#include "game/popups/ui_popup_notify.h"
#include "game/popups/ui_win_popup.h"
#include "game/progress/challenge_manager.h"
#include "game/progress/daily_gift_manager.h"
#include "game/progress/task_manager.h"

namespace game {
namespace {

/// From the moment a normal challenge's rewards have left.
constexpr float kCrazyOfferDelay = 0.5f;

}  // namespace

void UIPopupReceiveRew::InitRewardUI(const TaskData& taskData, std::vector<RewardData> rewards) {
    finishedTask_ = taskData;
    Fill(std::move(rewards));
}

void UIPopupReceiveRew::OnTaken() {
    nextTask_ = TaskManager::Instance()->SetupNewTask(finishedTask_);
}

void UIPopupReceiveRew::GoOn() {
    // The task is copied into the step, so filling this popup again during the wait does not
    // change which task is announced.
    DelayedCall(this, effectTime + timeHidePopup, [this, nextTask = nextTask_] {
        Popups().GetPopup<UIPopupNotify>(PopupKind::NotifyInGame)->UpdateNewTaskUI(nextTask);
    });
}

void UIPopupReceiveChestRew::InitRewardUI(const ChestData& taskData, std::vector<RewardData> rewards) {
    // One popup serves both kinds of chest, so each Init method sets the flag. A stale value would
    // settle the wrong reward in OnTaken.
    isChallengeReward_ = false;
    finishedTask_ = taskData;
    Fill(std::move(rewards));
}

void UIPopupReceiveChestRew::InitRewardChallengeUI(std::vector<RewardData> rewards) {
    isChallengeReward_ = true;
    Fill(std::move(rewards));
}

void UIPopupReceiveChestRew::OnTaken() {
    if (isChallengeReward_) {
        PlayerData::Instance()->ReceivedChallengeRewards();
    } else {
        TaskManager::Instance()->SetupNewChestTask(finishedTask_);
    }
}

void UIPopupReceiveChestRew::GoOn() {
    // Only the chest of a normal challenge leads to the crazy offer. A star chest and a crazy
    // challenge's own chest end here.
    if (!isChallengeReward_ || PlayerData::Instance()->GetUserChallengeData().isCrazyChallenge) return;
    // A visit that ends first takes the offer with it; the next visit makes its own.
    ChallengeManager::Instance()->ShowCrazyChallengePopupLater(effectTime + kCrazyOfferDelay);
}

void UIPopupReceiveChestRew::Leave() {
    // The dim panel fades out only on the challenge map. Elsewhere it stays.
    HidePopup(Manager::Instance()->State() == Manager::GameState::ChallengeMap);
}

void UIPopupReceiveChestRew::OnHidden() {
    if (!isChallengeReward_) Popups().GetPopup<UIWinPopup>(PopupKind::Win)->AfterUpdateChestProgress();
}

UIPopupReceiveDailyGiftRew::UIPopupReceiveDailyGiftRew()
    : UIPopupReward({.clickEvent = "receive_reward_dailygift_click",
                     .closedClip = "Idle_before",
                     .openedClip = "Idle_after",
                     .dim = Dim::Unused}) {}

void UIPopupReceiveDailyGiftRew::InitRewardUI(int id, std::vector<RewardData> rewards) {
    id_ = id;
    Fill(std::move(rewards));
}

void UIPopupReceiveDailyGiftRew::Appear(bool doFadeIn) {
    Open();
    // Open has just set the alpha to 1. Hiding the popup again keeps the box out of sight until
    // DressAndFadeIn has given it the day's skin.
    canvasGroup->SetAlpha(0);
    // Leave fades the box itself to 0, so the next showing has to restore it.
    GiftBoxAnim().color.a = 1;
    StartRoutine(DressAndFadeIn(doFadeIn));
}

Routine UIPopupReceiveDailyGiftRew::DressAndFadeIn(bool doFadeIn) {
    co_await EndOfFrame();
    GiftBoxAnim().SetSkin(std::to_string(id_));
    UIPopupReward::Appear(doFadeIn);
}

void UIPopupReceiveDailyGiftRew::OnTaken() {
    DailyGiftManager::MarkCredited();
}

void UIPopupReceiveDailyGiftRew::Leave() {
    TweenFade(this, GiftBoxAnim(), 0, timeHidePopup);
    HidePopup(false);
}

void UIPopupReceiveDailyGiftRew::OnHidden() {
    Popups().DoHidePopup(PopupKind::DailyGift, true);
}

void UIPopupReceiveLuckyWheelRew::GoOn() {
    HidePopup(false);
    const auto resetWheel = [this] { Popups().GetPopup<UIPopupLuckyDraw>(PopupKind::LuckyDraw)->ResetWheel(); };
    // The unscaled clock lets the wheel reset even while game time is stopped.
    DelayedCall(this, timeHidePopup, resetWheel, Clock::Unscaled);
}

}  // namespace game
