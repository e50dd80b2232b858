/*
 * Checks what the game reports to its two tracking backends, analytics and attribution, by reading
 * the lines that each journal recorded. Some tests play real levels and compare the whole
 * sequence, others call the event functions directly and look at the lines they add. Lines from
 * the ad and consent services are filtered out wherever order or count matters.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/tracking/event_tracking.h"
#include "support/journals.h"
#include "support/playing.h"
#include "support/win_chain.h"

namespace support {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

/// The ads and consent services answer from threads of their own, so their lines have no fixed place.
std::vector<std::string> WithoutAdNetwork(std::vector<std::string> lines) {
    for (const char* prefix : {"admob_sdk_", "admob_ad_", "paid_ad_", "gdpr_status", "property vr_ltv_iaa", "call "}) {
        // Matches by prefix and keeps the order of the remaining lines. The list is the function's
        // own copy, so the journal is not changed.
        std::erase_if(lines, [prefix](const std::string& line) { return line.starts_with(prefix); });
    }
    return lines;
}

using Tracking = Playing;

TEST_F(Tracking, AFirstLaunchAndAFirstWinTellTheWholeStory) {
    LaunchThroughLoading();
    Wait(3);
    ASSERT_TRUE(bot.ClearBoard());
    WalkWinChain(*this);

    // The match is exact in order and number, so an extra or repeated event fails it too. The
    // element type is spelled out because the list mixes plain strings with matchers, and
    // MatchesRegex has to fit the whole line.
    EXPECT_THAT(WithoutAdNetwork(AnalyticsLines()),
                testing::ElementsAreArray<testing::Matcher<std::string>>({
                    "app_loading",
                    "my_first_open",
                    R"(property system_memory="4")",
                    R"(property device_segment="mid_range_low")",
                    "app_loading",
                    MatchesRegex(R"(property fb_instance_id="[0-9a-f]{32}")"),
                    R"(property level="1")",
                    R"(level_start level="1")",
                    "start_level_001",
                    R"(af_conversion_data af_status="Organic")",
                    StartsWith("userId "),
                    MatchesRegex(R"(level_end level="1" use_booster_count=0 play_time=[0-9]+ success="true")"),
                    R"(level_up level=1 character="user")",
                    "game_scene_win_star_number star_number=3",
                    R"(game_scene_win level_name="level_001")",
                }));
    EXPECT_THAT(WithoutAdNetwork(AttributionLines()), ElementsAre(StartsWith("userId "), "LaunchApp"));
    // Lines that begin with "call " are removed by the filter above, so the consent call is looked
    // up separately, and the last one counts.
    EXPECT_EQ(AttributionLines("call consent").back(), R"(call consent gdpr_applies="false")");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Tracking, EachBackendHasItsOwnStartMilestones) {
    ComeBackAfterLevel(2);
    LaunchThroughLoading();
    StartLevel(4);
    StartLevel(8);
    // Level 4 is a milestone for both backends, level 8 for analytics alone.
    EXPECT_THAT(AnalyticsLines("start_level_"), ElementsAre("start_level_004", "start_level_008"));
    EXPECT_THAT(AttributionLines("start_level_"), ElementsAre("start_level_004"));
}

TEST_F(Tracking, ALevelsEndReportsWholeSecondsAndResetsTheCounters) {
    LaunchThroughLoading();
    Player().SetUseBoosterCount(2);
    // 59.9 seconds must be reported as 59: the fraction is cut off, not rounded. Both the board's
    // timer and the player's stored time are set, so the two agree.
    Board().SetPlayTimer(59.9f);
    Player().SetPlayTime(59.9);
    EventTracking::LogEventGameLose(7, 2, "time_up");
    EXPECT_EQ(AnalyticsLines().back(),
              R"(level_end level="7" use_booster_count=2 lose_cause="time_up" play_time=59 success="false")");
    // Sending the event also clears the counters, so the next level does not inherit boosters or
    // time from this one.
    EXPECT_EQ(Player().UseBoosterCount(), 0);
    EXPECT_EQ(Board().PlayTimer(), 0);
}

TEST_F(Tracking, TheReadyMadeEventsCarryTheirParameters) {
    LaunchThroughLoading();
    // The launch has already written lines, so their number marks where the new ones begin. It is
    // counted on the filtered list, as is the slice below; otherwise an ad line arriving in
    // between would shift the start.
    const auto earlier = std::ssize(WithoutAdNetwork(AnalyticsLines()));
    EventTracking::LogEventUseBooster(3, "hint");
    EventTracking::LogEventClickIconShortcut("shop");
    // The action comes first and the place it was opened from second, while the recorded line has
    // them the other way round.
    EventTracking::LogEventShowRate("later", "win");
    EventTracking::LogEventTutorialStart("paths");
    EventTracking::LogEventTutorialFinish("paths");
    EventTracking::LogEventShowShop("open");
    EventTracking::LogEventEarnCoin("chest", 50);
    EventTracking::LogEventSpendCoin("hint", 300, "booster");
    // This call writes two lines, the event and the last_screen property, so nine calls give ten
    // lines.
    EventTracking::SetScreenView("home");
    const std::vector<std::string> lines = WithoutAdNetwork(AnalyticsLines());
    EXPECT_THAT(std::vector(lines.begin() + earlier, lines.end()),
                ElementsAre(R"(use_booster level="3" name="hint")", R"(click_icon_shortcut shortcut="shop")",
                            R"(show_rate open_by="win" action="later")", R"(tutorial_begin placement="paths")",
                            R"(tutorial_complete placement="paths")", R"(show_shop action="open")",
                            R"(earn_virtual_currency virtual_currency_name="coin" value=50 placement="reward_shop")",
                            R"(spend_virtual_currency virtual_currency_name="coin" value=300 placement="shop" )"
                            R"(item_id="hint" item_type="booster")",
                            R"(screen_view screen_name="home" screen_class="home")", R"(property last_screen="home")"));

    // This one goes to the attribution journal, so it is looked for there.
    EventTracking::LogEventAppflyerShowInter("GameWin");
    EXPECT_THAT(AttributionLines("show_"), ElementsAre(R"(show_interstitial placement="GameWin")"));
}

}  // namespace
}  // namespace support
