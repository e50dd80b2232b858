/*
 * Wins levels and checks the popups that follow: their order, what they pay, their timing and
 * where the last one leads. Stored progress is seeded just short of a goal so that the next win
 * makes a popup due. WalkWinChain then goes through the popups up to the win popup and returns
 * their kinds, and LeaveWinPopup presses the way out. Tests that need the SDK or remote values
 * start with LaunchThroughLoading.
 */
#include <gmock/gmock.h>

#include "engine/ui/widgets.h"
#include "game/popups/ui_popup_notify.h"
#include "game/popups/ui_win_popup.h"
#include "support/ads.h"
#include "support/journals.h"
#include "support/rewarding.h"

namespace game {
namespace {

using enum UIPopupController::ShowPopup;
using support::IsOpen;
using support::WinExit;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class WinChain : public support::Rewarding {
protected:
    // Returns the kinds in the order they appeared. The checks are EXPECT because an ASSERT cannot
    // be used in a function that returns a value.
    std::vector<PopupKind> WinLevel(int level) {
        StartLevel(level);
        EXPECT_TRUE(bot.ClearBoard());
        std::vector<PopupKind> seen = WalkWinChain(*this);
        EXPECT_TRUE(LeaveWinPopup(*this));
        return seen;
    }
    static UIWinPopup& WinPopup() { return Popup<UIWinPopup>(Win); }
};

TEST_F(WinChain, EveryPopupThatIsDueComesInItsTurnAndBothRewardsArePaid) {
    // Each counter stands one win or less from its goal: 99 blocks of 100, 9 chest stars of 10,
    // and 10 counted wins where the prompt needs more than 10.
    Remember({{"prefKeyCurrentType1TaskProgress", 99}, {"prefKeyCurrentChestTaskProgress", 9}, {"CountLevelRate", 10}});
    ComeBackAfterLevel(16);
    // The rating prompt's values have their defaults from the kernel's remote configuration.
    LaunchThroughLoading();
    // A best level of 16 has already unlocked the challenges on loading, so they are locked again
    // to make the announcement due.
    Player().SetIsChallengeUnlocked(false);
    // The task pays 100 coins; the chest pays 150 coins and one ChangeImg.
    const Wallet expected = OwnedPlus({{EnumRewType::Coin, 100 + 150}, {EnumRewType::ChangeImg, 1}});

    EXPECT_THAT(WinLevel(15),
                ElementsAre(NewThemes, NotifyInGame, ReceiveRew, Rate, Win, ReceiveChestRew, UnlockChallenge));
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(Player().CurrentType1TaskID(), 4);
    EXPECT_EQ(Player().CurrentChestTaskID(), 2);
    EXPECT_THAT(Player().ListOwnedThemes(), Contains(4));
    EXPECT_EQ(Player().ActiveTheme(), 1) << "the theme was put off";

    EXPECT_THAT(WinLevel(15), ElementsAre(NotifyInGame, ReceiveRew, Win)) << "nothing is announced twice";
    EXPECT_THAT(Errors(), ElementsAre());
}

TEST_F(WinChain, ANewThemeCanBeUsedAtOnce) {
    StartLevel(6);
    ASSERT_TRUE(bot.ClearBoard());
    ASSERT_TRUE(Tap("NewThemePopup/Use"));
    EXPECT_EQ(Player().ActiveTheme(), 2);
    // The theme popup was already answered by the tap above, so the walk begins with the popup
    // after it.
    EXPECT_THAT(WalkWinChain(*this), ElementsAre(NotifyInGame, Win));
}

TEST_F(WinChain, TheCatShowsTheTaskThatIsFurtherOnAndBlocksWinATie) {
    StartLevel(20);
    // Clearing the board adds this many blocks, so subtracting it from the seeded progress lands
    // the win exactly on 399 or 400.
    const int blocks = TileCount();
    struct Case {
        int blocksAfterWin;
        const char* description;
        float barBefore;
    };
    // The win brings the levels to 1 of 2.
    for (const auto& [blocksAfterWin, description, barBefore] :
         {Case{399, "Pass 2 levels", 0}, Case{400, "Clear 800 blocks", static_cast<float>(400 - blocks) / 800}}) {
        Remember({{"prefKeyBestLevelFinishID", 19},
                  {"prefKeyCurrentType1TaskID", 20},
                  {"prefKeyCurrentType1TaskProgress", blocksAfterWin - blocks},
                  {"prefKeyCurrentType2TaskProgress", 0}});
        // The seeded progress is read at launch, so each case needs a new one.
        LaunchGame();
        ASSERT_TRUE(bot.ClearBoard());
        ASSERT_TRUE(AwaitPopup(*this, NotifyInGame));
        const auto& popup = Popup<UIPopupNotify>(NotifyInGame);
        EXPECT_EQ(popup.taskDesc->text, description);
        // The popup opens with the old fraction and has filled to one half by the time the win
        // popup comes; both cases end there.
        EXPECT_FLOAT_EQ(popup.taskProgress->fillAmount, barBefore);
        ASSERT_TRUE(AwaitPopup(*this, Win));
        EXPECT_FLOAT_EQ(popup.taskProgress->fillAmount, 0.5f);
    }
}

TEST_F(WinChain, TheRatingPromptComesAfterTheRemoteNumberOfWinsAndNeverAgainOnceRated) {
    // The count has to exceed the remote number: with 1, the first win passes without a prompt and
    // the second brings it.
    settings = {R"({"remoteConfig": {"overrides": {"game_play_level_pass_to_rate": 1}}})"};
    ComeBackAfterLevel(19);
    LaunchThroughLoading();
    EXPECT_THAT(WinLevel(20), Not(Contains(Rate)));
    EXPECT_THAT(WinLevel(20), Contains(Rate));
    EXPECT_THAT(WinLevel(20), Not(Contains(Rate))) << "declining starts the count again";

    ASSERT_TRUE(bot.ClearBoard());
    // A finished task's reward may come before the prompt and would block it, so it is claimed
    // first if it is there.
    WaitUntil([] { return IsOpen(Rate) || IsOpen(ReceiveRew); });
    if (IsOpen(ReceiveRew)) Tap("TaskRewardPopup/Claim");
    Hammer({"RatePopup/Rate", "RatePopup/Close"});
    EXPECT_THAT(WalkWinChain(*this), Contains(Win));
    EXPECT_THAT(support::AnalyticsLines("rating_submit"), ElementsAre("rating_submit"));
    EXPECT_EQ(CountLogged("/store/apps/details?id=org.twinpath.game"), 1);
    EXPECT_TRUE(host.openedUrls.empty()) << "the settings name no store";
    ASSERT_TRUE(LeaveWinPopup(*this));
    // Two wins would be enough to pass the limit of 1 again, so only the rating itself can hold
    // the prompt back.
    for (int win = 0; win < 2; ++win) EXPECT_THAT(WinLevel(20), Not(Contains(Rate)));
}

TEST_F(WinChain, TheRatingPromptStaysAwayWhenSwitchedOffOrWhenItsRemoteValuesDoNotRead) {
    ComeBackAfterLevel(19);
    for (const char* overrides : {R"({"game_play_poup_rate": false})", R"({"game_play_poup_rate": "sometimes"})",
                                  R"({"game_play_level_pass_to_rate": "ten"})"}) {
        settings = {std::string(R"({"remoteConfig": {"overrides": )") + overrides + "}}"};
        // Far above the needed number, so the count cannot be what keeps the prompt away.
        Remember({{"CountLevelRate", 50}});
        LaunchThroughLoading();
        EXPECT_THAT(WinLevel(20), Not(Contains(Rate))) << overrides;
        // The win is still counted; a prompt that had been shown and declined would have started
        // the count again.
        EXPECT_EQ(PlayerData::GetCountLevelRate(), 51) << overrides;
    }
    // Without the kernel nothing gives the two values a default.
    Remember({{"CountLevelRate", 50}});
    LaunchGame();
    EXPECT_THAT(WinLevel(20), Not(Contains(Rate)));
}

TEST_F(WinChain, TheWinPopupDropsItsStarsInRhythmAndThenFillsTheChestBar) {
    Remember({{"prefKeyCurrentChestTaskProgress", 2}});
    ComeBackAfterLevel(19);
    LaunchThroughLoading();
    ASSERT_TRUE(bot.ClearBoard());
    ASSERT_TRUE(AwaitPopup(*this, NotifyInGame));
    // Taken from the stars really won, before the number is replaced below. The chest is credited
    // by then, so the bar ends at this value even though the popup shows three stars.
    const float filled = static_cast<float>(2 + Board().StarNum()) / 10;
    Board().SetStarNum(3);
    ASSERT_TRUE(WaitUntil([this] { return CountPlayed("BG_Win") == 1; }));
    EXPECT_EQ(TextOf("WinPopup/Title"), "LEVEL 20");
    EXPECT_EQ(TextOf("WinPopup/Score"), "SCORE : " + std::to_string(Board().DataScore()));

    const double landed = host.RealTime();
    // Gives the seconds from the start of the win music to the event. It waits in real steps, so
    // events must be asked for in the order they happen.
    const auto timeOf = [&](const std::function<bool()>& event) {
        WaitUntil(event);
        return host.RealTime() - landed;
    };
    // The stars are due at 0, 0.35 and 0.7 seconds.
    for (int star = 0; star < 3; ++star) {
        EXPECT_NEAR(timeOf([star] { return WinPopup().starActives[star]->Object().IsActiveSelf(); }), star * 0.35,
                    0.04);
    }
    // The bar leaves its old 2 of 10 about 0.85 seconds after the third star, at 1.55 in all, and
    // the Next button still cannot be pressed then.
    EXPECT_NEAR(timeOf([] { return WinPopup().chestProgress->fillAmount != 0.2f; }), 0.7 + 0.85, 0.06);
    EXPECT_FALSE(CanTap("WinPopup/Next"));
    WalkWinChain(*this);
    EXPECT_FLOAT_EQ(WinPopup().chestProgress->fillAmount, filled);
    for (const char* sound : {"Eff_UIStar_1", "Eff_UIStar_2", "Eff_UIStar_3"}) {
        EXPECT_GE(CountPlayed(sound), 1) << sound;
    }
    EXPECT_THAT(support::AnalyticsLines("game_scene_win"),
                ElementsAre("game_scene_win_star_number star_number=3", R"(game_scene_win level_name="level_020")"));
}

TEST_F(WinChain, TheWinPopupsButtonsAreAskedToGrowInTheUpdateAfterTheCall) {
    StartLevel(20);
    ASSERT_TRUE(bot.ClearBoard());
    WalkWinChain(*this);
    UIWinPopup& popup = WinPopup();
    // The buttons have already grown during the walk, so they are shrunk by hand to make the new
    // growth visible.
    popup.homeBtn->SetScale(0);
    popup.nextBtn->SetScale(0);
    popup.ShowButtonScale();
    // Nothing moves in the call's own frame; both tweens exist after one step, with the scale
    // still at 0.
    EXPECT_FALSE(IsTweening(*popup.homeBtn) || IsTweening(*popup.nextBtn));
    Step();
    EXPECT_TRUE(IsTweening(*popup.homeBtn) && IsTweening(*popup.nextBtn));
    EXPECT_EQ(popup.homeBtn->Scale().x, 0);
    Wait(1);
    EXPECT_EQ(popup.homeBtn->Scale().x, 1);
    EXPECT_EQ(popup.nextBtn->Scale().x, 1);
}

TEST_F(WinChain, AWinWithoutStarsShowsNoneOfTheLastWinsAndStillLeadsOn) {
    // This win lights the popup's stars, which the next one has to put out.
    WinLevel(20);
    ASSERT_TRUE(bot.ClearBoard());
    ASSERT_TRUE(AwaitPopup(*this, NotifyInGame));
    // Set before the win popup opens, as that is when the number is used.
    Board().SetStarNum(0);
    WalkWinChain(*this);
    EXPECT_EQ(Find("WinPopup/Star"), nullptr);
    EXPECT_TRUE(LeaveWinPopup(*this));
    // Two wins starting from level 20 lead to 22, so the win without stars moved the player on
    // too.
    EXPECT_EQ(LevelLabel(), "LEVEL 22");
}

TEST_F(WinChain, HammeringClaimPaysOnceAndMovesEachTrackOnByOne) {
    Remember({{"prefKeyCurrentType1TaskProgress", 99}, {"prefKeyCurrentChestTaskProgress", 9}});
    StartLevel(20);
    const Wallet expected = OwnedPlus({{EnumRewType::Coin, 100 + 150}, {EnumRewType::ChangeImg, 1}});
    ASSERT_TRUE(bot.ClearBoard());
    // No ad is ready here, so the double button must leave the popup as it is.
    Hammer({"TaskRewardPopup/ClaimDouble", "TaskRewardPopup/Claim", "TaskRewardPopup/Claim"});
    // The double button is pressed between two claims here, when the first claim has already been
    // taken.
    Hammer({"ChestRewardPopup/Claim", "ChestRewardPopup/ClaimDouble", "ChestRewardPopup/Claim"});
    WalkWinChain(*this);
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(Player().CurrentType1TaskID(), 4);
    EXPECT_EQ(Player().CurrentChestTaskID(), 2);
    // One win adds one to the count, however many presses came after it.
    EXPECT_EQ(PlayerData::GetCountLevelRate(), 1);
}

TEST_F(WinChain, WhileTheDoubleButtonsAdOpensNothingElseActsAndOnlyAWatchedAdDoubles) {
    Remember({{"prefKeyCurrentType1TaskProgress", 99}, {"prefKeyCurrentChestTaskProgress", 9}});
    ComeBackAfterLevel(19);
    LaunchThroughLoading();
    ASSERT_TRUE(bot.ClearBoard());

    ASSERT_TRUE(AwaitRewardedAd(*this));
    Hammer({"TaskRewardPopup/ClaimDouble", "TaskRewardPopup/Claim", "TaskRewardPopup/ClaimDouble"});
    // Closing the ad early earns nothing and leaves the popup open, so the single reward of 100
    // can still be claimed.
    ASSERT_TRUE(CloseAd(*this));
    EXPECT_EQ(Player().UserCoin(), 0);
    ASSERT_TRUE(Tap("TaskRewardPopup/Claim"));
    EXPECT_EQ(Player().UserCoin(), 100);

    // Worked out after the first 100 coins were paid, so it adds only the doubled chest reward.
    const Wallet expected = OwnedPlus({{EnumRewType::Coin, 2 * 150}, {EnumRewType::ChangeImg, 2 * 1}});
    ASSERT_TRUE(AwaitRewardedAd(*this));
    Hammer({"ChestRewardPopup/ClaimDouble", "ChestRewardPopup/Claim"});
    ASSERT_TRUE(WatchAd(*this));
    // A late press on the plain button must not add the reward a third time.
    Tap(*Find("ChestRewardPopup/Claim"));
    ASSERT_TRUE(LeaveWinPopup(*this));
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(Player().CurrentChestTaskID(), 2);
    // Three lines for the presses that acted: the double whose ad was closed, the plain claim, and
    // the chest's double. The ignored presses send none.
    EXPECT_THAT(support::AnalyticsLines("receive_reward_x"),
                ElementsAre("receive_reward_x2_click", "receive_reward_x1_click", "receive_reward_x2_click"));
}

TEST_F(WinChain, OfNextAndHomeOnlyTheFirstPressActs) {
    StartLevel(20);
    ASSERT_TRUE(bot.ClearBoard());
    WalkWinChain(*this);
    // Had the second Next acted as well, the label would be past 21; had Home acted, the game
    // would not be in a level.
    Hammer({"WinPopup/Next", "WinPopup/Home", "WinPopup/Next"});
    Wait(2);
    EXPECT_EQ(Game().State(), Manager::GameState::InGame);
    EXPECT_EQ(LevelLabel(), "LEVEL 21");

    ASSERT_TRUE(bot.ClearBoard());
    WalkWinChain(*this);
    Hammer({"WinPopup/Home", "WinPopup/Next", "WinPopup/Home"});
    Wait(2);
    EXPECT_EQ(Game().State(), Manager::GameState::Home);
    // Winning level 21 moves the current level to 22 even though the player leaves for the home
    // screen.
    EXPECT_EQ(Player().CurrentLevelID(), 22);
}

TEST_F(WinChain, AChallengeWinLeadsToItsMapOrHomeWithoutTouchingTheCurrentLevel) {
    for (const auto& [exit, screen] :
         {std::pair{WinExit::Home, Manager::GameState::Home}, {WinExit::Next, Manager::GameState::ChallengeMap}}) {
        StartChallengeLevel(2);
        ASSERT_TRUE(bot.ClearBoard());
        WalkWinChain(*this);
        ASSERT_TRUE(LeaveWinPopup(*this, exit));
        EXPECT_EQ(Game().State(), screen);
        // Challenge level 2 was won on each pass, yet the ordinary level stays at 20.
        EXPECT_EQ(Player().CurrentLevelID(), 20);
    }
}

}  // namespace
}  // namespace game
