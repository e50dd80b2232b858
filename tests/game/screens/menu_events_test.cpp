/*
 * Walks through the map, the challenge, the shop and the themes, and compares the analytics lines
 * this produces with a fixed story. The player's state is arranged first so that every button in
 * the walk can be used, and the journal's length is noted just before the walk so that earlier
 * lines can be cut off.
 */
#include <gmock/gmock.h>

#include "support/at_home.h"
#include "support/journals.h"

namespace support {
namespace {

using MenuEvents = AtHome;

TEST_F(MenuEvents, TellTheStoryOfAWalkThroughTheMenus) {
    PrepareReturningPlayer(20);
    LaunchThroughLoading();
    GoHome();
    Player().SetUserCoin(800);
    // With a total of one level, a single win completes the challenge. The chest is then marked as
    // taken, so the crazy offer appears at once on the map.
    Player().UpdateUserChallenge(1, 3, 1);
    Player().ReceivedChallengeRewards();
    const auto earlier = std::ssize(AnalyticsLines());

    for (const char* button : {"PanelMainMenu/Map", "Land2", "SelectLevelPopup/Close", "PanelMap/Back",
                               "PanelMainMenu/Challenge", "CrazyChallengePopup/Close", "PanelChallenge/Back",
                               "PanelMainMenu/Shop", "BoostersTab", "BoostersPage/Hint/Buy", "ThemesTab"}) {
        ASSERT_TRUE(Tap(button)) << button;
    }
    const Vec2 shelf = ScreenPointOf(*Find("ThemesPage/Themes"));
    // Scrolls the shelf to bring the wanted theme's button within reach; the opposite turn further
    // down goes back to the first theme.
    Wheel(shelf, -1);
    ASSERT_TRUE(Tap("ThemePreview/Buy"));
    Wheel(shelf, 1);
    ASSERT_TRUE(Tap("ThemePreview/Use"));

    const std::vector<std::string> expected{
        "campaign_map_screen",
        "level_select_popup_click",
        "challenge_map_screen",
        "show_crazy_challenge_popup",
        R"(admob_show_screen flow_seq="6" ad_placement="crazy_challenge_popup")",
        R"(admob_enter_scene flow_seq="7" ad_placement="crazy_challenge_popup")",
        R"(admob_cancel_watch flow_seq="9" ad_placement="crazy_challenge_popup")",
        "shop_screen",
        "buy_item_click item_id=3",
        "buy_theme_click theme_id=2",
        "use_theme_click theme_id=1",
    };
    std::vector<std::string> sent = AnalyticsLines();
    sent.erase(sent.begin(), sent.begin() + earlier);
    // The SDK's own events come in between.
    std::erase_if(sent, [&expected](const std::string& line) { return std::ranges::count(expected, line) == 0; });
    EXPECT_THAT(sent, testing::ElementsAreArray(expected));
}

}  // namespace
}  // namespace support
