/*
 * Launches whole kernels through the ServingAds fixture and checks when the ad service lets a
 * full-screen ad open. A test sets remote values, asks for an ad or takes focus away, and then
 * reads return values, game time and lines of the log. Start relaunches over an emptied store and
 * log, so its remote values, and the counts of lines after it, belong to one case alone. Whatever
 * is changed on a running service has to follow Start, because the relaunch replaces that service.
 */
#include "sdk/ads/serving_ads.h"
#include "sdk/ads/stub_networks.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/overlays/loading_transition.h"
#include "sdk/social/facebook_controller.h"

namespace sdk {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using AdPolicy = ServingAds;

TEST_F(AdPolicy, ADefaultLaunchLoadsEveryFormatAndInterruptsNobody) {
    LaunchKernel();
    // Expecting this wait to run out does two jobs: it proves that no ad opens by itself for
    // twenty seconds, and it gives the formats checked next the time to load.
    EXPECT_FALSE(WaitUntil(IsFullScreenAdOpen, 20));
    EXPECT_TRUE(Ads().IsVideoAdsReady() && Ads().IsInterstitialAdsReady() && Ads().IsAppOpenAdsReady());
    EXPECT_TRUE(Ads().IsBannerShowing() && Ads().IsMrecBannerReady());
    EXPECT_FALSE(Ads().IsCollapsibleBannerReady() || Ads().IsNativeAdReady());
    GoAway(60);
    EXPECT_FALSE(WaitUntil(IsFullScreenAdOpen, 5));
    EXPECT_THAT(AnalyticsLines("admob_sdk"),
                ElementsAre(R"(admob_sdk_init_start flow_seq="1")", R"(admob_sdk_init_complete flow_seq="2")"));
    EXPECT_THAT(Errors(), IsEmpty());
}

// A known name beats the default flags, as in the first two rows, where the flag points to the
// other network. "Iron_Source " with its capitals and trailing space is not taken for the stub's
// name, and with both flags set the working network wins. An unknown name without any flag still
// ends at the working network, whereas an empty name without a flag chooses none.
TEST_F(AdPolicy, TheNetworksAreChosenByTheRemoteNameThenByTheDefaultFlag) {
    struct Case {
        const char* platform;
        bool workingIsDefault;
        bool stubIsDefault;
        std::string chosen;
    };
    for (const Case& test : {Case{"admob", false, true, "working"},
                             {"iron_source", true, false, "stub"},
                             {"Iron_Source ", true, true, "working"},
                             {"unknown", false, true, "stub"},
                             {"unknown", false, false, "working"},
                             {"", false, true, "stub"},
                             {"", false, false, ""}}) {
        SCOPED_TRACE(test.platform);
        // The name is put into the store as a cached remote value before the scene exists, so that
        // it is already there when the networks are chosen.
        beforeScene = [&test] { Prefs::SetString("remote_value_mediation_platform", test.platform); };
        LaunchKernel([&test](Kernel& kernel) {
            SceneObject& object = *kernel.Object().FindDescendant("Ads");
            object.Get<AdsInstance>()->isDefault = test.workingIsDefault;
            object.Add<AdsInstanceIronSource>().isDefault = test.stubIsDefault;
            object.Add<AdsInstanceMaxLovin>().isDefault = false;
        });
        Wait(0.9);
        std::string chosen = Ads().Resolve<AdsInstanceAdmob>() ? "working" : "";
        // Appending instead of assigning makes two resolved networks read "workingstub", which
        // matches no row and so fails the case.
        if (Ads().Resolve<AdsInstanceIronSource>()) chosen += "stub";
        EXPECT_EQ(chosen, test.chosen);
        EXPECT_EQ(Ads().TrueInitialized(), !chosen.empty());
    }
}

// All gates are closed at the start and opened one at a time, so each refusal must come from the
// first gate that is still closed. Reordering the gates in the service breaks this test even if
// each check still works.
TEST_F(AdPolicy, TheGatesRefuseInOrderAndARefusalRunsTheActionAtOnce) {
    Start(
        R"("ignore_inter_by_log_name":"Ignored, Spaced","start_level_show_interstitial":5,"interstitial_time_gap":9)");
    *AdsManager::BannerOpened = *AdsManager::OpenAdsOrInterstitialOpened = *AdsManager::VideoOpened = true;
    Kernel::Resolve<FacebookController>()->LoginWithFacebook();
    AdsManager::FakeLastTimeShowBanner();
    SetFailing("failToLoad", "interstitial");
    // Start has already given the interstitial time to load. Asking again while loading fails
    // leaves none ready, which the last gate needs.
    Network().RequestNewAds();

    VorelLogShowInterstitial request;
    request.placement = "Ignored";
    request.level = 4;
    // Each pair holds the line that the closed gate logs and the change that opens it. "Spaced"
    // passes the first gate although the remote list reads "Ignored, Spaced", because the entry
    // keeps the space after its comma and does not match.
    const std::pair<const char*, std::function<void()>> gates[] = {
        {"ignored by remote config :Ignored", [&] { request.placement = "Spaced"; }},
        {":'BannerOpened:True", [] { *AdsManager::BannerOpened = false; }},
        {":'OpenAdsOrInterstitialOpened:True", [] { *AdsManager::OpenAdsOrInterstitialOpened = false; }},
        {":'VideoOpened:True", [] { *AdsManager::VideoOpened = false; }},
        {":'AppLeaving:10", [] { *AdsManager::AppLeaving = 0; }},
        {"Level condition not valid level=4 < 5(condition)", [&] { request.level = 5; }},
        {"Time gap invalid 0 < interstitial_time_gap=9)", [&] { Wait(9.1); }},
        {"No ads ready, total source =1", [] { SetFailing("failToLoad", "interstitial", false); }},
    };
    for (const auto& [line, openGate] : gates) {
        int actions = 0;
        EXPECT_FALSE(Ads().ShowInterstitial(request, false, true, [&actions] { ++actions; })) << line;
        EXPECT_EQ(actions, 1) << line;
        // A count of exactly one also shows that none of the earlier requests got as far as this
        // gate.
        EXPECT_EQ(CountLogged(line), 1) << line;
        openGate();
    }
    // The last gate only lets loading succeed again, so the new interstitial has to arrive before
    // the same request can be accepted.
    ASSERT_TRUE(AwaitInterstitial(*this));
    EXPECT_TRUE(Ads().ShowInterstitial(request, false, true));
}

// Shows one ad, closes it and measures the game time until an interstitial would be valid again. A
// plain interstitial gap does not count from a rewarded ad, and the inter_rw_time_gap table, once
// present, sets the plain gap aside after an interstitial as well. The in-game table does not bind
// a request on focus.
TEST_F(AdPolicy, EachTimeGapCountsGameTimeFromItsOwnKindOfAd) {
    enum class After { Interstitial, RewardedAd };
    struct Case {
        std::string remote;
        After after;
        int level;
        bool onFocus;
        /// 0 when only the open flags hold the next one back.
        int gap;
    };
    // A level takes the row with the highest key that it reaches: level 9 still gets 40 seconds
    // from key 1, and kAnyLevel gets the 20 seconds of the last row.
    const std::string rows = R"({"key":1,"value":40},{"key":10,"value":20})";
    const std::string plain = R"("interstitial_time_gap":30)";
    constexpr int kAny = AdsManager::kAnyLevel;
    for (const Case& test : {Case{plain, After::Interstitial, kAny, false, 30},
                             {plain, After::RewardedAd, kAny, false, 0},
                             {plain + "," + Table("interstitial_time_gap", rows), After::Interstitial, 9, false, 40},
                             {plain + "," + Table("inter_common_time_gap", rows), After::Interstitial, kAny, false, 20},
                             {plain + "," + Table("inter_rw_time_gap", rows), After::Interstitial, kAny, false, 0},
                             {Table("inter_rw_time_gap", rows), After::RewardedAd, 1, false, 40},
                             {Table("ads_ingame_time_gap", rows), After::Interstitial, kAny, false, 20},
                             {Table("ads_ingame_time_gap", rows), After::Interstitial, kAny, true, 0},
                             {R"("ads_on_focus_time_gap":25)", After::Interstitial, kAny, true, 25},
                             {Table("ads_on_focus_time_gap", rows), After::Interstitial, 1, true, 40}}) {
        SCOPED_TRACE(test.remote);
        Start(test.remote);
        if (test.after == After::Interstitial) {
            // The first ad is of the kind asked about, except where the two kinds are to be told apart.
            ASSERT_TRUE(Ads().ShowInterstitial("Test", test.onFocus && test.gap > 0));
        } else {
            Ads().ShowVideoAds({}, "Test");
        }
        ASSERT_TRUE(WaitUntil(IsFullScreenAdOpen));
        // The clock starts when the ad opens, not when it closes, so the time the ad spends on
        // screen is part of the gap.
        const double shown = Time::GameTime();
        ASSERT_TRUE(CloseAd(*this));
        ASSERT_TRUE(WaitUntil([&] { return Ads().IsInterstitialAdsValid(test.level, false, test.onFocus); }, 60));
        // Without a gap the next interstitial still becomes valid only about three seconds after
        // the first one opened.
        EXPECT_NEAR(Time::GameTime() - shown, test.gap > 0 ? test.gap : 3, 0.15);
    }
}

// The requests come 0, 60, 70 and 121 seconds after Start returns. The first is not reported, the
// second is, the third falls within the same minute, and the fourth comes 61 seconds after the
// last report.
TEST_F(AdPolicy, AMissingInterstitialIsReportedAtMostOnceAMinute) {
    settings = {kNoAds};
    Start();
    for (const auto& [wait, reports] : {std::pair{0, 0}, {60, 1}, {10, 1}, {51, 2}}) {
        Wait(wait);
        EXPECT_FALSE(Ads().ShowInterstitial("Test"));
        EXPECT_THAT(AttributionLines("show_interstitial_fail_no_ads"), SizeIs(reports));
    }
    EXPECT_THAT(AnalyticsLines("show_interstitial placement"), SizeIs(4)) << "a request is logged before the gates";
    EXPECT_EQ(Prefs::GetInt("VOREL_INTER_COUNT"), 0);
}

TEST_F(AdPolicy, TheActionAfterAnInterstitialRunsOnceWhateverBecomesOfTheAd) {
    enum class Fate { Closed, FailsToShow, DroppedBehindTheCurtain, ClosedWithoutCurtain };
    for (const Fate fate :
         {Fate::Closed, Fate::FailsToShow, Fate::DroppedBehindTheCurtain, Fate::ClosedWithoutCurtain}) {
        SCOPED_TRACE(static_cast<int>(fate));
        Start();
        // The comparison is passed as the switch, so that every fate but one explicitly turns the
        // failure off.
        SetFailing("failToShow", "interstitial", fate == Fate::FailsToShow);
        if (fate == Fate::ClosedWithoutCurtain) LoadingTransition::Instance()->Object().Destroy();
        Step();

        int actions = 0;
        ASSERT_TRUE(Ads().ShowInterstitial(VorelLogShowInterstitial(), false, false, [&actions] { ++actions; }));
        // The new request is made right after ShowInterstitial, while the curtain is still up and
        // before the ad has opened.
        if (fate == Fate::DroppedBehindTheCurtain) Network().RequestNewAds();
        if (fate == Fate::Closed || fate == Fate::ClosedWithoutCurtain) {
            // The action must wait for the closing itself, however long the ad stays open, and not
            // for some time-out.
            Wait(20);
            EXPECT_EQ(actions, 0);
            ASSERT_TRUE(CloseAd(*this));
        }
        Wait(20);
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(IsCurtainUp() || IsFullScreenAdOpen() || AdsManager::IsAdsOpened());
    }
}

// An absence of 20 seconds earns an ad, 5 is too short and 2400 too long, and 45 passes a disposal
// limit of 30. The user is at level 3, which a start level of 5 refuses, unless
// level_start_show_on_focus_ads sets a lower one of 2 for coming back.
TEST_F(AdPolicy, ComingBackEarnsAnInterstitialOnlyAfterAnAbsenceOfTheRightLength) {
    struct Case {
        std::string remote;
        double away;
        const char* line;
    };
    const std::string anyLevel = R"("start_level_show_interstitial":0)";
    for (const Case& test :
         {Case{anyLevel, 20, "ShowInterstitial invoked"},
          {anyLevel, 5, "_applicationOutTime too short"},
          {anyLevel, 2400, "_applicationOutTime too long"},
          {anyLevel + R"(,"seconds_to_dispose_ads":30)", 45, "Dispose all ads"},
          {anyLevel + R"(,"turn_off_focus_ads":true)", 20, "turn_off_focus_ads.GetValueBoolean()True"},
          {R"("start_level_show_interstitial":5)", 20, "level=3 < 5(condition)"},
          {R"("start_level_show_interstitial":5,"level_start_show_on_focus_ads":2)", 20, "ShowInterstitial invoked"}}) {
        SCOPED_TRACE(test.line);
        Start(test.remote);
        Kernel::Resolve<FireBaseController>()->SetUserLevel(3);
        GoAway(test.away);
        // The expected line doubles as the expected result: only the rows whose line ends with
        // "invoked" may open an ad.
        EXPECT_EQ(WaitUntil(IsFullScreenAdOpen, 3), std::string_view(test.line).ends_with("invoked"));
        EXPECT_EQ(CountLogged(test.line), 1);
    }
}

TEST_F(AdPolicy, AnAppOpenAdMayStandInAndThenKeepsInterstitialsAwayForNineSeconds) {
    Start(R"("start_level_show_interstitial":0,"use_open_ads_as_interstitial":true)");
    GoAway(20);
    ASSERT_TRUE(WaitUntil(IsFullScreenAdOpen));
    EXPECT_EQ(Time::Scale(), 1);
    // The interstitial is still unused, which shows that the ad on screen is the app-open one.
    EXPECT_TRUE(Ads().IsInterstitialAdsReady());
    ASSERT_TRUE(CloseAd(*this));
    EXPECT_THAT(AnalyticsLines("ad_duration"), ElementsAre(HasSubstr(R"(format="app_open" ad_duration=2)")));
    EXPECT_EQ(CountLogged("zundo waitToOpenFalse"), 0);

    // After 8.5 seconds the countdown has logged its line but still stands at 1, so the request is
    // refused. One more second ends it.
    Wait(8.5);
    EXPECT_EQ(CountLogged("zundo waitToOpenFalse"), 1);
    EXPECT_FALSE(Ads().ShowInterstitial("Test"));
    EXPECT_EQ(CountLogged(":'AppLeaving:1"), 1);
    Wait(1);
    EXPECT_TRUE(Ads().ShowInterstitial("Test"));
}

// The failed ad leaves time running and starts no countdown, and the curtain is not taken down by
// the failure: it is still up one second later and gone after five more.
TEST_F(AdPolicy, AnAppOpenAdThatFailsToShowInTheInterstitialsPlaceCallsNothingBack) {
    Start(R"("start_level_show_interstitial":0,"use_open_ads_as_interstitial":true)");
    SetFailing("failToShow", "appOpen");
    GoAway(20);
    ASSERT_TRUE(WaitUntil([this] { return CountLogged("HandleOnOpenAdFailedToLoad event received") == 1; }));
    EXPECT_EQ(Time::Scale(), 1);
    Wait(1);
    EXPECT_TRUE(Ads().IsAppOpenAdsReady()) << "asked again half a second later";
    EXPECT_TRUE(IsCurtainUp()) << "until its time-out";
    Wait(5);
    EXPECT_FALSE(IsCurtainUp());
    EXPECT_EQ(CountLogged("zundo waitToOpenFalse"), 0);
    EXPECT_TRUE(Ads().ShowInterstitial("Test")) << "no countdown follows";
}

}  // namespace
}  // namespace sdk
