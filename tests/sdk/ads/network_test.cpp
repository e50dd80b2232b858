/*
 * Plays the ad network against a local ad service and checks loading, back-off, display, reporting
 * and recovery. Requests go out through the network object, replies come back on another thread,
 * and what the player meets is found as named objects in the scene. Outcomes are steered by
 * settings and patches: no connection, no fill, failure to load or to show. The host supplies the
 * time, so minutes of back-off are stepped through in frames of a chosen length.
 */
#include <thread>

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "platform/services.h"
#include "sdk/ads/serving_ads.h"
#include "sdk/ads/sync_to_banner.h"
#include "sdk/analytics/fire_base_controller.h"

namespace sdk {
namespace {

using namespace support;
using platform::AdFormat;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class AdNetwork : public ServingAds {
protected:
    /// The whole seconds of real time between the next `count` + 1 times that a line is logged.
    std::vector<int> GapsBetween(const std::string& line, int count) {
        std::vector<int> gaps;
        double last = 0;
        // Needs count + 1 sightings, as the first only starts the clock. If a line stays away for
        // 300 seconds the list ends early, and the caller's comparison fails.
        for (int i = 0; i <= count; ++i) {
            const int seen = CountLogged(line);
            if (!WaitUntil([&] { return CountLogged(line) > seen; }, 300)) break;
            // The cast cuts off the fraction, so the small addition keeps a gap of 7.9999 from
            // counting as 7.
            if (i > 0) gaps.push_back(static_cast<int>(host.RealTime() - last + 0.001));
            last = host.RealTime();
        }
        return gaps;
    }

    [[nodiscard]] static Rect FrameOf(const std::string& ad) { return Find(ad + "/Frame")->WorldRect(); }

    /// What the ad service has reported of the banner since this call.
    void FollowBanner() {
        Ads().onBannerShow.Action.Connect(Owner::Application(), [this](bool shown) { reports.push_back(shown); });
    }

    std::vector<bool> reports;
};

TEST_F(AdNetwork, TheLocalServiceCallsBackOnAnotherThreadAndOnARepeatableFrame) {
    std::vector<std::int64_t> frames;
    for (int run = 0; run < 10; ++run) {
        Launch([] {});
        std::thread::id caller;
        platform::Ads().Load(AdFormat::rewarded, "unit",
                             [&caller](auto, auto) { caller = std::this_thread::get_id(); });
        // The id of no thread marks the callback as not yet run.
        ASSERT_TRUE(WaitUntil([&caller] { return caller != std::thread::id(); }));
        EXPECT_NE(caller, std::this_thread::get_id());
        frames.push_back(Time::FrameCount());
    }
    // Ten launches must see the reply on the same frame, though it comes from another thread.
    EXPECT_THAT(frames, testing::Each(frames.front()));
}

TEST_F(AdNetwork, RetriesBackOffUpToEachFormatsCap) {
    // Three waits of 8 seconds, then doubling up to the cap and staying there.
    const std::vector<int> upTo128{8, 8, 8, 16, 32, 64, 128, 128, 128};
    const std::vector<int> upTo256{8, 8, 8, 16, 32, 64, 128, 256, 256};
    const std::string offline = R"({"device":{"network":"none"}})";
    // An eighth of a second is exact in binary, so frames add up to whole seconds without drift.
    host.frameTime = 0.125;
    for (const auto& [patch, line, gaps] : {std::tuple<std::string, std::string, std::vector<int>>{
                                                offline, "RequestInterstitial failed no Internet", upTo256},
                                            {offline, "RequestRewardedAd failed no Internet", upTo128},
                                            {offline, "RequestBanner failed no Internet", upTo128},
                                            {kNoAds, "HandleOnOpenAdFailedToLoad", upTo256},
                                            {kNoAds, "HandleNativeBannerAdFailedToLoad", upTo128}}) {
        settings = {patch};
        LaunchWithEmptyStore();
        EXPECT_EQ(GapsBetween(line, 9), gaps) << line;
        // Offline the request is given up before it reaches the ad service, so no load failure is
        // reported; without fill it is.
        EXPECT_EQ(AnalyticsLines("admob_ad_load_fail error_code=3").empty(), patch == offline) << line;
    }
}

TEST_F(AdNetwork, ASuccessShortensTheRetriesOfAFullScreenAdButNotThoseOfABanner) {
    host.frameTime = 0.125;
    settings = {kNoAds};
    Start();
    // Failures at about 0, 8, 16, 24 and 40 seconds put the next try near 72, after fill has
    // returned. The banner's next wait would then be 64, and it still is after the success.
    Wait(60);
    Settings::Patch(R"({"ads":{"fill":true}})");
    Wait(40);
    ASSERT_TRUE(Ads().IsVideoAdsReady() && Ads().IsBannerShowing());

    Settings::Patch(kNoAds);
    host.log.clear();
    Network().RequestNewAds();
    // The full-screen ad starts over at 8 seconds, with two such waits rather than three.
    EXPECT_THAT(GapsBetween("HandleOnRewardAdFailedToLoad", 3), ElementsAre(8, 8, 16));
    EXPECT_EQ(CountLogged("Reload Banner in 64 seconds"), 1);
}

TEST_F(AdNetwork, WhileGameTimeStandsStillOnlyTheFullScreenFormatsLoad) {
    Start();
    Time::SetScale(0);
    Network().RequestNewAds();
    EXPECT_FALSE(Ads().IsVideoAdsReady() || Ads().IsInterstitialAdsReady() || Ads().IsAppOpenAdsReady());
    Wait(10);
    EXPECT_TRUE(Ads().IsVideoAdsReady() && Ads().IsInterstitialAdsReady() && Ads().IsAppOpenAdsReady());
    // The banner waits on game time, so it comes only after the scale is back to 1.
    EXPECT_FALSE(Find("BannerAd"));
    Time::SetScale(1);
    EXPECT_TRUE(AwaitBanner(*this));
}

TEST_F(AdNetwork, AnIdComesFromTheSampleThePamTheLevelTableTheRemoteValueOrTheScene) {
    const std::string remote = R"("admob_rewarded_ad_id":"remote")";
    const std::string byLevel =
        remote + "," + Table("admob_rewarded_id", R"({"key":5,"value":"from5"},{"key":9,"value":"from9"})");
    const std::string pam = byLevel + R"(,"pam_admob_rewarded_id":"pam")";
    struct Case {
        std::string remote;
        int level;
        bool testAds;
        std::string id;
    };
    // A test id goes first unless force_disable_test_ads is set, then the pam id where enabled_pam
    // is set, then the level table, the plain remote value and the scene. The table gives the
    // entry with the highest key not above the level: level 8 takes from5, and level 4 lies below
    // both keys and falls through to the remote value. With pam enabled but no pam id, the table
    // still decides.
    for (const Case& test : {Case{"", 1, false, "house/100005"},
                             {remote, 1, false, "remote"},
                             {byLevel, 4, false, "remote"},
                             {byLevel, 8, false, "from5"},
                             {byLevel + R"(,"enabled_pam":true)", 9, false, "from9"},
                             {pam, 9, false, "from9"},
                             {pam + R"(,"enabled_pam":true)", 9, false, "pam"},
                             {pam + R"(,"enabled_pam":true)", 9, true, AdsInstanceAdmob::TestVideoId},
                             {remote + R"(,"force_disable_test_ads":true)", 1, true, "remote"}}) {
        Start(test.remote);
        Kernel::Resolve<FireBaseController>()->SetUserLevel(test.level);
        Network().testAds = test.testAds;
        EXPECT_EQ(Network().AdUnitId(AdFormat::rewarded), test.id) << test.remote;
        EXPECT_EQ(CountLogged("house/"), 0) << "only the end of an id is ever logged";
    }
    // The last six characters are kept; a text of five is not long enough and gives nothing.
    EXPECT_EQ(AdsInstance::GetLast("abcdefghij"), "efghij");
    EXPECT_EQ(AdsInstance::GetLast("abcde"), "");
}

TEST_F(AdNetwork, AFormatWithoutAnIdRestsUntilALongAbsence) {
    settings = {R"({"ads":{"units":{"rewarded":""}}})"};
    Start(R"("turn_off_focus_ads":true)");
    // The id is there from now on, but the format asks again only after a long absence: 1700
    // seconds are too few and 1801 are enough. Until then an empty id is not retried as a failed
    // load is.
    Network().videoId = "house/100005";
    GoAway(1700);
    EXPECT_FALSE(AwaitRewardedAd(*this));
    EXPECT_EQ(CountLogged("RequestRewardedAd Fail VideoId null"), 1);
    GoAway(1801);
    EXPECT_TRUE(AwaitRewardedAd(*this));
}

TEST_F(AdNetwork, ARewardedAdReportsItsClickItsRevenueItsDurationAndItsReward) {
    Start();
    // Marks where the launch's own events end, so that the list below holds only what the ad
    // brings about.
    const std::size_t earlier = AnalyticsLines().size();
    Ads().ShowVideoAds([this] { ++rewards; }, "Spin");
    Wait(2.2);
    ASSERT_TRUE(Tap("FullScreenAd/NextTip"));
    // A rewarded ad leaves the game's time scale alone; an interstitial sets it to 0 until it is
    // closed.
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(WatchAd(*this));
    EXPECT_EQ(rewards, 1);

    auto lines = AnalyticsLines();
    lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(earlier));
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("property"); });
    using testing::StartsWith;
    // The list is exact and in order, so an extra, missing or misplaced event fails. The value of
    // 10000 micros is the same amount as the 0.01 in ad_duration.
    EXPECT_THAT(
        lines,
        ElementsAre(
            StartsWith("show_video"), StartsWith("screen_view"),
            AllOf(StartsWith("paid_ad_click"), HasSubstr(R"(ad_format="rewarded_video" ad_placement="Spin")")),
            AllOf(StartsWith("paid_ad_impression valuemicros=10000"), HasSubstr(R"(ad_placement="Spin")")),
            StartsWith(R"(ad_duration ad_source="HouseAdsAdapter" ad_value="0.01" format="rewarded_video" )"
                       R"(ad_duration=5 ad_click_count=1 ad_click=3 medationPlatform="googleadmob")"),
            StartsWith(R"(admob_ad_open_success ad_source="HouseAdsAdapter" ad_value=10000 ad_response_id="house-)"),
            StartsWith(R"(admob_reward_earn ad_source="HouseAdsAdapter" ad_response_id="house-)"),
            StartsWith("video_rewarded"), R"(admob_ad_close ad_source="HouseAdsAdapter")"));
}

TEST_F(AdNetwork, TheRectangleAndTheCollapsibleBannerArePaidWithoutAPlacementAndClickedAsBanners) {
    struct Case {
        void (AdsManager::*show)();
        std::string view, paidFormat, clickFormat;
    };
    for (const Case& test :
         {Case{&AdsManager::ShowMrecBanner, "RectangleAd", "native_banner", "native"},
          {&AdsManager::ShowCollapsibleBanner, "CollapsibleAd", "collapsible_banner", "collapsible_banner"}}) {
        Start(R"("load_collapsible_ads":true,"no_banner":true)");
        (Ads().*test.show)();
        ASSERT_TRUE(Tap(test.view + "/Link") && CloseAd(*this));
        EXPECT_THAT(AnalyticsLines("paid_ad_impression"),
                    Contains(AllOf(HasSubstr('"' + test.paidFormat + '"'), HasSubstr(R"(ad_placement="")"))));
        EXPECT_THAT(AnalyticsLines("paid_ad_click"),
                    Contains(HasSubstr("ad_format=\"" + test.clickFormat + R"(" ad_placement="banner")")));
    }
    // Neither of these views is a full-screen ad, so no duration is reported.
    EXPECT_THAT(AnalyticsLines("ad_duration"), IsEmpty());
}

TEST_F(AdNetwork, TheMeterRoundsHalvesToEvenAndLeavesAbsencesOut) {
    using Metrics = AdDurationTracker::AdMetrics;
    Launch([] {});
    AdDurationTracker& meter = AdDurationTracker::Instance();
    EXPECT_EQ(meter.OnAdDismissedFullScreenContent(), Metrics());
    meter.OnAdShowedFullScreenContent();
    host.Advance(2.5);
    // 2.5 seconds round to the even 2. The dismissal does not reset the meter, so the one second
    // added later makes 3.5, which rounds to 4; the 7.75 seconds away from the app are not part of
    // it.
    EXPECT_EQ(meter.OnAdDismissedFullScreenContent(), Metrics{2});
    meter.OnUserClickedAd();
    meter.OnUserLeavesApp();
    host.Advance(7.75);
    meter.OnUserReturnsToApp();
    meter.OnUserClickedAd();
    host.Advance(1);
    EXPECT_EQ(meter.OnAdDismissedFullScreenContent(), (Metrics{4, 2, 3, 7}));
}

TEST_F(AdNetwork, ARewardedAdThatFailsToShowPaysNothingAndDoesNotBlockInterstitials) {
    Start();
    SetFailing("failToShow", "rewarded");
    Ads().ShowVideoAds([this] { ++rewards; }, "Test");
    Wait(0.1);
    EXPECT_FALSE(Ads().IsVideoUnderway());
    EXPECT_THAT(AnalyticsLines("admob_ad_open_fail"), SizeIs(1));
    // The first retry waits 8 seconds, so nothing can be ready after 7.5.
    EXPECT_FALSE(WaitUntil([] { return Ads().IsVideoAdsReady(); }, 7.5));
    SeeInterstitial();
    EXPECT_TRUE(AwaitRewardedAd(*this));
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdNetwork, AnAdOnScreenSurvivesNewRequestsAndChangesOfFocus) {
    Start();
    Ads().ShowVideoAds([this] { ++rewards; }, "Test");
    Network().RequestNewAds();
    // A second request while an ad is up is dropped; a reward of 100 would give it away.
    Ads().ShowVideoAds([this] { rewards += 100; }, "Second");
    Wait(10);
    ASSERT_TRUE(WatchAd(*this));
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(AwaitRewardedAd(*this));

    Wait(3);
    ASSERT_TRUE(Ads().ShowInterstitial("Test"));
    ASSERT_TRUE(WaitUntil(IsFullScreenAdOpen));
    Network().RequestNewAds();
    GoAway(20);
    Wait(10);
    // Coming back to the app must not set time going under an ad that is still open.
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(CloseAd(*this));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(AwaitInterstitial(*this));
}

TEST_F(AdNetwork, ALateReportOfADestroyedBannerIsIgnored) {
    Start();
    // On every frame of the load, the two on which its report is under way among them.
    for (int frames = 0; frames < 20; ++frames) {
        Ads().DestroyBanner();
        Ads().CheckShowBanner();
        Step(frames);
        // Each pass destroys the banner at a different point of its load. The second that follows
        // gives a late report time to arrive, and it must not bring the banner back.
        Ads().DestroyBanner();
        Wait(1);
        EXPECT_FALSE(Ads().IsBannerShowing() || Find("BannerAd")) << frames;
    }
}

TEST_F(AdNetwork, GameTimeAlwaysRunsAgainUnderRandomFailures) {
    host.frameTime = 0.05;
    Start(R"("start_level_show_interstitial":0,"seconds_to_dispose_ads":30,"use_open_ads_as_interstitial":true)");
    // The fixed seed brings up the same rounds on each run, so a failure can be repeated.
    RandomGenerator random(7);
    int watched = 0;
    for (int round = 0; round < 300; ++round) {
        for (const auto& format : DescribeEnum(AdFormat{}).members) {
            for (const char* failure : {"failToLoad", "failToShow"}) {
                // Each failure is switched on or off anew with a chance of one in four.
                SetFailing(failure, format.name, random.Range(0, 4) == 0);
            }
        }
        // The two shows stand twice in the list, so each is drawn twice as often as going away or
        // asking for new ads.
        const std::function<void()> moves[] = {
            [] { Ads().ShowInterstitial("Test"); },
            [] { Ads().ShowInterstitial("Test"); },
            [this] { Ads().ShowVideoAds([this] { ++rewards; }, "Test"); },
            [this] { Ads().ShowVideoAds([this] { ++rewards; }, "Test"); },
            [this, &random] { GoAway(random.Range(0, 40)); },
            [] { Network().RequestNewAds(); },
        };
        for (int i = 0; i < 2; ++i) {
            moves[random.Range(0, static_cast<int>(std::size(moves)))]();
            Step(random.Range(0, 40));
        }
        Wait(7);
        while (IsFullScreenAdOpen()) {
            // A reward is due only where Claim can be tapped; this count must equal the rewards
            // paid at the end.
            watched += CanTap("FullScreenAd/Claim");
            // Two ads may lie on each other, with their buttons in the same place.
            TapScreen(ScreenPointOf(*Find("FullScreenAd/Close")));
            Step(3);
        }
        Wait(6);
        ASSERT_EQ(Time::Scale(), 1) << "round " << round;
        ASSERT_FALSE(IsCurtainUp() || AdsManager::IsAdsOpened()) << "round " << round;
    }
    EXPECT_EQ(rewards, watched);
    // These lower bounds show that the random run met both rewards and failures.
    EXPECT_GT(rewards, 20);
    EXPECT_GT(CountLogged("HandleOnInterstitialAdFailedToShow"), 5);
}

TEST_F(AdNetwork, ABannerHiddenBeforeItsLoadStaysHiddenAndThenShowsWhereItWasAskedFor) {
    LaunchKernel();
    Ads().HideBanner();
    EXPECT_FALSE(WaitUntil([] { return Find("BannerAd") || Find("RectangleAd"); }, 8));
    EXPECT_EQ(*AdsManager::BannerHeight, 75);
    EXPECT_THAT(AnalyticsLines("admob_ad_open_success"), IsEmpty());

    FollowBanner();
    Ads().UpdateBannerPosition(AdsInstance::BannerPosition::CenterLeft);
    Ads().ShowBanner();
    // The banner fills the width of 540, so centre left only decides the height, the middle of
    // 960.
    EXPECT_EQ(FrameOf("BannerAd"), Rect::Around({270, 480}, {540, 75}));
    // A position outside the enum falls back to the bottom edge.
    Ads().UpdateBannerPosition(static_cast<AdsInstance::BannerPosition>(99));
    EXPECT_EQ(FrameOf("BannerAd").min.y, 0);
    Ads().DestroyBanner();
    Ads().ShowBanner();
    // Shown, destroyed, and then a show with no banner to hand, which reports false.
    EXPECT_THAT(reports, ElementsAre(true, false, false));
}

TEST_F(AdNetwork, TheRectangleStandsAboveTheBannerOrTakesItsPlace) {
    LaunchKernel();
    ASSERT_TRUE(AwaitBanner(*this));
    EXPECT_FALSE(Network().SwitchNativeBanner(true)) << "it has not loaded yet";
    Wait(5);
    EXPECT_TRUE(Network().SwitchNativeBanner(true));
    // The result is true only when the switch changes what is on screen, so a repeat gives false.
    EXPECT_FALSE(Network().SwitchNativeBanner(true));
    EXPECT_FALSE(Find("BannerAd"));
    // It is centred, 45 from each side, and starts 30 above the banner's height of 75.
    EXPECT_EQ(FrameOf("RectangleAd"), (Rect{{45, 105}, {495, 480}}));
    EXPECT_TRUE(Network().SwitchNativeBanner(false));
    EXPECT_TRUE(Find("BannerAd") && !Find("RectangleAd"));

    Ads().DestroyBanner();
    Ads().ShowMrecBanner();
    // With the banner destroyed no room is kept for it.
    EXPECT_EQ(FrameOf("RectangleAd").min.y, 0);
}

TEST_F(AdNetwork, ACollapsibleBannerIsShownOnceAndThenReplaced) {
    Start(R"("load_collapsible_ads":true,"no_banner":true)");
    EXPECT_FALSE(Find("BannerAd") || Find("CollapsibleAd"));
    FollowBanner();
    Ads().ShowCollapsibleBanner();
    ASSERT_TRUE(Tap("CollapsibleAd/Collapse"));
    EXPECT_TRUE(Find("CollapsibleAd") && !Find("Expansion"));
    Ads().HideCollapsibleBanner();
    Step();
    // Hiding uses it up: it is not shown again, and the next show brings a fresh one that is
    // expanded.
    EXPECT_FALSE(Ads().IsCollapsibleBannerReady());
    Wait(1);
    EXPECT_THAT(reports, ElementsAre(true, false));
    Ads().ShowCollapsibleBanner();
    EXPECT_TRUE(Find("Expansion"));
}

TEST_F(AdNetwork, ATapOnTheBannerKeepsInterstitialsAwayUntilFiveSecondsAfterItsContentHasGone) {
    for (const bool closedByPlayer : {true, false}) {
        Start();
        ASSERT_TRUE(Tap("BannerAd/Link"));
        Wait(10);
        EXPECT_FALSE(Ads().ShowInterstitial("Test"));
        if (closedByPlayer) {
            ASSERT_TRUE(CloseAd(*this));
        } else {
            // A new request replaces the banner, and the content opened from it goes with it.
            Network().RequestNewAds();
        }
        // 4.8 and then 0.4 seconds more stand on either side of the limit of five.
        Wait(4.8);
        EXPECT_TRUE(Find("BannerAd") && !IsFullScreenAdOpen());
        EXPECT_FALSE(Ads().ShowInterstitial("Test"));
        Wait(0.4);
        EXPECT_TRUE(Ads().ShowInterstitial("Test"));
    }
    EXPECT_THAT(AnalyticsLines("paid_ad_click"), Contains(HasSubstr(R"(ad_format="banner" ad_placement="banner")")));
    EXPECT_THAT(AnalyticsLines("ad_duration"), IsEmpty());
}

TEST_F(AdNetwork, ABackdropFollowsTheBannerThroughAResize) {
    Ref<SceneObject> backdrop;
    LaunchKernel([&backdrop](Kernel&) {
        SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().Object();
        backdrop = canvas.AddChild("Backdrop");
        auto& sync = canvas.AddChild("Sync").Add<SyncToBanner>();
        sync.bannerUiBackground = backdrop;
        sync.addHeight = 20;
    });
    Wait(1);
    EXPECT_FALSE(backdrop->IsActiveSelf());
    Wait(3);
    for (const int width : {540, 405}) {
        Resize(width, width * 16 / 9);
        EXPECT_TRUE(backdrop->IsActiveSelf());
        // addHeight accounts for 20; the other 150 is the banner's height in canvas units, which
        // stays the same at both widths.
        EXPECT_FLOAT_EQ(backdrop->Size().y, 170);
    }
    Ads().HideBanner();
    EXPECT_FALSE(backdrop->IsActiveSelf());
}

TEST_F(AdNetwork, TheInspectorListsWhatEachFormatIsDoing) {
    settings = {R"({"ads":{"failToLoad":{"rewarded":true}}})"};
    Start();
    Ads().ShowDebugInspector();
    // A second call while it is open does nothing: the log line below is counted once.
    Ads().ShowDebugInspector();
    EXPECT_THAT(TextOf("AdInspector/States"), HasSubstr("Showing\nHidden\nNot requested\nLoaded\nNo fill\nLoaded"));
    ASSERT_TRUE(Tap("AdInspector/Close"));
    Wait(0.1);
    EXPECT_FALSE(Find("AdInspector"));
    EXPECT_EQ(CountLogged("OpenAdInspector :"), 1);
}

}  // namespace
}  // namespace sdk
