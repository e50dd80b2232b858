/*
 * Checks which day's gift is due, when its popup may open, and that a claim is paid exactly once.
 * The tests place the last claim a number of hours in the past, move the calendar or the app's
 * state, and then ask the manager or look at the screen. Wallets are compared after a relaunch
 * where the stored result matters, since a reward can be on screen before it is credited.
 */
#include "engine/animation/skeleton.h"
#include "engine/storage/prefs.h"
#include "engine/ui/scroll_view.h"
#include "game/popups/ui_popup_daily_gift.h"
#include "support/rewarding.h"

namespace game {
namespace {

using support::IsOpen;

class DailyGift : public support::Rewarding {
protected:
    // Every test starts inside a level, so those that need the popup must go home first.
    void SetUp() override { StartLevel(20); }

    // The manager works from the time it last read, so the refresh has to come before the check. A
    // result of 0 means that no gift is due.
    static int DayOnOffer() {
        DailyGiftManager& gifts = *DailyGiftManager::Instance();
        gifts.RefreshTime();
        gifts.CheckRewards();
        return gifts.AvailableReward();
    }

    void OpenSecondDaysGift() {
        ClaimedGift(1, 30);
        GoHome();
        ASSERT_TRUE(Tap("DailyGiftPopup/Open"));
        ASSERT_TRUE(IsOpen(PopupKind::ReceiveDailyGiftRew));
    }

    const std::vector<RewardData> secondDay{{EnumRewType::Coin, 50}, {EnumRewType::Shuffle, 1}};
};

TEST_F(DailyGift, TheDayFollowsFromTheLastClaim) {
    EXPECT_EQ(DayOnOffer(), 1);
    struct Case {
        int claimed;
        double hoursAgo;
        int expected;
    };
    // From 24 hours up to just under 48 the next day is due; at 48 the streak is lost and day 1
    // returns, as it does after day 7 or an unknown day 99. A claim lying in the future counts by
    // its distance: 5 hours ahead gives nothing, 30 hours ahead gives day 4.
    for (const auto [claimed, hoursAgo, expected] : std::initializer_list<Case>{
             {3, 23.99, 0}, {3, 24, 4}, {3, 47.99, 4}, {3, 48, 1}, {7, 25, 1}, {3, -5, 0}, {3, -30, 4}, {99, 30, 1}}) {
        ClaimedGift(claimed, hoursAgo);
        EXPECT_EQ(DayOnOffer(), expected) << "day " << claimed << ", " << hoursAgo << " hours ago";
    }
}

TEST_F(DailyGift, FlyingEastDoesNotBringTheNextGiftCloser) {
    ClaimedGift(3, 20);
    // The local clock now reads 29 hours past the claim, but the offset grew by 9 as well, so only
    // 20 hours have really passed and the gift is not due.
    MoveCalendar(9);
    host.localTime.offsetMinutes += 9 * 60;
    EXPECT_EQ(DayOnOffer(), 0);
}

TEST_F(DailyGift, AClaimTimeThatDoesNotParseCountsAsNoClaim) {
    ClaimedGift(3, 1);
    Prefs::SetString("LastRewardTime", "yesterday");
    EXPECT_EQ(DayOnOffer(), 1);
    EXPECT_EQ(CountLogged("LastRewardTime is not a time"), 1);
}

TEST_F(DailyGift, ThePopupShowsTheWeekAroundToday) {
    using enum DailyGiftManager::GiftStatus;
    ClaimedGift(2, 30);
    GoHome();
    ASSERT_TRUE(AwaitPopup(*this, PopupKind::DailyGift));
    Wait(2);

    const auto& popup = Popup<UIPopupDailyGift>(PopupKind::DailyGift);
    std::vector<DailyGiftManager::GiftStatus> week;
    for (const auto& box : popup.uIDailyGiftItems) week.push_back(box->Status());
    EXPECT_EQ(week, (std::vector{Opened, Opened, Current, Locked, Locked, Locked, Locked}));
    EXPECT_EQ(TextOf("CurrentDay"), "Day 3");
    EXPECT_EQ(popup.currentGiftAnim->Skin(), "3");
    // The strip has to scroll until today's box sits in the middle, which is what the wait above
    // allows for.
    EXPECT_NEAR(ScreenPointOf(*Find("Day3")).x, ScreenPointOf(popup.scrollSnap->Object()).x, 1);

    Tap(*Find("DailyGiftPopup/Day3"));
    EXPECT_FALSE(IsOpen(PopupKind::ReceiveDailyGiftRew)) << "only the button claims";
}

TEST_F(DailyGift, ItOpensOnResumeButOnlyOnAFreeHomeScreen) {
    const auto opensAfterANight = [this] {
        Pause();
        MoveCalendar(25);
        Resume();
        Wait(1);
        return IsOpen(PopupKind::DailyGift);
    };
    EXPECT_FALSE(opensAfterANight()) << "in a level";

    // Resets the claim to this moment, so that going home brings no popup and the wheel can be
    // opened. The 25 hours of the next night then make a gift due.
    ClaimedGift(1, 0);
    GoHome();
    ASSERT_TRUE(Tap("PanelMainMenu/Spin"));
    EXPECT_FALSE(opensAfterANight()) << "over the wheel";

    ASSERT_TRUE(Tap("LuckyDrawPopup/Close"));
    Wait(2);
    EXPECT_TRUE(opensAfterANight());
    EXPECT_EQ(CountPlayed("Eff_Button_Rew"), 1) << "the pause and the resume both check, and it opens once";
}

TEST_F(DailyGift, ItDoesNotFollowAPlayerWhoHasAlreadyLeftTheHomeScreen) {
    GoHome();
    ASSERT_TRUE(Tap("PanelMainMenu/Play"));
    Wait(2);
    EXPECT_EQ(Game().State(), Manager::GameState::InGame);
    EXPECT_FALSE(IsOpen(PopupKind::DailyGift));
}

TEST_F(DailyGift, HammeringItsButtonsPaysOnceAndASecondClaimIsRefused) {
    const Wallet expected = OwnedPlus(secondDay);
    ClaimedGift(1, 30);
    GoHome();
    Hammer({"DailyGiftPopup/Open", "DailyGiftPopup/Open"});
    Hammer({"GiftRewardPopup/Claim", "GiftRewardPopup/Claim"});
    ASSERT_TRUE(WaitUntil([] { return CanTap("PanelMainMenu/Play"); }));
    EXPECT_EQ(Errors(), std::vector<std::string>());

    // Calls the manager directly, past the buttons, so the refusal has to come from its own check.
    DailyGiftManager::Instance()->ClaimPrize();
    EXPECT_EQ(CountLogged("trying to claim the same reward twice"), 1);
    EXPECT_FALSE(IsOpen(PopupKind::ReceiveDailyGiftRew));
    LaunchGame();
    EXPECT_EQ(Owned(), expected);
}

TEST_F(DailyGift, AGiftStillOnScreenWhenTheAppQuitsIsCreditedOnce) {
    const Wallet expected = OwnedPlus(secondDay);
    OpenSecondDaysGift();
    Wait(2);
    // The first launch shows that the gift was credited, the second that the credit is not
    // repeated.
    for (int launch = 0; launch < 2; ++launch) {
        LaunchGame();
        EXPECT_EQ(Owned(), expected);
        EXPECT_EQ(DayOnOffer(), 0);
    }
}

TEST_F(DailyGift, AGiftStillOnScreenWhenTheAppIsKilledIsCreditedAtTheNextStart) {
    const Wallet expected = OwnedPlus(secondDay);
    OpenSecondDaysGift();
    // An inactive object hears nothing of the quit, as if the process had died.
    DailyGiftManager::Instance()->Object().SetActive(false);
    LaunchGame();
    EXPECT_EQ(Owned(), expected);
}

TEST_F(DailyGift, SettingTheClockBackDoesNotTrapThePlayerInThePopup) {
    const Wallet before = Owned();
    ClaimedGift(1, 30);
    GoHome();
    ASSERT_TRUE(AwaitPopup(*this, PopupKind::DailyGift));
    Pause();
    // The claim made 30 hours ago is now only 10 hours old, so the gift on display is no longer
    // due. Its button must close the popup without paying.
    MoveCalendar(-20);
    Resume();
    ASSERT_TRUE(Tap("DailyGiftPopup/Open"));
    EXPECT_TRUE(WaitUntil([] { return CanTap("PanelMainMenu/Play"); }));
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

}  // namespace
}  // namespace game
