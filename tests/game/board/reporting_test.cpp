/*
 * Plays a tutorial level and then a whole ordinary one, and compares the lines that reach the
 * analytics and attribution journals. The journals keep growing, so lines are picked out by the
 * text they contain.
 */
#include "drawn_board.h"
#include "support/journals.h"

namespace game {
namespace {

using support::AnalyticsLines;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Reporting = DrawnBoard;

TEST_F(Reporting, ALevelReportsItsStartItsPaidBoostersAndItsWin) {
    ComeBackAfterLevel(1);
    LaunchThroughLoading();
    ASSERT_TRUE(WaitForThreads([] { return !AnalyticsLines("app_loading").empty(); }));
    bot.MatchPair();
    EXPECT_THAT(AnalyticsLines("game_scene_use_booster"), IsEmpty()) << "the tutorial's hint is not reported";

    StartLevel(4);
    Tap("ButtonShuffle");
    ASSERT_TRUE(bot.ClearBoard());
    Step();
    EXPECT_EQ(AnalyticsLines(R"(level_start level="4")").size(), 1u);
    // One shuffle writes two lines, a general one with the level's name and one for the kind of
    // booster.
    EXPECT_THAT(AnalyticsLines("game_scene_use_booster"),
                ElementsAre(R"(game_scene_use_booster level_name="level_004")", "game_scene_use_booster_shuffle"));
    // The count of 1 is the shuffle alone.
    EXPECT_THAT(AnalyticsLines("level_end"), ElementsAre(HasSubstr(R"(level="4" use_booster_count=1)")));
    EXPECT_THAT(support::AttributionLines("level_4"), ElementsAre(R"(level_4 level_value="4")"));
}

}  // namespace
}  // namespace game
