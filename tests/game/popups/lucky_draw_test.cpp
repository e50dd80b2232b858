/*
 * Drives the wheel popup from tap to payment and checks that a spin costs one use and pays one
 * prize, however it is interrupted. Where the prize can be read from the wheel, the wallet is
 * compared exactly; where the spin is cut short, it must equal one of the wallets that a single
 * prize would give. Relaunching twice separates a prize credited late from one credited again.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/popups/reward_popups.h"
#include "game/popups/ui_popup_lucky_draw.h"
#include "game/screens/ui_loading.h"
#include "support/ads.h"
#include "support/rewarding.h"

namespace game {
namespace {

using testing::Contains;

class LuckyDraw : public support::Rewarding {
protected:
    // Leaves the wheel popup open on the home screen, with the free spin unused and the day's gift
    // marked as claimed.
    void SetUp() override {
        StartLevel(20);
        ClaimedGift(1, 0);
        GoHome();
        ASSERT_TRUE(Tap("PanelMainMenu/Spin"));
    }
    static UIPopupLuckyDraw& Draw() { return Popup<UIPopupLuckyDraw>(PopupKind::LuckyDraw); }
    /// What the player may own once one of the wheel's prizes is paid.
    static std::vector<Wallet> PaidOnePrize() {
        // The wallets build on what is owned now, so this has to be called before the prize is
        // credited.
        std::vector<Wallet> wallets;
        for (const WheelReward& reward : Draw().wheelRewards) wallets.push_back(OwnedPlus({reward.rewardData}));
        return wallets;
    }
};

/// With the SDK, and so with ads.
class LuckyDrawAfterAnAd : public LuckyDraw {
protected:
    // Skips the base setup: these tests prepare the player themselves and start through the
    // loading screen.
    void SetUp() override {}

    /// A player with the free spin spent watches the ad for the second.
    void WatchTheAdForASpin() {
        PrepareReturningPlayer(19);
        // The hook runs at each launch, but the spent spin is written only at the first. Otherwise
        // a relaunch would set the count back to 1 and hide the 2 that the test looks for. The
        // earlier hook is called first, so the prepared player is kept.
        beforeScene = [earlier = beforeScene, done = false]() mutable {
            earlier();
            if (!std::exchange(done, true)) Prefs::SetInt("prefKeySpinToday", 1);
        };
        LaunchThroughLoading();
        GoHome();
        ASSERT_TRUE(Tap("PanelMainMenu/Spin"));
        ASSERT_TRUE(support::AwaitRewardedAd(*this) && Tap("LuckyDrawPopup/AdSpin"));
        Wait(6);
        // The reward is earned but the ad is still open, which is the moment the first pass quits
        // at.
        ASSERT_EQ(TextOf("FullScreenAd/Status"), "Reward earned!");
    }

    void RelaunchThroughLoading() {
        Relaunch();
        ASSERT_TRUE(WaitUntil([] { return Scene::Name() == UILoading::kGameScene; }));
        Step();
    }
};

TEST_F(LuckyDrawAfterAnAd, QuittingOnTheAdsLastScreenOrDuringItsSpinSpendsTheSpinAndCreditsItsPrizeOnce) {
    for (const bool isClaimed : {false, true}) {
        SCOPED_TRACE(isClaimed ? "during the spin" : "on the ad's last screen");
        WatchTheAdForASpin();
        if (isClaimed) {
            // Here the ad is closed too, and the relaunch comes while the wheel is turning.
            ASSERT_TRUE(support::WatchAd(*this));
            Wait(2);
            ASSERT_NE(Draw().wheelManager->rotateWheel->Rotation(), 0);
        }
        const std::vector<Wallet> paidOnePrize = PaidOnePrize();
        RelaunchThroughLoading();
        EXPECT_EQ(Player().SpinToday(), 2);
        EXPECT_THAT(paidOnePrize, Contains(Owned()));
        const Wallet paid = Owned();
        RelaunchThroughLoading();
        EXPECT_EQ(Owned(), paid);
        Quit();
        // The second pass needs a player without the first one's data, and the folder is removed
        // only after the app has quit.
        std::filesystem::remove_all(dataFolder);
    }
}

TEST_F(LuckyDraw, TheWheelStopsOnEachOfItsPrizesEitherWayRoundEvenAtThreeFramesASecond) {
    using enum WheelManager::SpinDirection;
    ASSERT_EQ(Draw().wheelRewards.size(), 8);
    WheelManager& wheel = *Draw().wheelManager;
    // With no curves the wheel falls back to its own motion. Sixteen spins follow, yet the message
    // is logged once.
    wheel.spinCurves.clear();
    host.frameTime = 0.33;
    for (const auto direction : {Clockwise, CounterClockwise}) {
        wheel.spinDirection = direction;
        for (const auto& [id, prize] : Draw().wheelRewards) {
            // SpinTheWheel returns how long the spin takes; the extra half second covers frames of
            // 0.33 seconds.
            Wait(wheel.SpinTheWheel(id) + 0.5);
            EXPECT_EQ(PrizeUnderPointer(), prize) << "position " << id;
        }
    }
    EXPECT_EQ(CountLogged("No spin animation curves defined!"), 1);
}

TEST_F(LuckyDraw, HammeringSpinsOncePaysOnceAndThenOffersTheAd) {
    Wait(1);
    const double start = host.RealTime();
    Hammer({"LuckyDrawPopup/FreeSpin", "LuckyDrawPopup/FreeSpin", "LuckyDrawPopup/Close"});
    EXPECT_EQ(Player().SpinToday(), 1);
    ASSERT_TRUE(AwaitPopup(*this, PopupKind::ReceiveLuckyWheelRew));
    EXPECT_NEAR(host.RealTime() - start, 3.5, 0.06);

    const Wallet expected = OwnedPlus({PrizeUnderPointer()});
    Hammer({"WheelRewardPopup/Claim", "WheelRewardPopup/Claim"});
    // The ad button can be pressed, but with no ad ready the wheel stays at 0 and the count stays
    // at 1.
    ASSERT_TRUE(Tap("LuckyDrawPopup/AdSpin"));
    Wait(5);
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(Player().SpinToday(), 1) << "no ad was ready";
    EXPECT_EQ(Draw().wheelManager->rotateWheel->Rotation(), 0);
    EXPECT_EQ(Find("LuckyDrawPopup/FreeSpin"), nullptr);
}

TEST_F(LuckyDraw, ThePrizeLeavesAtOnceAndTheWheelIsSetBackAfterItsHideTimeEvenWhileGameTimeStandsStill) {
    ASSERT_TRUE(Tap("LuckyDrawPopup/FreeSpin") && AwaitPopup(*this, PopupKind::ReceiveLuckyWheelRew));
    auto& reveal = Popup<UIPopupReceiveLuckyWheelRew>(PopupKind::ReceiveLuckyWheelRew);
    const SceneObject& wheel = *Draw().wheelManager->rotateWheel;
    ASSERT_TRUE(Tap("WheelRewardPopup/Claim"));
    EXPECT_FALSE(reveal.IsOpen());

    Time::SetScale(0);
    // The wheel is still turned 0.05 seconds before the hide time ends and is back at 0 just
    // after. With the scale at 0, that wait can only run on real time.
    Wait(reveal.timeHidePopup - 0.05);
    EXPECT_NE(wheel.Rotation(), 0);
    Wait(0.1);
    EXPECT_EQ(wheel.Rotation(), 0);
    Time::SetScale(1);
}

TEST_F(LuckyDraw, QuittingDuringTheSpinLeavesItSpentAndCreditsItsPrizeOnce) {
    ASSERT_TRUE(Tap("LuckyDrawPopup/FreeSpin"));
    // One second falls well inside a spin of about 3.5 seconds, so the prize has not been shown
    // yet.
    Wait(1);
    const std::vector<Wallet> paidOnePrize = PaidOnePrize();
    LaunchGame();
    EXPECT_EQ(Player().SpinToday(), 1);
    EXPECT_THAT(paidOnePrize, Contains(Owned()));
    const Wallet paid = Owned();
    LaunchGame();
    EXPECT_EQ(Owned(), paid);
}

TEST_F(LuckyDraw, APrizeStillOnScreenWhenTheAppQuitsIsCreditedOnce) {
    ASSERT_TRUE(Tap("LuckyDrawPopup/FreeSpin") && AwaitPopup(*this, PopupKind::ReceiveLuckyWheelRew));
    const Wallet expected = OwnedPlus({PrizeUnderPointer()});
    // The first launch credits the prize and the second must add nothing.
    for (int launch = 0; launch < 2; ++launch) {
        LaunchGame();
        EXPECT_EQ(Owned(), expected);
    }
}

TEST_F(LuckyDraw, PopupsDismissedDuringASpinPayItsPrizeAtOnceAndShowNothingLater) {
    ASSERT_TRUE(Tap("LuckyDrawPopup/FreeSpin"));
    Wait(1);
    std::vector<Wallet> paidOnePrize;
    // Collected before the popups are dismissed, because dismissing pays the prize at once.
    for (const WheelReward& reward : Draw().wheelRewards) paidOnePrize.push_back(OwnedPlus({reward.rewardData}));
    UIPopupController::Instance()->DismissAll();
    EXPECT_THAT(paidOnePrize, Contains(Owned()));
    const Wallet paid = Owned();
    // Longer than the rest of the spin, so a late popup or second payment would show.
    Wait(6);
    EXPECT_FALSE(Popup<UIPopupReceiveLuckyWheelRew>(PopupKind::ReceiveLuckyWheelRew).IsOpen());
    EXPECT_EQ(Owned(), paid);
    EXPECT_EQ(Draw().wheelManager->rotateWheel->Rotation(), 0);
    EXPECT_EQ(Player().SpinToday(), 1);
}

TEST_F(LuckyDraw, ANewDayOnTheSameHomeScreenBringsBackTheFreeSpin) {
    ASSERT_TRUE(Tap("LuckyDrawPopup/FreeSpin"));
    ASSERT_TRUE(Tap("WheelRewardPopup/Claim"));
    ASSERT_TRUE(Tap("LuckyDrawPopup/Close"));
    // Thirteen hours bring the test's clock to the next day while the app keeps running, so
    // reopening the popup has to notice the change.
    MoveCalendar(13);
    ASSERT_TRUE(Tap("PanelMainMenu/Spin"));
    EXPECT_TRUE(Tap("LuckyDrawPopup/FreeSpin"));
}

}  // namespace
}  // namespace game
