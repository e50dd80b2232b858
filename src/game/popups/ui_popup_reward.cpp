/*
 * Shows a chest that throws out its rewards and credits them when they are taken. Fill sets the
 * rewards and their rows before ShowPopup, which puts them on offer and starts the chain of fade,
 * opening, rows and buttons. Taking and dismissal both go through Credit, which closes the offer,
 * so one show pays out once. The double variant adds a button that pays through a rewarded ad.
 */
#include "game/popups/ui_popup_reward.h"

#include <string>

#include "engine/animation/skeleton.h"
#include "engine/ui/widgets.h"
#include "game/progress/task_manager.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/screen_events.h"

namespace game {
namespace {

/// Both count from the moment the chest starts to open.
constexpr float kRowsDelay = 0.35f;
constexpr float kButtonsDelay = 0.7f;
constexpr float kRowFlightTime = 0.35f;
constexpr float kButtonPopTime = 0.35f;
/// Beside a double button, the plain one comes second.
constexpr float kPlainButtonDelay = 0.15f;

}  // namespace

void UIPopupReward::Fill(std::vector<RewardData> rewards) {
    rewardDatas_ = std::move(rewards);
    tmpUIRewItems_.clear();
    for (const auto& row : uIRewItems) row->Object().SetActive(false);

    std::array<int, kRewardTypeCount> totals{};
    for (const RewardData& reward : rewardDatas_) {
        const int type = static_cast<int>(reward.rewType);
        const auto* row = EntryAt(uIRewItems, type);
        // A kind without a row is not displayed, but it stays in rewardDatas_ and is still
        // credited.
        if (!row) continue;
        totals[type] = SaturatingAdd(totals[type], reward.amount);
        (*row)->rewAmount->text = "x " + std::to_string(totals[type]);
        // Rewards of one kind share a row: amounts of 20 and 30 read "x 50", and the row is listed
        // once.
        if (std::ranges::count(tmpUIRewItems_, *row) == 0) tmpUIRewItems_.push_back(*row);
    }
}

void UIPopupReward::ShowPopup(bool doFadeIn) {
    show_.End();
    onOffer_ = true;
    Appear(doFadeIn);
    rewardGroup->SetAlpha(1);
    rectRewardGroup->SetAnchoredPosition(rewardGroupStartPos);
    // Invisible at scale 0 until PopIn scales it up.
    receiveBtn->Object().SetScale(0);
    chestAnim->Play(style_.closedClip, Playback::Loop);
    PlaySound(TypeAudio::Eff_Button_Rew);
}

void UIPopupReward::Appear(bool doFadeIn) {
    FadeIn(doFadeIn, style_.dim).OnComplete([this] { OpenChest(); });
}

void UIPopupReward::HidePopup(bool doFadeOut) {
    FadeOut(doFadeOut, [this] { OnHidden(); });
}

void UIPopupReward::OpenChest() {
    chestAnim->Play("Open");
    DelayedCall(show_, kRowsDelay, [this] { ThrowRows(); });
    DelayedCall(show_, kButtonsDelay, [this] {
        chestAnim->Play(style_.openedClip, Playback::Loop);
        ShowButtons();
    });
}

void UIPopupReward::ThrowRows() {
    // The number of rows picks the layout: three rows use item3Pos, entries 0 to 2. With no rows
    // the loop is skipped, so the size less one is not computed; a sixth row would make at()
    // throw.
    const std::array layouts{&item1Pos, &item2Pos, &item3Pos, &item4Pos, &item5Pos};
    for (std::size_t i = 0; i < tmpUIRewItems_.size(); ++i) {
        SceneObject& row = tmpUIRewItems_[i]->Object();
        row.SetAnchoredPosition(startPos);
        row.SetScale(0);
        row.SetActive(true);
        TweenScale(show_, row, 1, kRowFlightTime);
        TweenAnchoredMove(show_, row, layouts.at(tmpUIRewItems_.size() - 1)->at(i), kRowFlightTime);
    }
}

void UIPopupReward::PopIn(Button& button, float delay) {
    TweenScale(show_, button.Object(), 1, kButtonPopTime).SetDelay(delay);
}

void UIPopupReward::OnReceiveRewardBtnClick() {
    if (!onOffer_) return;
    TrackEvent(style_.clickEvent);
    ReceiveReward(1);
}

void UIPopupReward::ReceiveReward(int multi) {
    if (!Credit(multi)) return;
    PlaySound(TypeAudio::Eff_Get_Rew);
    // The group fades while it moves, and Leave waits for the move to end; GoOn does not wait.
    TweenFade(show_, *rewardGroup, 0, effectTime);
    TweenAnchoredMove(show_, *rectRewardGroup, rewardGroupReceivePos, effectTime).OnComplete([this] { Leave(); });
    GoOn();
}

void UIPopupReward::OnDismiss() {
    // Pays the single amount if the offer is still open, and does nothing if it was taken already.
    Credit(1);
    show_.End();
}

bool UIPopupReward::Credit(int multi) {
    if (!std::exchange(onOffer_, false)) return false;
    for (const RewardData& reward : rewardDatas_) {
        // Multiplied as double, because 2 times 1,500,000,000 would overflow a 32-bit int.
        TaskManager::ReceiveReward(reward.rewType, RoundToInt(static_cast<double>(multi) * reward.amount));
    }
    ControllerUIGamePlay::Instance()->RefreshBottomUI();
    OnTaken();
    return true;
}

void UIPopupDoubleReward::ShowPopup(bool doFadeIn) {
    UIPopupReward::ShowPopup(doFadeIn);
    receiveX2Btn->Object().SetScale(0);
    TrackAdOffer(AdOffer::ChestReward, AdOfferStep::Shown);
    TrackAdOffer(AdOffer::ChestReward, AdOfferStep::Entered);
}

void UIPopupDoubleReward::ShowButtons() {
    PopIn(*receiveX2Btn, 0);
    PopIn(*receiveBtn, kPlainButtonDelay);
}

void UIPopupDoubleReward::OnReceiveRewardBtnClick() {
    // Checked here too, as the base method returns without a sign and a second click would still
    // report a declined offer.
    if (!IsOnOffer()) return;
    UIPopupReward::OnReceiveRewardBtnClick();
    TrackAdOffer(AdOffer::ChestReward, AdOfferStep::Declined);
}

void UIPopupDoubleReward::OnReceiveX2RewardBtnClick() {
    if (!IsOnOffer()) return;
    TrackEvent("receive_reward_x2_click");
    TrackAdOffer(AdOffer::ChestReward, AdOfferStep::Accepted);
    ShowRewardedAd("ReceiveX2RewardBtnClick", [this] { ReceiveX2Reward(); });
}

}  // namespace game
