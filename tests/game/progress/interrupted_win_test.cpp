/*
 * Ends or suspends the app between the last match and the end of the win popups, then checks that
 * the win, its task progress and its rewards are neither lost nor counted twice. Each test clears
 * a board, interrupts at a chosen moment, and reads the player's data after a launch or a resume.
 */
#include <gmock/gmock.h>

#include "support/rewarding.h"

namespace game {
namespace {

using enum UIPopupController::ShowPopup;
using testing::Contains;

using InterruptedWin = support::Rewarding;

/// The parameter is the seconds after the last pair: before the bonus for the time left, and during it.
class QuitAfterTheLastPair : public support::Rewarding, public testing::WithParamInterface<double> {};

TEST_P(QuitAfterTheLastPair, KeepsTheStarsTheTasksAndTheTheme) {
    StartLevel(6);
    ASSERT_TRUE(bot.ClearBoard());
    Wait(GetParam());
    // Proves that the win is not yet recorded at this moment, so the stars found after the launch
    // come from handling the interruption.
    ASSERT_EQ(Player().GetLevelStar(6), nullptr);

    LaunchGame();
    EXPECT_EQ(LevelLabel(), "LEVEL 7");
    ASSERT_NE(Player().GetLevelStar(6), nullptr);
    EXPECT_EQ(Player().GetLevelStar(6)->star, 3);
    EXPECT_EQ(Player().CurrentChestTaskProgress(), 3);
    EXPECT_EQ(Player().CurrentType2TaskProgress(), 1);
    EXPECT_THAT(Player().ListOwnedThemes(), Contains(2));
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitAfterTheLastPair, testing::Values(0.1, 1.2));

TEST_F(InterruptedWin, AChallengeLevelCountsButItsFirstLayerDoesNot) {
    constexpr int kTwoLayers = 3;
    StartChallengeLevel(kTwoLayers);
    while (TileCount() > 0) {
        // Stops at an empty board, because waiting for the hammer effect alone could outlast the
        // layer being cleared.
        ASSERT_TRUE(bot.MatchPair() && WaitUntil([] { return !Board().OnActiveHammerEffect() || TileCount() == 0; }));
    }
    ASSERT_TRUE(Game().MultilayerLevel());
    LaunchGame();
    EXPECT_EQ(Player().GetLevelChallenge(kTwoLayers), nullptr);

    StartChallengeLevel(kTwoLayers);
    ASSERT_TRUE(bot.ClearBoard());
    LaunchGame();
    EXPECT_NE(Player().GetLevelChallenge(kTwoLayers), nullptr);
}

TEST_F(InterruptedWin, PuttingTheAppAwayStoresItAndThePopupsFollowOnceOnReturn) {
    StartLevel(20);
    ASSERT_TRUE(bot.ClearBoard());
    Pause();
    EXPECT_NE(Player().GetLevelStar(20), nullptr);
    const int score = Board().DataScore();
    Resume();
    // The second round trip would count the win again if storing it were not done once; the type 2
    // progress must stay at 1.
    Pause();
    Resume();

    EXPECT_THAT(WalkWinChain(*this), Contains(Win));
    EXPECT_EQ(Board().Score(), score);
    EXPECT_EQ(Player().CurrentType2TaskProgress(), 1);
}

TEST_F(InterruptedWin, ATaskAndAChestLeftUnclaimedAreOfferedAfterTheNextWin) {
    // Both tracks stand just short of their goals, so the first win completes them. The coins of
    // both rewards, 100 and 150, are expected only once although two wins follow.
    Remember({{"prefKeyCurrentType1TaskProgress", 99}, {"prefKeyCurrentChestTaskProgress", 9}});
    StartLevel(20);
    const Wallet expected = OwnedPlus({{EnumRewType::Coin, 100 + 150}, {EnumRewType::ChangeImg, 1}});
    ASSERT_TRUE(bot.ClearBoard() && AwaitPopup(*this, ReceiveRew));

    LaunchGame();
    ASSERT_TRUE(bot.ClearBoard());
    WalkWinChain(*this);
    EXPECT_EQ(Owned(), expected);
}

}  // namespace
}  // namespace game
