/*
 * Checks the ads offered inside a level, and the room its layout leaves for the banner. The
 * fixture switches interstitials off, launches as a returning player and waits until a rewarded ad
 * is ready. The tests can then press an offer at once and try further clicks while its ad opens.
 */
#include "drawn_board.h"
#include "engine/render/camera.h"
#include "game/flow/game_ads.h"
#include "support/ads.h"
#include "support/journals.h"

namespace game {
namespace {

class LevelWithAds : public DrawnBoard {
protected:
    void SetUp() override {
        // Has to be set before the launch, as an interstitial could otherwise open over the level.
        settings.emplace_back(support::kNoInterstitials);
        ComeBackAfterLevel(29);
        LaunchThroughLoading();
        ASSERT_TRUE(support::AwaitRewardedAd(*this));
    }
};

TEST_F(LevelWithAds, ContinueTakesNoOtherClickWhileItsAdOpensAndNeedsTheAdWatched) {
    bot.MatchPair();
    Countdown().SetTimeCounter(0);
    ASSERT_TRUE(Tap("LosePopup/Continue"));
    EXPECT_FALSE(CanTap("LosePopup/Restart"));
    ASSERT_TRUE(support::CloseAd(*this));
    EXPECT_TRUE(Game().IsFinishGame());

    ASSERT_TRUE(support::AwaitRewardedAd(*this));
    ASSERT_TRUE(Tap("LosePopup/Continue"));
    Touch("LosePopup/Continue");
    Touch("LosePopup/Restart");
    ASSERT_TRUE(support::WatchAd(*this));
    ASSERT_TRUE(WaitUntil([] { return Game().IsInPlay(); }));
    EXPECT_EQ(Countdown().TimeCounter(), Game().GetMaxTime() / 2);
    // The pair matched before the loss is still gone, so the level went on and was not dealt anew.
    EXPECT_LT(TileCount(), Board().TotalBlocksCount());
    // One line for each of the two ads, and none for the extra click.
    EXPECT_EQ(support::AnalyticsLines("game_scene_level_failed_show_video").size(), 2u);
}

TEST_F(LevelWithAds, TheOfferGivesOneBoosterForAnAdAndSellsNoneWhileItOpens) {
    Player().SetUserShuffleCount(0);
    // Enough for the price of 300, so an unchanged amount shows that the purchase was refused.
    Player().SetUserCoin(500);
    Tap("ButtonShuffle");
    ASSERT_TRUE(Tap("BoosterOfferPopup/Watch"));
    Touch("BoosterOfferPopup/Buy");
    ASSERT_TRUE(support::WatchAd(*this));
    ASSERT_TRUE(WaitUntil([] { return Game().IsInPlay(); }));
    EXPECT_EQ(Player().UserShuffleCount(), 1);
    EXPECT_EQ(Player().UserCoin(), 500);
}

TEST_F(LevelWithAds, TheBoostersAndTheBoardMakeRoomForTheBanner) {
    ASSERT_TRUE(support::AwaitBanner(*this));
    Step(2);
    ASSERT_GT(ads::BannerHeight(), 0);
    EXPECT_NEAR(Bar().panelBottom->WorldRect().min.y, ads::BannerHeight(), 0.01);
    // Rows are numbered from 0, so this index names the row just below the last one.
    const Vec2 belowLastRow = Board().LinePoint(Board().CentreOf({0, Board().Map().Rows()}));
    EXPECT_GT(Camera::Main()->WorldToScreen(belowLastRow).y, Bar().panelBottom->WorldRect().max.y);
}

}  // namespace
}  // namespace game
