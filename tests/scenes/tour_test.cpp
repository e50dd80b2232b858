// Visits every screen and popup on every shape of screen, and checks the buttons at each stop. With
// TWINPATH_SCREENSHOTS naming a folder it also saves a picture of each: that is `./check --pictures`.

#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/host/device.h"
#include "engine/ui/widgets.h"
#include "game/board/item.h"
#include "game/flow/controller_time.h"
#include "game/progress/challenge_manager.h"
#include "support/ads.h"
#include "support/rewarding.h"

namespace support {
namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};

class Tour : public Rewarding, public testing::WithParamInterface<Shape> {
protected:
    // The screen has its shape before a test launches anything. The patch that keeps interstitials
    // away goes into settings, so a test that assigns settings afresh loses it.
    void SetUp() override {
        Resize(GetParam().width, GetParam().height);
        settings.push_back(kNoInterstitials);
    }
    void TearDown() override {
        EXPECT_THAT(Errors(), testing::IsEmpty());
        Rewarding::TearDown();
    }

    /// Lets things move for a moment, then looks.
    void Stop(std::string_view name, double settle = 1.5) {
        SCOPED_TRACE(name);
        Wait(settle);
        for (const Button* button : Scene::FindAll<Button>()) {
            // A button that cannot be tapped at this moment is not measured.
            if (CanTap(button->Object())) CheckButton(button->Object());
        }
        if (const char* folder = std::getenv("TWINPATH_SCREENSHOTS")) {
            EXPECT_TRUE(Screenshot(fmt::format("{}/{}-{}.png", folder, name, GetParam().name)));
        }
    }

    /// Waits for a popup, looks at it, and leaves it by a button.
    void Visit(PopupKind kind, std::string_view name, std::string_view button) {
        // A failed ASSERT returns from this function alone, so the calling test carries on with
        // its next step.
        ASSERT_TRUE(AwaitPopup(*this, kind)) << name;
        Stop(name, 2.5);
        ASSERT_TRUE(Tap(button)) << button;
    }

    void OpenFromHome(std::string_view button, std::string_view name) {
        ASSERT_TRUE(Tap(fmt::format("PanelMainMenu/{}", button)));
        Stop(name);
    }

private:
    static void CheckButton(const SceneObject& button) {
        constexpr float kSmallestSide = 110;
        EXPECT_GE(std::min(button.Size().x, button.Size().y), kSmallestSide) << button.Path();
        // A button under a mask may be scrolled partly out of view, so only its size is checked.
        if (button.GetInParents<Mask>()) return;
        const Rect rect = button.WorldRect();
        // One unit of slack on each side forgives rounding at the screen's edge.
        const Rect screen{Vec2(-1), Screen::Size() + 1.f};
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << button.Path();
    }
};

TEST_P(Tour, TheFirstLevels) {
    Launch();
    Stop("loading", 1.2);
    Stop("tutorial-1", 2);
    for (const int level : {2, 3, 5, 7, 9, 12}) {
        StartLevel(level);
        Stop(fmt::format("tutorial-{}", level), 2);
        ASSERT_TRUE(bot.MatchPair());
    }
}

TEST_P(Tour, ALevelAndItsInterruptions) {
    PrepareReturningPlayer(29);
    // With no image changes left, ButtonChangeImages brings the booster offer instead of changing
    // the board.
    Remember({{"PrefKeyUserChangeImgCount", 0}, {"prefKeyUserCoin", 250}});
    LaunchThroughLoading();
    for (int pair = 0; pair < 6; ++pair) ASSERT_TRUE(bot.MatchPair() && WaitUntil([] { return Board().EndTurn(); }));
    Wait(3);
    ASSERT_TRUE(bot.MatchPair());
    // Looks a quarter of a second after the match, before the board has had time to settle.
    Stop("level", 0.25);
    ASSERT_TRUE(bot.WaitForTurn() && Tap("ButtonHint"));
    Stop("hint");

    // The rewarded ad has to be loaded first, or the offer's Watch button would have nothing to
    // show.
    ASSERT_TRUE(AwaitRewardedAd(*this) && Tap("ButtonChangeImages"));
    Visit(PopupKind::WatchAdsInGame, "booster-offer", "BoosterOfferPopup/Watch");
    Stop("rewarded-ad");
    ASSERT_TRUE(WatchAd(*this) && bot.WaitForTurn() && Tap("ButtonPause"));
    Visit(PopupKind::Stop, "pause", "PausePopup/Continue");

    ASSERT_TRUE(bot.WaitForTurn());
    // Cuts the remaining time to 1 so that the lose popup comes without waiting for the whole
    // level to run out.
    game::ControllerTime::Instance()->SetTimeCounter(1);
    Visit(PopupKind::Lose, "lose", "LosePopup/Restart");
    Wait(1);
    StartLevel(28);
    ASSERT_TRUE(bot.WaitForTurn());
    bot.Tap(Board().ItemList().back()->Cell());
    Stop("bomb", 30);
    StartLevel(3907);
    Stop("last-level");
}

TEST_P(Tour, EverythingAfterAWin) {
    settings.push_back(R"({"remoteConfig": {"overrides": {"game_play_level_pass_to_rate": 0}}})");
    ComeBackAfterLevel(14);
    // Stored progress stands close enough to both goals for the one win below to bring the task
    // reward and the chest reward.
    Remember({{"prefKeyCurrentType2TaskProgress", 1}, {"prefKeyCurrentChestTaskProgress", 1000}});
    LaunchThroughLoading();
    ASSERT_TRUE(bot.ClearBoard());
    // The visits follow the order in which a win brings its popups; each button pressed makes way
    // for the next.
    Visit(PopupKind::NewThemes, "new-theme", "NewThemePopup/Use");
    ASSERT_TRUE(AwaitPopup(*this, PopupKind::NotifyInGame));
    // This notice is not left by a button: the next popup is simply awaited.
    Stop("task", 1.8);
    Visit(PopupKind::ReceiveRew, "task-reward", "TaskRewardPopup/Claim");
    Visit(PopupKind::Rate, "rate", "RatePopup/Rate");
    Visit(PopupKind::ReceiveChestRew, "chest-reward", "ChestRewardPopup/Claim");
    Stop("win", 3);

    ASSERT_TRUE(LeaveWinPopup(*this) && bot.ClearBoard());
    ASSERT_TRUE(WaitUntil([this] {
        // A task reward may come first and would stand in the way, so the condition claims it
        // while it waits.
        if (CanTap("TaskRewardPopup/Claim")) Tap("TaskRewardPopup/Claim");
        return IsOpen(PopupKind::UnlockChallenge);
    }));
    Stop("challenge-unlocked");
}

TEST_P(Tour, HomeAndWhatOpensFromIt) {
    ComeBackAfterLevel(26);
    Remember({{"prefKeyUserCoin", 1250}});
    LaunchThroughLoading();
    ASSERT_TRUE(bot.WaitForTurn() && Tap("ButtonPause") && Tap("PausePopup/Home"));
    // Nothing is tapped to open the gift: it comes up by itself on reaching home.
    Visit(PopupKind::DailyGift, "daily-gift", "DailyGiftPopup/Open");
    Visit(PopupKind::ReceiveDailyGiftRew, "gift-reward", "GiftRewardPopup/Claim");
    Stop("home", 3);

    OpenFromHome("Spin", "wheel");
    ASSERT_TRUE(Tap("LuckyDrawPopup/FreeSpin"));
    Visit(PopupKind::ReceiveLuckyWheelRew, "wheel-reward", "WheelRewardPopup/Claim");
    ASSERT_TRUE(Tap("LuckyDrawPopup/Close"));

    OpenFromHome("Shop", "shop-themes");
    ASSERT_TRUE(Tap("BoostersTab"));
    // The shop is already open, so the wait has nothing to wait for and this visit pictures its
    // second tab.
    Visit(PopupKind::Shop, "shop-boosters", "ShopPopup/Back");

    OpenFromHome("Settings", "settings");
    ASSERT_TRUE(Tap("SettingsPopup/Policy"));
    Visit(PopupKind::Policy, "policy", "PolicyPopup/Close");
    ASSERT_TRUE(Tap("SettingsPopup/Close"));

    OpenFromHome("Map", "map");
    ASSERT_TRUE(Tap("Land3"));
    Stop("level-select");
}

TEST_P(Tour, TheChallenge) {
    PrepareReturningPlayer(26);
    LaunchThroughLoading();
    GoHome();
    const game::ChallengeData& challenge =
        *game::ChallengeManager::Instance()->GetChallengeData(Player().GetCurrentChallengeID());
    const std::vector<int> levels = game::ChallengeManager::GetChallengeLevelIDS(challenge);
    // Records 3 for the first level and 2 for the second, and leaves the third without a result.
    for (const int index : {0, 1}) Player().UpdateUserChallenge(levels[index], 3 - index, challenge.lvNum);
    OpenFromHome("Challenge", "challenge-map");
    for (const int index : {0, 1, 2}) {
        StartChallengeLevel(levels[index]);
        Stop(fmt::format("challenge-level-{}", index + 1));
    }

    // With a result for every level the challenge is complete, and opening it leads to the chest
    // reward and then to the crazy offer.
    for (const int level : levels) Player().UpdateUserChallenge(level, 2, challenge.lvNum);
    GoHome();
    ASSERT_TRUE(AwaitRewardedAd(*this) && Tap("PanelMainMenu/Challenge") && Tap("ChestRewardPopup/Claim"));
    Visit(PopupKind::CrazyChallenge, "crazy-offer", "CrazyChallengePopup/Watch");
    ASSERT_TRUE(WatchAd(*this));
    Stop("crazy-map");
    ASSERT_TRUE(Tap("PanelChallenge/Level1"));
    Stop("crazy-level");
}

TEST_P(Tour, WhatTheSdkPutsOverTheGame) {
    // Assigning drops the patch that holds interstitials back, as this test needs one.
    settings = {R"({"consent": {"required": true}})"};
    PrepareReturningPlayer(26);
    LaunchThroughLoading();
    Stop("consent");
    ASSERT_TRUE(Tap("ConsentForm/Accept") && AwaitInterstitial(*this));
    // Lets the gap before an interstitial pass, which starts again with the consent answer.
    Wait(130);
    ASSERT_TRUE(Tap("ButtonPause") && Tap("PausePopup/Restart"));
    // The curtain comes before the ad: the first stop catches it at 0.8 seconds, the second finds
    // the ad itself.
    Stop("ad-curtain", 0.8);
    Stop("interstitial", 3);
    ASSERT_TRUE(CloseAd(*this));

    settings = {R"({"device": {"network": "none"}})"};
    LaunchThroughLoading();
    ASSERT_TRUE(WaitUntil([] { return CanTap("NoInternet/Continue"); }, 60));
    Stop("no-internet");

    // canClose gives the notice the Close button that the wait looks for.
    settings = {R"({"remoteConfig": {"overrides": {"force_update":
                    {"set": true, "interval": 1, "version": "99.0", "canClose": true}}}})"};
    LaunchThroughLoading();
    ASSERT_TRUE(WaitForThreads([] { return CanTap("ForceUpdate/Close"); }));
    Stop("update");
}

// GoogleTest allows only letters, digits and underscores in these names, hence 9x19_5 without a
// dot.
INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Values(Shape{"9x16", 540, 960}, Shape{"9x19_5", 540, 1170}, Shape{"3x4", 720, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace support
