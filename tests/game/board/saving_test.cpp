/*
 * Leaves levels in different states, launches the game again and checks what comes back. Pausing
 * an unfinished level writes it to the player's data, and the next launch rebuilds the board from
 * that record and uses it up. Tutorial, challenge and finished levels leave no record, and a
 * damaged record costs only the board, not the progress.
 */
#include "drawn_board.h"
#include "engine/storage/json_record.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/data/game_define.h"

namespace game {
namespace {

using Saving = DrawnBoard;

TEST_F(Saving, AnUnfinishedLevelComesBackAsItWasLeftEvenFromThePausePopup) {
    StartLevel(30);
    bot.pace = 3;
    for (int pair = 0; pair < 3; ++pair) bot.MatchPair();
    Wait(3);
    Tap("ButtonPause");
    const rules::Grid grid = Board().Map();
    const float time = Countdown().TimeCounter();
    Board().SaveCurrentLevelData();
    const std::string record = ToJson(Player().CurrentUserLevel());
    // The level must have a bomb ticking, or the comparison of the records would not cover its
    // time.
    ASSERT_GT(Player().CurrentUserLevel().bombTime, 0);
    // The record was taken only to compare with, so whatever comes back after the launch must have
    // been saved later than this.
    Board().ClearCurrentLevelData();
    Wait(2);

    LaunchGame();
    EXPECT_EQ(Board().Map(), grid);
    EXPECT_EQ(Countdown().TimeCounter(), time);
    EXPECT_FALSE(Player().CurrentUserLevel().hasData);
    // Resuming used up the record, so a new pause has to write it again, and equal text shows that
    // nothing was lost on the way.
    Pause();
    EXPECT_EQ(ToJson(Player().CurrentUserLevel()), record);
}

TEST_F(Saving, FinishedTutorialAndChallengeLevelsAreNeverSaved) {
    const auto savedOnPause = [this] {
        Pause();
        Resume();
        return Player().CurrentUserLevel().hasData;
    };
    StartLevel(2);
    bot.MatchPair();
    EXPECT_FALSE(savedOnPause());
    StartChallengeLevel(1);
    EXPECT_FALSE(savedOnPause());

    StartLevel(4);
    EXPECT_TRUE(savedOnPause());
    // This ends the level, and the record that the pause above has just made must go with it.
    Game().OpenPanelGameOverTime();
    EXPECT_FALSE(savedOnPause());

    LaunchGame();
    StartLevel(4);
    bot.ClearBoard();
    LaunchGame();
    EXPECT_EQ(LevelLabel(), "LEVEL 5");
}

TEST_F(Saving, AClockResumedWithLittleTimeLeftShowsItInTheWarningColour) {
    StartLevel(30);
    bot.MatchPair();
    const auto colors = Bar().TextTimeColors;
    // The warning starts somewhere between 9.99 and 10.5. The clock shows whole seconds with the
    // fraction cut off, so 9.99 reads as 0:09.
    Countdown().SetTimeCounter(10.5f);
    EXPECT_EQ(Bar().TextTime2->color, colors[0]);
    Countdown().SetTimeCounter(9.99f);
    EXPECT_EQ(Bar().TextTime2->color, colors[1]);
    Pause();

    LaunchGame();
    EXPECT_EQ(TextOf("TimeUI2"), "0:09");
    EXPECT_EQ(Bar().TextTime2->color, colors[1]) << "before the first pick sets the clock going";
}

TEST_F(Saving, HomeKeepsTheBoardAndRestartStartsAfresh) {
    StartLevel(4);
    const int tiles = TileCount();
    bot.MatchPair();
    Tap("ButtonPause");
    Tap("PausePopup/Home");
    Wait(1.2);
    EXPECT_EQ(Game().State(), Manager::GameState::Home);
    EXPECT_EQ(TileCount(), 0);
    LaunchGame();
    EXPECT_EQ(TileCount(), tiles - 2);

    Tap("ButtonPause");
    Tap("PausePopup/Restart");
    // Pausing before the new board is ready must not save the old one, or the restart would bring
    // it back.
    Pause();
    Resume();
    Wait(1);
    EXPECT_EQ(TileCount(), tiles);
    EXPECT_EQ(TextOf("TimeUI2"), "1:10");
}

TEST_F(Saving, ALevelPastTheTableComesBackWhicheverBoardItBorrowed) {
    StartLevel(4);
    // The table has no record for this number, so the level borrows another's board, and the
    // resumed one must find the same.
    StartLevel(GameDefine::LAST_LEVEL_ID);
    bot.MatchPair();
    const rules::Grid grid = Board().Map();
    LaunchGame();
    EXPECT_EQ(Board().Map().Values(), grid.Values());
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(Saving, ABoardThatCannotBePlayedIsDroppedAlone) {
    using Damage = void (*)(CurrentLevelData&);
    // Each entry spoils one thing in an otherwise good record, so a drop can be laid to that
    // alone. The largest value is the one overwritten because it is sure to belong to a tile.
    const Damage damages[] = {
        [](CurrentLevelData& level) { level.datas.pop_back(); },
        [](CurrentLevelData& level) { *std::ranges::max_element(level.datas) = 99; },
        [](CurrentLevelData& level) { *std::ranges::max_element(level.datas) = -1; },
        [](CurrentLevelData& level) { std::ranges::fill(level.datas, -1); },
        [](CurrentLevelData& level) { level.spriteSaveList[0].sID = 500; },
        [](CurrentLevelData& level) { level.levelID = -7; },
        [](CurrentLevelData& level) { level.levelID = 1'000'000; },
    };
    StartLevel(kPlainLevel);
    const int tiles = TileCount();
    for (int dropped = 0; const Damage damage : damages) {
        bot.MatchPair();
        Board().SaveCurrentLevelData();
        CurrentLevelData level = Player().CurrentUserLevel();
        damage(level);
        // Written at the last moment, since the running level saves itself on the way to the next
        // launch and would replace an earlier write. The hook refers to `level`, so it must run
        // within this round.
        beforeScene = [&level] { Prefs::SetString("PrefKeyCurrentLevelData", ToJson(level)); };
        LaunchGame();
        // The log is kept across launches, so the count grows by one a round.
        EXPECT_EQ(CountLogged("is dropped"), ++dropped);
        EXPECT_EQ(LevelLabel(), "LEVEL 26");
        EXPECT_EQ(TileCount(), tiles);
    }
}

}  // namespace
}  // namespace game
