/*
 * Plays the SDK's test scene as a user would: a test opens a page by its tab, presses buttons
 * there, and judges by the texts on screen, the log, the analytics lines and the stored
 * preferences. Open launches the scene and Press scrolls to a button before tapping it, so most
 * tests are a chain of these two. Some call the SDK directly in between, where a state has no
 * button or has to be read back.
 */
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/fields.h"
#include "engine/ui/gui.h"
#include "engine/ui/scroll_view.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/log/testing_settings.h"
#include "sdk/tools/panels/built_in_button_test_sdk.h"
#include "sdk/tools/panels/test_scripts.h"
#include "support/ads.h"
#include "support/journals.h"
#include "support/kernel_test.h"

namespace support {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SdkTestScene : public KernelTest {
protected:
    // This is what launches the app, so settings and remote values that a test needs from the
    // start must be put in place before it.
    void Open(const std::string& page) {
        Launch("SceneSdkTest");
        ASSERT_TRUE(WaitForThreads([] { return Kernel::IsReady(); }));
        Wait(2.5);
        ASSERT_TRUE(Tap("Tab" + page));
    }

    /// Scrolls the page first, so that neither the log panel nor an ad is in the way.
    void Press(const std::string& name) {
        const SceneObject* button = Find(name);
        ASSERT_TRUE(button) << name;
        // At most 30 notches, so a button that can never be tapped ends in a failed tap below, not
        // in an endless loop. The pause lets each scroll take effect before the button is tried
        // again.
        for (int notch = 0; notch < 30 && !CanTap(*button); ++notch) {
            Wheel(ScreenPointOf(*Find("View")) + Vec2(0, 320), -1);
            Wait(0.5);
        }
        ASSERT_TRUE(Tap(name)) << name;
    }
};

TEST_F(SdkTestScene, PaysForARewardedAdAndGoesOnAfterAnInterstitial) {
    Open("Ads");
    EXPECT_EQ(AnalyticsLines("start_game").size(), 1U);
    ASSERT_TRUE(AwaitInterstitial(*this));
    ASSERT_TRUE(Tap("Interstitial"));
    ASSERT_TRUE(CloseAd(*this));
    EXPECT_TRUE(WaitUntil([this] { return CountLogged("Next game") == 1; }));

    ASSERT_TRUE(AwaitRewardedAd(*this));
    ASSERT_TRUE(Tap("Rewarded ad"));
    ASSERT_TRUE(WatchAd(*this));
    EXPECT_EQ(TextOf("Coins"), "100");
    EXPECT_THAT(AnalyticsLines("video_rewarded"), testing::Contains(HasSubstr("MO:IAA:rwd:dc_test")));
    // After a new launch the label can show 100 only if the coins were stored.
    Relaunch();
    Step();
    EXPECT_EQ(TextOf("Coins"), "100");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SdkTestScene, HidesAndShowsTheBanner) {
    Open("Ads");
    const AdsManager& ads = *Kernel::Resolve<AdsManager>();
    ASSERT_TRUE(AwaitBanner(*this));
    Press("Hide banner");
    EXPECT_FALSE(ads.IsBannerShowing());
    Press("Show banner");
    EXPECT_TRUE(ads.IsBannerShowing());
    Press("Show native");
    EXPECT_FALSE(Find("NativeAd"));
}

TEST_F(SdkTestScene, OffersNoRewardedAdWithoutOne) {
    settings.emplace_back(kNoAds);
    Open("Ads");
    EXPECT_FALSE(CanTap("Rewarded ad"));
}

TEST_F(SdkTestScene, RunsTheTestActions) {
    Open("Tools");
    Press("Log the display");
    EXPECT_THAT(TextOf("LogPanel/Lines"), HasSubstr("refreshRate:60"));
    Press("Report level 1000");
    EXPECT_THAT(AnalyticsLines("level_start"), ElementsAre(HasSubstr("1000")));
    Press("Test popup");
    ASSERT_TRUE(Tap("TestPopup/Close"));
    EXPECT_FALSE(Find("TestPopup"));

    BuiltInButtonTestSdk::Handler(BuiltInFunctionTestSdk::OnScreenUiDebugLog);
    // The readout is among the widgets drawn by a frame, so one has to pass before it can be
    // found.
    Step();
    EXPECT_THAT(Gui::Widgets().back().text, HasSubstr("Service: refreshRate:60"));
    EXPECT_THAT(Errors(), IsEmpty());
    // A number the handler does not know is logged as an error. It comes last, because the check
    // before it wants an empty error list.
    BuiltInButtonTestSdk::Handler(static_cast<BuiltInFunctionTestSdk>(1));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("out of range")));
}

TEST_F(SdkTestScene, ShowsRemoteValuesAndTheirDefaults) {
    SetRemoteValues(R"({"interstitial_time_gap":42,"tile_move_interval":2.5})");
    Open("Data");
    Wait(3);
    EXPECT_EQ(TextOf("RemoteByKey"), "interstitial_time_gap= 42");
    EXPECT_EQ(TextOf("RemoteByName"), "difficulty= tile_move_interval 2.5");

    // Clears the panel between choosing the key and logging it, so the lines returned are those of
    // this one press.
    const auto loggedFor = [this](int option) {
        Find("RemoteKey")->Get<Dropdown>()->SetValue(option);
        Tap("ClearLog");
        Tap("Log its default");
        return Split(TextOf("LogPanel/Lines"), '\n');
    };
    EXPECT_THAT(loggedFor(1), ElementsAre(HasSubstr("interstitial_time_gap: 42")));
    EXPECT_THAT(loggedFor(5), ElementsAre(HasSubstr("not found remote config cross_app_data")));
}

TEST_F(SdkTestScene, EditsAndErasesTheStore) {
    settings.emplace_back(R"({"device":{"id":"abc"}})");
    Open("Ads");
    VorelExtenstions::SetTestDeviceAdmob(false);
    ASSERT_TRUE(Tap("TabData"));
    // The id is the MD5 digest of the device id, here of "abc", in small letters. The store below
    // gets it in capitals.
    EXPECT_EQ(VorelExtenstions::GetAdmobTestDeviceID(), "9098b617171e5464c43a69093fed6963");
    Press("StoredText");
    Type("-2");
    Press("Save the id");
    // The field already held the id, and the typed -2 was added at its end.
    EXPECT_EQ(Prefs::GetString("test_device_id"), "900150983CD24FB0D6963F7D28E17F72-2");

    *TestingSettings::TurnOffBanner = true;
    Press("Erase all saved data");
    // Erasing also takes the banner switch set above back to its default, false.
    EXPECT_THAT(Prefs::Keys(), IsEmpty());
    EXPECT_FALSE(*TestingSettings::TurnOffBanner);
}

TEST_F(SdkTestScene, StepsTheFrameRateAndReadsItOut) {
    Open("Frames");
    // The presses walk down and up again: 120, 30, -1, 30, 60. At -1 the caption still reads 30,
    // so it does not simply repeat the target.
    for (const auto& [target, caption] :
         {std::pair{120, "fps (120)"}, {30, "fps (30)"}, {-1, "fps (30)"}, {30, "fps (30)"}, {60, "fps (60)"}}) {
        Press("fps");
        EXPECT_EQ(Time::TargetFrameRate(), target);
        EXPECT_EQ(TextOf("fps"), caption);
    }
    for (int press = 0; press < 5; ++press) Press("vsync");
    EXPECT_EQ(TextOf("vsync"), "vsync (1)");
    Time::SetScale(0);
    Wait(2);
    // The readout goes on while game time stands still. One frame at 60 a second lasts 1000 / 60 =
    // 16.7 ms.
    EXPECT_EQ(Gui::Widgets().front().text, "16.7 ms (60 fps)/targetFR=60/vSyncCount=1/refresh-rate=60");
}

TEST_F(SdkTestScene, TheReadoutGrowsNoLargerOnANarrowScreen) {
    Open("Ads");
    Resize(540, 1170);
    ASSERT_TRUE(Tap("TabFrames"));
    Step();
    EXPECT_EQ(Gui::Widgets().front().style.fontSize, 14);
}

TEST_F(SdkTestScene, LetsTimeRunAgainWhenItsWidgetsAreLeft) {
    Open("Widgets");
    Press("Rate-us popup");
    ASSERT_TRUE(Tap("Star5"));
    ASSERT_TRUE(Tap("SdkRateUs/Rate"));
    Press("Stop game time");
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Tap("TabAds"));
    // Leaving the page undoes the stopped time; otherwise the scale of 0 would follow the user to
    // the other tabs.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SdkTestScene, AMissingTestPopupIsOneLogLine) {
    // A scene with nothing but the button, so there is no popup for it to show.
    Launch([] {
        SceneObject& object = SceneObject::Create("Button");
        object.Add<Button>();
        object.Add<ShowTestPopupButton>();
    });
    Find("Button")->Get<Button>()->onClick();
    EXPECT_EQ(CountLogged("no test popup"), 1);
}

}  // namespace
}  // namespace support
