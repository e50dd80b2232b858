/*
 * Sets up what the player has before a launch and works out what they should have after a reward.
 * Stored numbers go through the `beforeScene` hook, while a gift claim is written to the prefs at
 * once. Wallets are plain arrays indexed by reward type, so a test can compare a whole one before
 * and after.
 */
#include "support/rewarding.h"

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/progress/daily_gift_manager.h"
#include "scenes/popups/reward_kit.h"

namespace support {

using game::EnumRewType;

Rewarding::Wallet Rewarding::Owned() {
    Wallet wallet{};
    for (int type = 0; type < game::kRewardTypeCount; ++type) {
        wallet[type] = Player().Amount(static_cast<EnumRewType>(type));
    }
    return wallet;
}

Rewarding::Wallet Rewarding::OwnedPlus(const std::vector<game::RewardData>& rewards) {
    Wallet wallet = Owned();
    // Two rewards of one type add up, and `at` throws on a type outside the wallet.
    for (const game::RewardData& reward : rewards) wallet.at(static_cast<std::size_t>(reward.rewType)) += reward.amount;
    return wallet;
}

void Rewarding::Remember(std::map<std::string, int> values) {
    beforeScene = [values = std::move(values), earlier = beforeScene]() mutable {
        if (earlier) earlier();
        // The exchange empties the map, so a second call of the hook writes nothing.
        for (const auto& [key, value] : std::exchange(values, {})) Prefs::SetInt(key, value);
    };
}

void Rewarding::ClaimedGift(int day, double hoursAgo) {
    DateTime time = Calendar::Now();
    // Half an hour becomes 1800 seconds before it is turned into ticks.
    time.ticks -= static_cast<std::int64_t>(hoursAgo * 3600 * DateTime::kTicksPerSecond);
    Prefs::SetString(game::DailyGiftManager::LAST_REWARD_TIME, time.ToIso());
    Prefs::SetInt(game::DailyGiftManager::LAST_REWARD, day);
}

void Rewarding::Hammer(const std::vector<std::string>& buttons) {
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::all_of(buttons, [](const auto& path) { return CanTap(path); }); }));
    ASSERT_TRUE(WaitUntil([&] {
        // Only the first button ends the loop, yet `Find` is dereferenced for all of them, so the
        // others must exist as long as it answers.
        if (!CanTap(buttons.front())) return true;
        for (const std::string& path : buttons) {
            host.Inject({HostEvent::Kind::PointerDown, ScreenPointOf(*Find(path))});
            host.Inject({HostEvent::Kind::PointerUp, ScreenPointOf(*Find(path))});
        }
        return false;
    }));
}

game::RewardData Rewarding::PrizeUnderPointer() {
    const Vec2 pointer = ScreenPointOf(*Find("LuckyDrawPopup/Pointer"));
    const auto& nearest =
        *std::ranges::min_element(Find("LuckyDrawPopup/Wheel")->Children(), {},
                                  [pointer](const auto& sector) { return Distance(sector->Position(), pointer); });
    // "x50" gives 50, and a text that is no number gives 0.
    game::RewardData prize{.amount = ParseInt(ReplaceAll(nearest->GetInChildren<Text>()->text, "x", "")).value_or(0)};
    for (int type = 0; type < game::kRewardTypeCount; ++type) {
        const auto candidate = static_cast<EnumRewType>(type);
        if (scenes::RewardIcon(candidate) == nearest->GetInChildren<Image>()->sprite) prize.rewType = candidate;
    }
    return prize;
}

}  // namespace support
