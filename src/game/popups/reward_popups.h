#pragma once

/// The four reward reveals, which differ in what follows the taking.

#include "game/popups/ui_popup_reward.h"

namespace game {

/// A finished task's reward. The task popup goes on with the next task.
class UIPopupReceiveRew final : public UIPopupDoubleReward {
public:
    void InitRewardUI(const TaskData& taskData, std::vector<RewardData> rewards);

private:
    void OnTaken() override;
    void GoOn() override;

    TaskData finishedTask_;
    TaskData nextTask_;
};

/// A full star chest, after which the win popup goes on, or the chest of a completed challenge.
class UIPopupReceiveChestRew final : public UIPopupDoubleReward {
public:
    void InitRewardUI(const ChestData& taskData, std::vector<RewardData> rewards);
    void InitRewardChallengeUI(std::vector<RewardData> rewards);

private:
    void OnTaken() override;
    void GoOn() override;
    void Leave() override;
    void OnHidden() override;

    ChestData finishedTask_;
    bool isChallengeReward_ = false;
};

/// A day's gift, shown over the daily gift popup, which it closes.
class UIPopupReceiveDailyGiftRew final : public UIPopupReward {
public:
    UIPopupReceiveDailyGiftRew();

    /// `id` is the day.
    void InitRewardUI(int id, std::vector<RewardData> rewards);

private:
    [[nodiscard]] Skeleton& GiftBoxAnim() const { return *chestAnim; }
    void Appear(bool doFadeIn) override;
    Routine DressAndFadeIn(bool doFadeIn);
    void OnTaken() override;
    void Leave() override;
    void OnHidden() override;

    int id_ = 0;
};

/// The prize of a spin, shown over the wheel, which it sets back.
class UIPopupReceiveLuckyWheelRew final : public UIPopupReward {
public:
    UIPopupReceiveLuckyWheelRew() : UIPopupReward({.clickEvent = "receive_reward_spin_click"}) {}

    void InitRewardUI(std::vector<RewardData> rewards) { Fill(std::move(rewards)); }

private:
    /// The spin is spent, and unlike a task or a chest its prize would never be offered again.
    void OnApplicationQuit() override { ReceiveReward(1); }
    /// Hides at once, while the rows are still leaving, and sets the wheel back after the hide time.
    void GoOn() override;
    void Leave() override {}
};

}  // namespace game
