/*
 * Plays the game on a simulated host to check when ads open, what they pay and what they cover.
 * The first fixture brings a returning player into a level, and the one built on it runs an offer
 * through an ad closed early and then one watched to the end. A test of an offer therefore sets
 * the player's state, opens the offer and hands over a count that has to read 0 until the reward
 * is paid. The remaining tests follow interstitials and the banner through screens, lost focus and
 * window sizes.
 */
#include "support/ads.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/host/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/controller_time.h"
#include "game/flow/game_ads.h"
#include "support/at_home.h"
#include "support/journals.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdsInGame : public AtHome {
protected:
    void Arrive(int best = 19) {
        PrepareReturningPlayer(best);
        LaunchThroughLoading();
    }

    // The countdown starts with the first pick, so a pair is matched before the time is set to 0.
    // Without it the level would not be lost.
    void Lose() {
        ASSERT_TRUE(bot.MatchPair());
        ControllerTime::Instance()->SetTimeCounter(0);
    }

    /// The buttons that answer now and that the banner hides a part of.
    [[nodiscard]] static std::vector<std::string> CoveredButtons() {
        const SceneObject& banner = *Find("BannerAd/Frame");
        std::vector<std::string> covered;
        for (const Button* button : Scene::FindAll<Button>()) {
            const SceneObject& object = button->Object();
            // What scrolls can be brought into view.
            if (object.IsWithin(banner) || object.GetInParents<ScrollView>() || !button->AcceptsInput()) continue;
            const Rect rect = object.WorldRect();
            // A button taller than half the screen counts as a backdrop behind a popup, which the
            // banner may overlap. On a screen 960 high the limit is 480.
            const bool isBackdrop = rect.Size().y > Screen::Height() / 2;
            if (!isBackdrop && rect.Overlaps(banner.WorldRect())) covered.push_back(object.Path());
        }
        return covered;
    }
};

/// One of the game's rewarded offers.
struct Offer {
    // Looked for as a part of the analytics line, not as the whole of it.
    std::string placement;
    std::string button;
    /// Once the offer is open, how many times its reward has been given.
    std::function<int()> timesPaid;
};

class AdsOffers : public AdsInGame {
protected:
    // The offer must be open on entry and must still be there after the first ad, because the same
    // button is pressed twice. The analytics may hold one line at the end, so the ad closed early
    // must not have logged any.
    void ExpectOnePayment(const Offer& offer) {
        ASSERT_TRUE(AwaitRewardedAd(*this) && Tap(offer.button));
        // Too short for the reward, which is earned by the sixth second. The wait after closing
        // gives a wrong payment time to show up.
        Wait(4.5);
        ASSERT_TRUE(CloseAd(*this));
        Wait(5);
        EXPECT_EQ(offer.timesPaid(), 0) << "closed early";

        ASSERT_TRUE(AwaitRewardedAd(*this) && Tap(offer.button));
        Wait(6);
        EXPECT_EQ(offer.timesPaid(), 0) << "the game does not go on behind the ad";
        ASSERT_TRUE(WatchAd(*this));
        Wait(5);
        EXPECT_EQ(offer.timesPaid(), 1);
        EXPECT_THAT(AnalyticsLines("video_rewarded"), ElementsAre(HasSubstr(offer.placement)));
        EXPECT_THAT(Errors(), IsEmpty());
    }
};

TEST_F(AdsOffers, ARewardThatTheAdHasEarnedIsCreditedAtAQuitAndOnlyOnce) {
    // On the ad's last screen; just claimed, before its report has reached the game; and claimed, as usual.
    enum class Then { Quit, ClaimAndQuit, ClaimAndPlayOn };
    for (const Then then : {Then::Quit, Then::ClaimAndQuit, Then::ClaimAndPlayOn}) {
        SCOPED_TRACE(static_cast<int>(then));
        Arrive();
        // With none left, the button opens the offer instead of changing the pictures.
        Player().SetUserChangeImgCount(0);
        ASSERT_TRUE(Tap("ButtonChangeImages"));
        ASSERT_TRUE(AwaitRewardedAd(*this) && Tap("BoosterOfferPopup/Watch"));
        Wait(6);
        ASSERT_EQ(TextOf("FullScreenAd/Status"), "Reward earned!");
        if (then == Then::ClaimAndQuit) {
            ASSERT_TRUE(Tap("FullScreenAd/Claim"));
        }
        if (then == Then::ClaimAndPlayOn) {
            ASSERT_TRUE(WatchAd(*this));
            Wait(1);
            EXPECT_EQ(Player().UserChangeImgCount(), 1);
        }
        // The first launch may credit a reward that was still pending. The second would raise the
        // count to 2 if that credit were not remembered.
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch();
            Step();
            EXPECT_EQ(Prefs::GetInt("PrefKeyUserChangeImgCount"), 1);
        }
        EXPECT_THAT(AnalyticsLines("video_rewarded"), ElementsAre(HasSubstr("ButtonRewardedVideoClick")));
        // The next case needs a fresh player, so the saved data goes, and only after the game that
        // uses it has quit.
        Quit();
        std::filesystem::remove_all(dataFolder);
    }
}

TEST_F(AdsOffers, ABooster) {
    Arrive();
    Player().SetUserHintCount(0);
    ASSERT_TRUE(Tap("ButtonHint"));
    ExpectOnePayment({"ButtonRewardedVideoClick", "BoosterOfferPopup/Watch", [] { return Player().UserHintCount(); }});
}

TEST_F(AdsOffers, MoreTime) {
    Arrive();
    Lose();
    // Continuing refills half of the level's time. With a maximum of 70 seconds, 0 left gives 0
    // and 35 left gives 1, and the rounding absorbs a few seconds that have run off.
    ExpectOnePayment({"LevelFailRewarded", "LosePopup/Continue", [] {
                          return RoundToInt(ControllerTime::Instance()->TimeCounter() / (Game().GetMaxTime() / 2.f));
                      }});
}

TEST_F(AdsOffers, ASecondSpin) {
    Arrive();
    // One spin is already used, so the count given below subtracts it to start from 0.
    Player().SetSpinToday(1);
    GoHome();
    ASSERT_TRUE(Tap("PanelMainMenu/Spin"));
    ExpectOnePayment({"ButtonSpinVideoClick", "LuckyDrawPopup/AdSpin", [] { return Player().SpinToday() - 1; }});
}

TEST_F(AdsOffers, ADoubledReward) {
    // Has to be set before the launch in Arrive. The cleared board then completes the task.
    beforeScene = [] { Prefs::SetInt("prefKeyCurrentType1TaskProgress", 99); };
    Arrive();
    ASSERT_TRUE(bot.ClearBoard());
    // The first task pays 100 coins.
    ExpectOnePayment(
        {"ReceiveX2RewardBtnClick", "TaskRewardPopup/ClaimDouble", [] { return Player().UserCoin() / 200; }});
}

TEST_F(AdsOffers, TheCrazyChallenge) {
    Arrive();
    GoHome();
    const UserChallenge& challenge = Player().GetUserChallengeData();
    Player().UpdateUserChallenge(1, 1, 1);
    Player().ReceivedChallengeRewards();
    ASSERT_TRUE(Tap("PanelMainMenu/Challenge"));
    // A flag reads 1 however often it is set, so here the single analytics line shows that the
    // payment came once.
    ExpectOnePayment({"UnlockCrazyChallengeClick", "CrazyChallengePopup/Watch",
                      [&challenge] { return challenge.isCrazyChallenge ? 1 : 0; }});
}

TEST_F(AdsInGame, AnInterstitialShowsInsideTheCurtainWhileTheCountdownStandsStill) {
    Arrive();
    ASSERT_TRUE(AwaitInterstitial(*this) && Tap("ButtonPause") && Tap("PausePopup/Restart"));
    EXPECT_TRUE(IsCurtainUp() && !IsFullScreenAdOpen());
    ASSERT_TRUE(WaitUntil(IsFullScreenAdOpen));
    EXPECT_TRUE(IsCurtainUp());
    EXPECT_FALSE(CanTap("FullScreenAd/Close") || CanTap("ButtonPause"));
    ASSERT_TRUE(CloseAd(*this));

    // The second one comes while the countdown runs.
    ASSERT_TRUE(bot.MatchPair());
    ControllerTime& countdown = *ControllerTime::Instance();
    // Enough for the 120 seconds that follow: about 80 are left when the second ad opens.
    countdown.SetTimeCounter(200);
    Wait(120);
    ads::ShowInterstitial("Test");
    ASSERT_TRUE(WaitUntil(IsFullScreenAdOpen));
    const float left = countdown.TimeCounter();
    // Coming back into focus must not set the countdown going under the open ad.
    SetFocus(false);
    SetFocus(true);
    Wait(30);
    EXPECT_EQ(countdown.TimeCounter(), left);
    ASSERT_TRUE(CloseAd(*this));
    Wait(2);
    EXPECT_NEAR(countdown.TimeCounter(), left - 2, 0.1);
}

TEST_F(AdsInGame, ANewPlayerHasASteadyBannerAndNoInterstitialForTwoMinutes) {
    LaunchThroughLoading();
    EXPECT_FALSE(Find("BannerAd")) << "not on the loading screen";
    ASSERT_TRUE(AwaitBanner(*this));
    // The wait is expected to fail, since it would end early if the banner vanished even for a
    // moment.
    EXPECT_FALSE(WaitUntil([] { return !Find("BannerAd"); }, 5));
    ASSERT_NO_FATAL_FAILURE(WinAndLeave(WinExit::Next));
    // Brings the host's clock to 105 seconds, inside the two minutes. The 20 seconds added later
    // carry it past 120, where the next win may show an ad.
    Wait(105 - host.RealTime());
    ASSERT_NO_FATAL_FAILURE(WinAndLeave(WinExit::Next));
    EXPECT_EQ(CountLogged("ShowInterstitial invoked"), 0);

    Wait(20);
    ASSERT_NO_FATAL_FAILURE(WinAndLeave(WinExit::Next));
    EXPECT_EQ(CountLogged("ShowInterstitial invoked"), 1);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AdsInGame, TheBannerCoversNoButtonOfAnyScreenOrPopupAndAMapTakesItAway) {
    // An interstitial during this long walk would take the taps meant for the game.
    settings = {kNoInterstitials};
    const auto expectAllClear = [this](const char* where) {
        Wait(4);
        // A tall, a wide and a middle shape. The last one stays in force for the taps that follow.
        for (const auto& [width, height] : {std::pair{450, 975}, {720, 960}, {540, 960}}) {
            Resize(width, height);
            Step();
            EXPECT_THAT(CoveredButtons(), IsEmpty()) << where << " at " << width << " x " << height;
        }
    };
    ComeBackAfterLevel(19);
    LaunchThroughLoading();
    expectAllClear("level");
    Lose();
    expectAllClear("lost");
    ASSERT_TRUE(Tap("LosePopup/Restart") && WaitUntil([] { return Game().IsInPlay(); }) && bot.ClearBoard());
    WalkWinChain(*this);
    expectAllClear("won");
    // The order matters, as each button is reached through the screen or popup that the one before
    // it leaves behind.
    for (const char* button : {"WinPopup/Next", "ButtonPause", "PausePopup/Home", "DailyGiftPopup/Open",
                               "GiftRewardPopup/Claim", "PanelMainMenu/Spin", "LuckyDrawPopup/Close",
                               "PanelMainMenu/Shop", "ShopPopup/Back", "Settings", "SettingsPopup/Close"}) {
        ASSERT_TRUE(Tap(button)) << button;
        expectAllClear(button);
    }

    ASSERT_TRUE(Tap("PanelMainMenu/Map"));
    EXPECT_FALSE(AwaitBanner(*this));
    EXPECT_TRUE(Tap("PanelMap/Back") && AwaitBanner(*this));

    // The reload after a long absence brings it back wherever the player is.
    for (const char* map : {"PanelMainMenu/Map", "PanelMainMenu/Challenge"}) {
        ASSERT_TRUE(Tap(map));
        Wait(2);
        SetFocus(false);
        // The clock moves while the game is out of focus, so the time counts as absence and not as
        // play.
        host.Advance(1801);
        SetFocus(true);
        ASSERT_TRUE(AwaitBanner(*this));
        expectAllClear(map);
        ASSERT_TRUE(Tap("Back"));
    }
}

}  // namespace
}  // namespace game
