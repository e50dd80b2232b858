/*
 * Checks which analytics lines the rewarded-ad offers send, and in what order, when the player
 * first accepts and then declines. Each test seeds what makes the offer due, calls Arrive, presses
 * buttons and compares Sent with the four lines of a Funnel. Seeding has to come before Arrive,
 * which launches the game and notes how many lines exist by then.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/flow/controller_time.h"
#include "support/ads.h"
#include "support/journals.h"
#include "support/rewarding.h"

namespace game {
namespace {

using testing::ElementsAre;

/// With no ad to show, an offer stays open when it is accepted, and can then be declined too.
class OfferEvents : public support::Rewarding {
protected:
    void Arrive() {
        settings.emplace_back(support::kNoAds);
        PrepareReturningPlayer(19);
        LaunchThroughLoading();
        // Taken after the launch, so the lines sent while starting up are left out of Sent.
        earlier_ = std::ssize(support::AnalyticsLines());
    }

    // A failed tap ends the helper, leaving the remaining buttons unpressed, but the calling test
    // goes on to its own checks.
    void Press(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) ASSERT_TRUE(Tap(button)) << button;
    }

    /// What the screens have sent since the arrival.
    [[nodiscard]] std::vector<std::string> Sent() const {
        std::vector<std::string> lines = support::AnalyticsLines();
        lines.erase(lines.begin(), lines.begin() + earlier_);
        // Keeps the lines that name an ad placement and those with the three families of screen
        // events; others could otherwise break the exact order compared below.
        std::erase_if(lines, [](const std::string& line) {
            return line.find("ad_placement=\"") == std::string::npos && !line.starts_with("game_scene_") &&
                   !line.starts_with("receive_") && !line.starts_with("lucky_");
        });
        return lines;
    }

    // Builds the expected line for each step, numbered 6 to 9. For the wheel, entering reads:
    // admob_enter_scene flow_seq="7" ad_placement="lucky_draw_popup".
    struct Funnel {
        explicit Funnel(std::string_view placement)
            : shown(Line("show_screen", 6, placement)),
              entered(Line("enter_scene", 7, placement)),
              accepted(Line("proceed_to_watch", 8, placement)),
              declined(Line("cancel_watch", 9, placement)) {}
        static std::string Line(std::string_view step, int sequence, std::string_view placement) {
            return fmt::format(R"(admob_{} flow_seq="{}" ad_placement="{}")", step, sequence, placement);
        }
        std::string shown, entered, accepted, declined;
    };

private:
    std::ptrdiff_t earlier_ = 0;
};

TEST_F(OfferEvents, TheLastBoosterAndItsOffer) {
    // One shuffle is left, so the first press spends it and the second brings up the offer. Both
    // presses send the two booster lines.
    Remember({{"PrefKeyUserShuffleCount", 1}});
    Arrive();
    Press({"ButtonShuffle", "ButtonShuffle", "BoosterOfferPopup/Watch", "BoosterOfferPopup/Close"});
    const Funnel funnel("booster_rewarded");
    const std::string used = R"(game_scene_use_booster level_name="level_020")";
    EXPECT_THAT(Sent(), ElementsAre(funnel.shown, used, "game_scene_use_booster_shuffle", funnel.entered, used,
                                    "game_scene_use_booster_shuffle", funnel.accepted,
                                    R"(game_scene_rewarded_show_video level_name="level_020")", funnel.declined));
}

TEST_F(OfferEvents, ALostLevel) {
    Arrive();
    ASSERT_TRUE(bot.MatchPair());
    // Setting the counter to zero loses the level at once, without waiting for the time to run
    // out.
    ControllerTime::Instance()->SetTimeCounter(0);
    Press({"LosePopup/Continue", "LosePopup/Home"});
    const Funnel funnel("level_failed_popup");
    EXPECT_THAT(Sent(),
                ElementsAre(R"(game_scene_lose level_name="level_020")", funnel.shown, funnel.entered, funnel.accepted,
                            R"(game_scene_level_failed_show_video level_name="level_020")", funnel.declined));
}

TEST_F(OfferEvents, ATasksReward) {
    // One short of the goal, so clearing the board completes the task.
    Remember({{"prefKeyCurrentType1TaskProgress", 99}});
    Arrive();
    ASSERT_TRUE(bot.ClearBoard());
    // The double button finds no ad and leaves the popup open, which is why the plain claim can
    // still be pressed.
    Press({"TaskRewardPopup/ClaimDouble", "TaskRewardPopup/Claim"});
    const Funnel funnel("receive_chest_reward_popup");
    EXPECT_THAT(Sent(), ElementsAre(funnel.shown, funnel.entered, "receive_reward_x2_click", funnel.accepted,
                                    "receive_reward_x1_click", funnel.declined));
}

TEST_F(OfferEvents, TheWheel) {
    Arrive();
    GoHome();
    Press({"PanelMainMenu/Spin", "LuckyDrawPopup/FreeSpin", "WheelRewardPopup/Claim", "LuckyDrawPopup/AdSpin",
           "LuckyDrawPopup/Close"});
    const Funnel funnel("lucky_draw_popup");
    // The shown line is not expected here: the wheel's sequence starts with entering.
    EXPECT_THAT(Sent(), ElementsAre(funnel.entered, "lucky_draw_screen", "lucky_draw_spin_click",
                                    "receive_reward_spin_click", funnel.accepted, funnel.declined));
}

}  // namespace
}  // namespace game
