/*
 * Plays long stretches of the game through its buttons and checks the rewards against the game's
 * own tables. One journey wins levels 1 to 17 and adds up the coins from where the task and chest
 * tracks stand. The other returns on ten visits, claiming the daily gift and both wheel spins each
 * time. Expected wallets are worked out before the claiming tap, since they build on what the
 * player owns at that moment.
 */
#include <map>

#include <gmock/gmock.h>

#include "game/progress/rewards.h"
#include "support/ads.h"
#include "support/journals.h"
#include "support/rewarding.h"

namespace game {
namespace {

using enum UIPopupController::ShowPopup;
using testing::ElementsAre;
using testing::SizeIs;

class RewardsJourney : public support::Rewarding {
protected:
    /// Of a spin under way.
    void TakePrize() {
        ASSERT_TRUE(AwaitPopup(*this, ReceiveLuckyWheelRew));
        const Wallet expected = OwnedPlus({PrizeUnderPointer()});
        ASSERT_TRUE(Tap("WheelRewardPopup/Claim"));
        EXPECT_EQ(Owned(), expected);
    }

    // Uses up a day's wheel: the free spin, then the one paid for with an ad. Afterwards neither
    // the ad button nor the home screen's wheel button can be tapped.
    void SpinTwice() {
        ASSERT_TRUE(Tap("PanelMainMenu/Spin"));
        ASSERT_TRUE(Tap("LuckyDrawPopup/FreeSpin"));
        TakePrize();
        ASSERT_TRUE(AwaitRewardedAd(*this));
        // The repeated press and the close button must not disturb the ad that the first press
        // opens.
        Hammer({"LuckyDrawPopup/AdSpin", "LuckyDrawPopup/AdSpin", "LuckyDrawPopup/Close"});
        ASSERT_TRUE(WatchAd(*this));
        TakePrize();
        EXPECT_FALSE(Tap("LuckyDrawPopup/AdSpin", 2));
        ASSERT_TRUE(Tap("LuckyDrawPopup/Close"));
        EXPECT_FALSE(Tap("PanelMainMenu/Spin", 2));
    }
};

TEST_F(RewardsJourney, AFreshInstallThroughLevel17MeetsEveryPopupOfTheWinChain) {
    LaunchThroughLoading();
    std::map<PopupKind, std::vector<int>> levelsWith;
    for (int level = 1; level <= 17; ++level) {
        ASSERT_EQ(LevelLabel(), "LEVEL " + std::to_string(level));
        ASSERT_TRUE(bot.ClearBoard()) << "level " << level;
        for (const PopupKind kind : WalkWinChain(*this)) levelsWith[kind].push_back(level);
        // The last win leaves for the home screen, because the challenge button tapped below is
        // there.
        ASSERT_TRUE(LeaveWinPopup(*this, level < 17 ? support::WinExit::Next : support::WinExit::Home));
    }
    EXPECT_THAT(levelsWith[NotifyInGame], SizeIs(17));
    EXPECT_THAT(levelsWith[Win], SizeIs(17));
    EXPECT_THAT(levelsWith[NewThemes], ElementsAre(6, 15));
    EXPECT_THAT(levelsWith[Rate], ElementsAre(11));
    EXPECT_THAT(levelsWith[UnlockChallenge], ElementsAre(16));

    // Each track pays its table's rewards in order, so where the tracks stand tells what was earned.
    std::size_t tasks = 0;
    int coins = 0;
    for (const TaskData& task : Game().Tables().taskDataWrapper.TaskDataList) {
        const bool blocks = task.type == EnumTaskType::ClearBlocks;
        // A track's current id is the task still in progress, so only smaller ids have been paid.
        if (task.id >= (blocks ? Player().CurrentType1TaskID() : Player().CurrentType2TaskID())) continue;
        ++tasks;
        // Boosters are passed over, as the sum is compared with the coins alone.
        if (const RewardData reward = ReadTaskReward(task.rew); reward.rewType == EnumRewType::Coin) {
            coins += reward.amount;
        }
    }
    const std::size_t chests = levelsWith[ReceiveChestRew].size();
    for (std::size_t i = 0; i < chests; ++i) {
        // Chests are paid in table order, so the number of chest popups says how many rows from
        // the top to add.
        coins += ReadRewards(Game().Tables().chestDataWrapper.ChestDataList.at(i).rew).front().amount;
    }
    EXPECT_GE(tasks, 4);
    EXPECT_GE(chests, 2);
    EXPECT_THAT(levelsWith[ReceiveRew], SizeIs(tasks));
    EXPECT_EQ(Player().UserCoin(), coins);

    ASSERT_TRUE(Tap("PanelMainMenu/Challenge"));
    EXPECT_EQ(Game().State(), Manager::GameState::ChallengeMap);
    EXPECT_THAT(Errors(), ElementsAre());
}

TEST_F(RewardsJourney, EightDaysOfGiftsAndSpinsAndThenAMissedDay) {
    enum class Night { Minimised, Closed };
    struct Visit {
        double hoursLater;
        Night night;
        int day;
    };
    using enum Night;
    // The gift days run from 1 to 7 and then begin again. A gap of 47 hours still leads on to day
    // 4, whereas 49 hours break the run and give day 1.
    constexpr std::array<Visit, 10> kVisits{{{0, Closed, 1},
                                             {24, Minimised, 2},
                                             {25, Minimised, 3},
                                             {47, Closed, 4},
                                             {24, Minimised, 5},
                                             {30, Closed, 6},
                                             {24, Minimised, 7},
                                             {24, Minimised, 1},
                                             {24, Closed, 2},
                                             {49, Minimised, 1}}};

    // Interstitials are off so that only the rewarded ads come up between the taps.
    settings.emplace_back(support::kNoInterstitials);
    ComeBackAfterLevel(19);
    for (const auto [hoursLater, night, day] : kVisits) {
        SCOPED_TRACE(testing::Message() << "day " << day << ", " << hoursLater << " hours on");
        // A closed app goes through loading again, while a minimised one keeps running and has to
        // notice the new day on resuming. In both cases the calendar moves while the app is away.
        if (night == Closed) {
            Quit();
            MoveCalendar(hoursLater);
            LaunchThroughLoading();
            GoHome();
        } else {
            Pause();
            MoveCalendar(hoursLater);
            Resume();
        }

        const Wallet expected =
            OwnedPlus(ReadRewards(FindById(Game().Tables().dailyGiftDataWrapper.DailyGiftDataList, day)->rew));
        ASSERT_TRUE(Tap("DailyGiftPopup/Open"));
        EXPECT_EQ(support::AnalyticsLines("daily_gift_popup_show").back(),
                  "daily_gift_popup_show day=" + std::to_string(day));
        ASSERT_TRUE(Tap("GiftRewardPopup/Claim"));
        EXPECT_EQ(Owned(), expected);

        if (night == Minimised) {
            // The wheel's button learns of the new day when the home screen next opens.
            ASSERT_TRUE(Tap("PanelMainMenu/Play"));
            GoHome();
        }
        // An ASSERT inside SpinTwice returns only from the helper; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(SpinTwice());
    }
    EXPECT_THAT(support::AnalyticsLines("receive_reward_dailygift_click"), SizeIs(kVisits.size()));
    // Ten visits with two spins each make twenty claims.
    EXPECT_THAT(support::AnalyticsLines("receive_reward_spin_click"), SizeIs(2 * kVisits.size()));
    EXPECT_THAT(Errors(), ElementsAre());
}

}  // namespace
}  // namespace game
