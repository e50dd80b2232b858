/*
 * Decides which day's gift is due by comparing the stored time of the last claim with `now_`, and
 * offers it on the home screen. A claim is stored first, then revealed by a popup; until
 * `MarkCredited` removes the owed day, `CreditOwedGift` pays it at the next quit or start.
 * `CheckRewards` does not read the clock, so `RefreshTime` must have run before it.
 */
#include "game/progress/daily_gift_manager.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/time_service.h"
#include "game/flow/manager.h"
#include "game/popups/reward_popups.h"
#include "game/progress/rewards.h"
#include "game/progress/task_manager.h"

namespace game {
namespace {

/// Holds the day from its claim until it is credited, so that not even a crash in between loses the gift.
constexpr std::string_view kOwedDayKey = "OwedReward";
constexpr std::int64_t kTicksPerHour = DateTime::kTicksPerDay / 24;
constexpr float kOfferDelay = 0.5f;
constexpr int kFirstDay = 1;

}  // namespace

void DailyGiftManager::Init(const DailyGiftDataWrapper& dailyGiftDataWrapper) {
    dailyGiftDatas_ = dailyGiftDataWrapper.DailyGiftDataList;
    // Needs the table loaded above, since the owed day is looked up in it.
    CreditOwedGift();
    InitializeTimer();
}

void DailyGiftManager::InitializeTimer() {
    InitializeDate();
    // Raised last, so listeners find the clock read and `IsInitialized` true.
    onInitialize();
}

void DailyGiftManager::InitializeDate() {
    RefreshTime();
    isInitialized_ = true;
}

void DailyGiftManager::RefreshTime() {
    now_ = TimeService::Now();
}

void DailyGiftManager::OnApplicationPause(bool /*paused*/) {
    RefreshTime();
    // Runs on a pause as well as on a resume, but not before the first-session key exists.
    if (PlayerData::HasKey(PlayerData::prefKeyIsFirstSession)) CheckRewards();
}

void DailyGiftManager::CheckRewards() {
    availableReward_ = DayToClaim();
    if (availableReward_ > 0) StartRoutine(OfferGift());
}

int DailyGiftManager::DayToClaim() const {
    const std::string storedTime = PlayerData::GetString(LAST_REWARD_TIME, "");
    if (storedTime.empty()) return kFirstDay;
    const auto lastRewardTime = DateTime::ParseIso(storedTime);
    if (!lastRewardTime) {
        Log::Warning("The stored {} is not a time; counting no claim yet", LAST_REWARD_TIME);
        return kFirstDay;
    }

    const std::int64_t elapsed = now_.UtcTicks() - lastRewardTime->UtcTicks();
    Log::Info(" Last claim was {} hours ago.", elapsed / kTicksPerHour);
    // Whole days, rounded down: 20 hours give 0 and nothing to claim, 30 hours give 1 and the next
    // day, 50 hours give 2 and a fresh start.
    const std::int64_t days = std::abs(elapsed) / DateTime::kTicksPerDay;
    if (days == 0) return 0;
    if (days > 1) {
        Log::Info(" Prize reset ");
        return kFirstDay;
    }

    const int lastReward = PlayerData::GetInt(LAST_REWARD);
    // After day 3 comes day 4. A last claim of 7 closes the week and leads back to day 1, as does
    // a stored number out of range.
    if (lastReward < 0 || lastReward >= REWARD_COUNT) return kFirstDay;
    Log::Info(" Player can claim prize {}", lastReward + 1);
    return lastReward + 1;
}

bool DailyGiftManager::CanOffer() const {
    return availableReward_ > 0 && Manager::Instance()->State() == Manager::GameState::Home &&
           UIPopupController::Instance()->showPopup == PopupKind::None;
}

// Several of these may run at once, as each check that finds a gift starts one; the test after the
// delay lets only the first open the popup.
Routine DailyGiftManager::OfferGift() {
    co_await EndOfFrame();
    if (!CanOffer()) co_return;
    co_await Seconds(kOfferDelay);
    // The player may have moved on meanwhile, or an earlier check may have opened the popup.
    if (CanOffer()) UIPopupController::Instance()->DoShowPopup(PopupKind::DailyGift, true);
}

void DailyGiftManager::ClaimPrize() {
    if (availableReward_ > 0) {
        RefreshTime();
        // The claim and the owed day are stored before the popup appears, so closing the game
        // during the reveal neither loses the gift nor allows a second claim.
        PlayerData::SetInt(LAST_REWARD, availableReward_);
        PlayerData::SetString(LAST_REWARD_TIME, now_.ToIso());
        PlayerData::SetInt(kOwedDayKey, availableReward_);

        auto& reveal =
            *UIPopupController::Instance()->GetPopup<UIPopupReceiveDailyGiftRew>(PopupKind::ReceiveDailyGiftRew);
        reveal.InitRewardUI(availableReward_, RewardsOfDay(availableReward_));
        reveal.ShowPopup(true);
    } else {
        Log::Error("Error! The player is trying to claim the same reward twice.");
    }
    // The claim time was stored a moment ago, so this sets `availableReward_` to 0, and a second
    // call ends in the error above.
    CheckRewards();
}

void DailyGiftManager::MarkCredited() {
    PlayerData::RemoveKey(kOwedDayKey);
}

void DailyGiftManager::CreditOwedGift() const {
    // No key means that nothing is owed, which keeps a gift the reveal has already credited from
    // being paid again.
    if (!PlayerData::HasKey(kOwedDayKey)) return;
    for (const RewardData& reward : RewardsOfDay(PlayerData::GetInt(kOwedDayKey))) {
        TaskManager::ReceiveReward(reward.rewType, reward.amount);
    }
    MarkCredited();
}

std::vector<RewardData> DailyGiftManager::RewardsOfDay(int day) const {
    if (const DailyGiftData* gift = GetDailyGiftData(day)) return GetDailyGiftRewardDatas(*gift);
    Log::Error("Day {} is not in the daily gift table", day);
    return {};
}

std::vector<RewardData> DailyGiftManager::GetDailyGiftRewardDatas(const DailyGiftData& dailyGiftData) {
    return ReadRewards(dailyGiftData.rew);
}

}  // namespace game
