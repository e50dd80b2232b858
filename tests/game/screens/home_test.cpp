/*
 * Checks the home screen and the popups reached from it: labels, the choice of level, locked and
 * spent buttons, the space kept for the banner, and the settings. Most tests arrive with a given
 * number of finished levels and act through taps. They change player data or the calendar directly
 * where playing would only be a detour, and some then leave the screen and return so that it takes
 * up the change.
 */
#include "engine/ui/widgets.h"
#include "game/flow/game_ads.h"
#include "game/screens/controller_ui_main_menu.h"
#include "support/ads.h"
#include "support/at_home.h"

namespace support {
namespace {

using game::PlayerData;
using Home = AtHome;

TEST_F(Home, ShowsTheNextLevelItsLandAndTheCoins) {
    ArriveHome(20);
    EXPECT_EQ(TextOf("PanelMainMenu/Play"), "Level 21");
    EXPECT_EQ(TextOf("LandName"), "Whisper Woods");
    EXPECT_EQ(Find("Land/Picture")->Get<Image>()->sprite.Name(), "Graphics/Map/3_2");
    Player().SetUserCoin(1250);
    EXPECT_EQ(TextOf("PanelMainMenu/Coins"), "1250");

    // 3661.5 seconds are one hour, one minute and one second; the half second is dropped.
    game::ControllerUIMainMenu::Instance()->UpdateChallengeTime(3661.5);
    EXPECT_EQ(TextOf("PanelMainMenu/Challenge"), "01:01:01");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Home, PlayPrefersTheUnfinishedLevelToTheNextOne) {
    ArriveHome(30);
    Game().StartLevel(18);
    // One matched pair is enough to leave level 18 unfinished. The label goes on naming level 31,
    // while the tap resumes level 18.
    ASSERT_TRUE(bot.MatchPair());
    GoHome();
    EXPECT_EQ(TextOf("PanelMainMenu/Play"), "Level 31");
    ASSERT_TRUE(Tap("PanelMainMenu/Play"));
    EXPECT_EQ(LevelLabel(), "LEVEL 18");

    // Finishing level 18 removes the unfinished game, so the same button now leads to level 31.
    WinAndLeave(WinExit::Home);
    ASSERT_TRUE(Tap("PanelMainMenu/Play"));
    EXPECT_EQ(LevelLabel(), "LEVEL 31");
}

TEST_F(Home, TheLockedChallengeDoesNotAnswer) {
    ArriveHome(15);
    EXPECT_EQ(TextOf("PanelMainMenu/Challenge"), "Locked");
    const int clicks = CountPlayed("Eff_Button");
    Tap(*Find("PanelMainMenu/Challenge"));
    // Called directly as well, so the handler itself has to refuse and not just the button. The
    // click count shows that neither attempt made a sound.
    game::ControllerUIMainMenu::Instance()->ButtonChallengeMapClickHandler();
    EXPECT_EQ(Game().State(), GameState::Home);
    EXPECT_EQ(CountPlayed("Eff_Button"), clicks);
}

TEST_F(Home, TheWheelRestsOnceTheDaysSpinsAreSpent) {
    // Leaves for the map and returns, so the wheel's button is set up again from the current
    // number of spins.
    const auto comeBack = [this] { EXPECT_TRUE(Tap("PanelMainMenu/Map") && Tap("PanelMap/Back")); };
    ArriveHome(20);
    Player().SetSpinToday(2);
    comeBack();
    Wait(0.5);
    EXPECT_FALSE(CanTap("PanelMainMenu/Spin"));
    EXPECT_EQ(Find("Spin/Icon")->Rotation(), 0);
    EXPECT_NE(Find("Spin/Icon")->Get<Image>()->tint, kWhite);

    // A day later the two spins no longer count, and the icon turns in full colour again.
    MoveCalendar(24);
    comeBack();
    Wait(0.5);
    EXPECT_TRUE(CanTap("PanelMainMenu/Spin"));
    EXPECT_NE(Find("Spin/Icon")->Rotation(), 0);
    EXPECT_EQ(Find("Spin/Icon")->Get<Image>()->tint, kWhite);
}

TEST_F(Home, NoButtonOfTheHomeScreenOrTheShopLiesUnderTheBanner) {
    const auto expectClear = [this](std::string_view page) {
        // Gives the layout frames to settle after a resize or a newly opened page before positions
        // are read.
        Step(2);
        ASSERT_GT(game::ads::BannerHeight(), 0);
        // World y grows upwards, so the lower edge of each button must lie at or above the top of
        // the banner.
        for (const Button* button : Find(page)->GetAllInChildren<Button>()) {
            EXPECT_GE(button->Object().WorldRect().min.y, game::ads::BannerHeight()) << button->Object().Path();
        }
    };
    PrepareReturningPlayer(20);
    LaunchThroughLoading();
    GoHome();
    ASSERT_TRUE(AwaitBanner(*this));
    // With the height fixed at 960, the widths run from a tall narrow screen to a landscape one.
    for (const int width : {443, 540, 668, 720, 1500}) {
        SCOPED_TRACE(width);
        Resize(width, 960);
        expectClear("PanelMainMenu");
        ASSERT_TRUE(Tap("PanelMainMenu/Shop"));
        expectClear("ShopPopup");
        ASSERT_TRUE(Tap("ShopPopup/Back"));
    }
}

TEST_F(Home, TheSettingsKeepTheirSwitchesAndQuit) {
    ArriveHome(20);
    // The sound switch is left alone, so after the relaunch it shows that each setting is stored
    // separately.
    ASSERT_TRUE(Tap("Settings") && Tap("SettingsPopup/MusicToggle") && Tap("SettingsPopup/VibrationToggle"));
    Relaunch();
    Step();
    GoHome();
    ASSERT_TRUE(Tap("Settings"));
    EXPECT_TRUE(Find("SettingsPopup/MusicToggle/Off"));
    EXPECT_TRUE(Find("SettingsPopup/SoundToggle/On"));
    EXPECT_TRUE(Find("SettingsPopup/VibrationToggle/Off"));

    ASSERT_TRUE(Tap("SettingsPopup/Quit"));
    EXPECT_TRUE(WantsToQuit());
}

TEST_F(Home, ThePolicyAndTheRatingLeadBackToTheSettings) {
    ArriveHome(20);
    ASSERT_TRUE(Tap("Settings") && Tap("SettingsPopup/Policy") && AwaitPopup(*this, PopupKind::Policy));
    Wait(1);
    // The same object is read again after the popup was closed and reopened, where an offset of 0
    // shows that the text starts from the top again.
    const SceneObject& text = *Find("PolicyPopup/Content");
    Wheel(ScreenPointOf(*Find("PolicyPopup/Scroll")), -3);
    Wait(1);
    EXPECT_GT(text.AnchoredPosition().y, 0);
    ASSERT_TRUE(Tap("PolicyPopup/Close") && Tap("SettingsPopup/Policy") && AwaitPopup(*this, PopupKind::Policy));
    EXPECT_EQ(text.AnchoredPosition().y, 0);

    ASSERT_TRUE(Tap("PolicyPopup/Close") && Tap("SettingsPopup/Rate") && Tap("RatePopup/Close"));
    // Closing the rating returned to the settings, but giving one closes them too and leaves the
    // player on the home screen.
    ASSERT_TRUE(Tap("SettingsPopup/Rate") && Tap("RatePopup/Rate"));
    EXPECT_TRUE(Reaches(GameState::Home));
    EXPECT_FALSE(IsOpen(PopupKind::HomeSettings));
    EXPECT_EQ(PlayerData::GetValueRate(), 1);
}

}  // namespace
}  // namespace support
