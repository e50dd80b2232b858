/*
 * Checks how levels end: by a win, by time, by a bomb, or by the player leaving while something is
 * still moving. Short drawn boards bring the end within a match or two, and setting the countdown
 * places it at a chosen moment. The tests then let several seconds pass, so that an effect which
 * outlives its level or an ending that comes twice would show.
 */
#include "drawn_board.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/popups/ui_lose_popup.h"

namespace game {
namespace {

using rules::Cell;
using Ending = DrawnBoard;

TEST_F(Ending, TheBotWinsEveryTutorialAndLevelsWithEveryFeature) {
    for (const int level : {1, 2, 3, 5, 7, 9, 12, 14, 18, 22, 25, 28, 29, 30, 3907}) {
        StartLevel(level);
        ASSERT_TRUE(bot.ClearBoard()) << "level " << level;
        EXPECT_EQ(Player().BestLevelFinishID(), level);
    }
    EXPECT_EQ(CountLogged("Finish Tutorial!!!"), 7);
    // The untouched supply is 15 hints, 3 shuffles and 1 magic, which makes 19.
    EXPECT_EQ(Player().UserHintCount() + Player().UserShuffleCount() + Player().UserMagicCount(), 19)
        << "lessons are free";
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(Ending, AWinTurnsTheTimeLeftIntoScoreAndStoresTheStars) {
    // The one pair scores 2. Below 10 seconds nothing is added, while 10.5 adds 11 and 299.5 adds
    // 300, as a second begun counts in full.
    for (const auto& [timeLeft, score, stars] : {std::tuple{9.9f, 2, 0}, {10.5f, 13, 0}, {299.5f, 302, 3}}) {
        LaunchGame();
        StartLevel(kPlainLevel);
        Deal({"AA"});
        Countdown().SetTimeCounter(timeLeft);
        Match({0, 0}, {1, 0});
        ASSERT_TRUE(WaitUntil(
            [stars = stars, score = score] {
                // There is no entry for the level until the win is stored, hence the check for
                // null.
                return Player().GetLevelStar(kPlainLevel) != nullptr &&
                       Player().GetLevelStar(kPlainLevel)->star == stars && Board().Score() == score;
            },
            4))
            << timeLeft;
        EXPECT_EQ(Board().DataScore(), score);
        Step(2);
        EXPECT_EQ(Bar().starsActive2[2]->IsActiveSelf(), stars == 3);
    }
}

TEST_F(Ending, TheCountdownStartsWithTheFirstPickAndContinueGivesHalfTheTime) {
    beforeScene = [] { Prefs::SetInt("prefKeyCurrentChestTaskProgress", 2); };
    StartLevel(4);
    // The display still shows the full 70 seconds after this wait, because no tile has been
    // picked.
    Wait(3);
    EXPECT_EQ(TextOf("TimeUI2"), "1:10");
    bot.Tap(Board().ItemList()[0]->Cell());

    // One second more than the level has. Half of the 70 then comes back as 0:35.
    Wait(71);
    EXPECT_EQ(TextOf("LosePopup/FailText"), "Time up!");
    EXPECT_EQ(TextOf("LosePopup/Title"), "LEVEL 4");
    auto& popup = *Find("LosePopup")->Get<UILosePopup>();
    EXPECT_FLOAT_EQ(popup.chestProgress->fillAmount, 2.f / Game().Tables().chestDataWrapper.ChestDataList[0].cNum);
    EXPECT_EQ(CountPlayed("BG_Fail"), 1);

    popup.OnLevelFailRewardedSuccess();
    ASSERT_TRUE(WaitUntil([] { return Game().IsInPlay(); }));
    EXPECT_EQ(TextOf("TimeUI2"), "0:35");
    EXPECT_TRUE(bot.ClearBoard());
}

TEST_F(Ending, LevelOneNeverCountsDown) {
    StartLevel(kPlainLevel);
    // One second would be gone long before the checks if the first level counted down.
    Countdown().SetTimeCounter(1);
    StartLevel(1);
    for (int step = 0; step < 6; ++step) bot.MatchPair();
    Wait(5);
    EXPECT_EQ(Countdown().TimeCounter(), 1);
    EXPECT_FALSE(Find("TimeUI2"));
}

TEST_F(Ending, ABombLosesTheLevelOnceAndNoTapCountsAfterIt) {
    Deal({"AABB"}, {.boom = 1}, {.bombR = 0, .bombC = 0, .bombTime = 0.9f});
    // The bomb does not tick before the first pick either.
    Wait(20);
    bot.Tap(Cell{2, 0});
    // The bomb goes off between 8.9 and 9.1 seconds, just before this time would run out. The
    // later wait passes that point too, so a second loss would play the sound again.
    Countdown().SetTimeCounter(9.3f);
    Wait(8.9);
    EXPECT_FALSE(Game().IsFinishGame());
    Wait(0.2);
    // Would complete the pair begun above if taps still counted.
    bot.Tap(Cell{3, 0});
    EXPECT_EQ(TileCount(), 4);
    Wait(3);
    EXPECT_EQ(TextOf("LosePopup/FailText"), "The bomb exploded");
    EXPECT_EQ(CountPlayed("BG_Fail"), 1);
    EXPECT_EQ(host.vibrations, 1);
}

TEST_F(Ending, HammersInTheAirCannotWinALostLevelButFinishItAfterContinue) {
    Deal({"AABB"}, {.props = {0, 0, 1}}, {.hammerR = 0, .hammerC = 0});
    Match({0, 0}, {1, 0});
    // Runs out while the hammers are on their way to the B pair.
    Countdown().SetTimeCounter(0.1f);
    Wait(5);
    EXPECT_TRUE(IsOpen("LosePopup"));
    // The level is not recorded as finished, even though its last pair was already targeted.
    // Continuing lets the hammers take that pair, and the win follows.
    EXPECT_EQ(Player().BestLevelFinishID(), kPlainLevel - 1);
    Find("LosePopup")->Get<UILosePopup>()->OnLevelFailRewardedSuccess();
    Wait(1);
    EXPECT_EQ(Player().BestLevelFinishID(), kPlainLevel);
}

TEST_F(Ending, TheLastTileLetsGoOfTheHammersAndAWaitingShuffleAtOnce) {
    Deal({"AABB"}, {.props = {0, 0, 1}}, {.hammerR = 0, .hammerC = 0});
    Match({0, 0}, {1, 0});
    Touch("ButtonShuffle");
    ASSERT_TRUE(Board().OnShuffleItem());
    // Stops at the step that removes the last tile, so the checks below allow no further time for
    // letting go.
    ASSERT_TRUE(WaitUntil([] { return TileCount() == 0; }));
    EXPECT_FALSE(Board().OnActiveHammerEffect());
    EXPECT_FALSE(Board().OnShuffleItem());
    EXPECT_FALSE(Board().OnSpawnRandomItem());
    EXPECT_TRUE(Board().EndTurn());
    EXPECT_EQ(Player().BestLevelFinishID(), kPlainLevel);
}

TEST_F(Ending, ClosingALevelEndsItsHammersStarsAndDelayedEndings) {
    // Starts another level in the middle of things and expects no object of the old one, then 5
    // seconds in which tiles, score and state stay as they are.
    const auto leaveAndExpectQuiet = [this] {
        StartLevel(20);
        const int tiles = TileCount();
        for (const char* leftover : {"ScoreStar", "FlyingHammer", "Line", "Blast"}) {
            EXPECT_FALSE(Find(leftover)) << leftover;
        }
        Wait(5);
        EXPECT_EQ(TileCount(), tiles);
        EXPECT_EQ(Board().Score(), 0);
        EXPECT_TRUE(Game().IsInPlay());
        EXPECT_FALSE(Find("PanelPopup"));
        EXPECT_FALSE(Player().GetLevelStar(20));
    };
    Deal({"AABBCC"}, {.props = {0, 0, 1}}, {.hammerR = 0, .hammerC = 0});
    Match({0, 0}, {1, 0});
    Wait(0.55);
    leaveAndExpectQuiet();

    // One moment right after the win and one further into its ending, when other delayed steps are
    // pending.
    for (const double sinceWin : {0.1, 1.2}) {
        Deal({"AA"});
        Match({0, 0}, {1, 0});
        Wait(sinceWin);
        leaveAndExpectQuiet();
    }

    Deal({"AA"}, {.boom = 1}, {.bombR = 0, .bombC = 0, .bombTime = 1});
    // The first pick sets off the bomb within two steps, so the level is left with its losing
    // popup still to come.
    bot.Tap(Cell{0, 0});
    Step(2);
    ASSERT_TRUE(Game().IsFinishGame());
    leaveAndExpectQuiet();
}

TEST_F(Ending, ADoubleClickOnRestartRestartsOnce) {
    StartLevel(4);
    Game().OpenPanelGameOverTime();
    ASSERT_TRUE(Tap("LosePopup/Restart"));
    const int starts = CountPlayed("BG_Music");
    // Both touches land after the restart has been accepted. Either could start a second change of
    // level or leave for the home screen.
    Touch("LosePopup/Restart");
    Touch("LosePopup/Home");
    Wait(2);
    EXPECT_EQ(CountPlayed("BG_Music"), starts + 1);
    EXPECT_EQ(Game().State(), Manager::GameState::InGame);
    EXPECT_TRUE(bot.ClearBoard());
}

}  // namespace
}  // namespace game
