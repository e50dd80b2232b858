#pragma once

/// Runs the week of daily gifts: one claim in 24 hours, and back to the first day after 48 without one.

#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/signal.h"
#include "engine/time/calendar.h"
#include "game/data/tables.h"
#include "game/flow/singleton.h"

namespace game {

class DailyGiftManager final : public Singleton<DailyGiftManager> {
public:
    NAMED_MEMBER_ENUM(GiftStatus, Locked, Opened, Current);

    static constexpr std::string_view LAST_REWARD_TIME = "LastRewardTime";
    static constexpr std::string_view LAST_REWARD = "LastReward";
    static constexpr int REWARD_COUNT = 7;

    void Init(const DailyGiftDataWrapper& dailyGiftDataWrapper);
    void InitializeTimer();
    void InitializeDate();
    /// The clock is read only here: at the start, on a pause or resume, and at a claim.
    void RefreshTime();
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }

    /// Works out the day that can be claimed, and opens the gift popup for it when the home screen is free.
    void CheckRewards();
    /// The day that can be claimed, from 1; 0 when today's claim is done.
    [[nodiscard]] int AvailableReward() const { return availableReward_; }
    /// Stores the claim and opens the popup that reveals and credits the gift.
    void ClaimPrize();
    /// The claimed gift has been credited, and is no longer owed to the player.
    static void MarkCredited();

    [[nodiscard]] const DailyGiftData* GetDailyGiftData(int id) const { return FindById(dailyGiftDatas_, id); }
    [[nodiscard]] static std::vector<RewardData> GetDailyGiftRewardDatas(const DailyGiftData& dailyGiftData);
    [[nodiscard]] static std::string_view GetLastRewardTimeKey() { return LAST_REWARD_TIME; }
    [[nodiscard]] static std::string_view GetLastRewardKey() { return LAST_REWARD; }

    Signal<> onInitialize;

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { CreditOwedGift(); }

    [[nodiscard]] int DayToClaim() const;
    [[nodiscard]] std::vector<RewardData> RewardsOfDay(int day) const;
    [[nodiscard]] bool CanOffer() const;
    Routine OfferGift();
    void CreditOwedGift() const;

    std::vector<DailyGiftData> dailyGiftDatas_;
    DateTime now_;
    int availableReward_ = 0;
    bool isInitialized_ = false;
};

}  // namespace game
