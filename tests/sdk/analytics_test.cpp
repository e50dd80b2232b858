/*
 * Checks which lines the analytics and attribution backends receive, in what order and with what
 * parameter types. Most tests launch a kernel, call FireBaseController or VorelAnalyticTracker and
 * compare the logged text exactly, so renaming or reordering a parameter fails them. The log and
 * the store live on when a test starts the kernel again, which is how something sent once per
 * install is told from something sent at each launch. The network names at the end are checked
 * without a kernel.
 */
#include "engine/storage/prefs.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/vorel_analytic_tracker.h"
#include "sdk/analytics/vorel_tracking_helper.h"
#include "sdk/remote/remote_config_controller.h"
#include "support/ads.h"
#include "support/kernel_test.h"

namespace support {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The constructor fills settings before a test launches anything. Tests add to that list and do
// not assign it, since assigning would drop kNoAds.
class Analytics : public KernelTest {
protected:
    // A banner would add its own revenue.
    Analytics() { settings.push_back(kNoAds); }

    static FireBaseController& Service() { return *Kernel::Resolve<FireBaseController>(); }

    // The fixed arguments come back in the expected lines: the adapter as the source "facebook",
    // "F" as fb_instance_id and "Spin" as the placement.
    static void Earn(double revenue, AdsPlatform platform = AdsPlatform::googleadmob) {
        VorelAnalyticTracker::LogRevenue(platform, "ads.MetaAdapter", revenue, "Estimated", AdTypeLog::rewarded_video,
                                         "F", "Spin");
    }
};

TEST_F(Analytics, AnEventBeforeTheClientIsReadyIsDroppedForGood) {
    LaunchKernel();
    Wait(0.5);
    // Half a second after launch the client is not ready yet. The error ends with that time, and
    // the ten seconds that follow show that the event was not queued for later.
    Service().LogEvent("too_early", {{"level", 1}});
    Wait(10);
    EXPECT_THAT(Errors(), ElementsAre("Firebase Not ready to log event0.5"));
    EXPECT_THAT(AnalyticsLines("too_early"), IsEmpty());
}

TEST_F(Analytics, TheFirstOpenAndTheInstallationIdBelongToTheInstall) {
    StartKernel();
    const std::string id = Service().FirebaseInstanceId();
    EXPECT_THAT(id, SizeIs(32));
    StartKernel();
    EXPECT_EQ(Service().FirebaseInstanceId(), id);
    // Two launches have shared one store by now, so a single line means that the second launch did
    // not count as a first open.
    EXPECT_THAT(AnalyticsLines("my_first_open"), SizeIs(1));

    settings.push_back(R"({"analytics":{"idOutcome":"Faulted"}})");
    StartKernel();
    EXPECT_EQ(Service().FirebaseInstanceId(), "");
    EXPECT_EQ(CountLogged("GetIdAsync encounted an error."), 1);
    // Three launches leave two lines: the one whose id request faulted sends no property, and its
    // id is empty although earlier launches had one.
    EXPECT_THAT(AnalyticsLines("property fb_instance_id"), SizeIs(2));
}

// A failed check must not block the game: the kernel still becomes ready, the level is kept
// locally, and revenue still reaches attribution and the lifetime value. Only analytics stays
// silent, and the remote fetch does not start.
TEST_F(Analytics, AfterAFailedDependencyCheckNothingIsSentAndNothingIsHeldBack) {
    settings.push_back(R"({"analytics":{"dependencyStatus":"UnavailableDisabled"}})");
    StartKernel();
    Service().LogEvent("quiet", LogParameter("level", 1));
    CustomVorelLog("waiting").Post();
    // Exactly one error is expected, so LogEvent drops its event here without the complaint that
    // it makes before the check has finished.
    EXPECT_THAT(Errors(), ElementsAre("Could not resolve all Fire base dependencies: UnavailableDisabled"));

    Service().SetUserLevel(12);
    Earn(0.25);
    Wait(40);
    EXPECT_TRUE(Kernel::IsReady());
    EXPECT_EQ(FireBaseController::UserPropertyLevel(), 12);
    EXPECT_EQ(*RemoteConfigController::FetchStatus, ConfigFetchStatus::NotStarted);
    EXPECT_THAT(AnalyticsLines(), IsEmpty());
    // The posted log stays in the queue even after forty seconds, since the client it waits for
    // does not become ready.
    EXPECT_THAT(*VorelTrackingHelper::NotReadyQueues, testing::Not(IsEmpty()));
    EXPECT_THAT(AttributionLines("call ad_revenue"), ElementsAre(HasSubstr("revenue=0.25")));
    EXPECT_EQ(VorelAnalyticTracker::vr_ltv_iaa(), 0.25f);
}

TEST_F(Analytics, RevenueGoesToBothBackendsAndAddsToTheLifetimeValue) {
    StartKernel();
    // The stored 1.5 plus 0.25 makes the 1.75 expected below. These values are exact in binary, so
    // text and floats can be compared without a tolerance.
    Prefs::SetFloat("vr_ltv_iaa", 1.5f);
    Earn(0.25);
    EXPECT_EQ(AnalyticsLines("paid_ad_impression").back(),
              R"(paid_ad_impression valuemicros=250000.0 value=0.25 currency="USD" precision="Estimated")"
              R"( ad_format="rewarded_video" fb_instance_id="F" ad_placement="Spin" ad_source="facebook")"
              R"( ad_platform="googleadmob")");
    EXPECT_EQ(AttributionLines().back(),
              R"(call ad_revenue monetization_network="facebook" mediation_network=1 currency="USD" revenue=0.25)"
              R"( af_quantity="1" ad_type="rewarded_video" ad_unit="rewarded_video" placement="Spin" segment="Spin")");
    EXPECT_EQ(AnalyticsLines().back(), R"(property vr_ltv_iaa="1.75")");
    // The filter looks at the start of a line, so the paid_ad_impression line above does not count
    // as an ad_impression.
    EXPECT_THAT(AnalyticsLines("ad_impression"), IsEmpty());

    // Revenue of 0.00005 is 50 micros and is still sent as an event. Three such amounts leave the
    // lifetime value at 1.75 and send no new property, or the last line would be that property.
    for (int i = 0; i < 3; ++i) Earn(0.00005, AdsPlatform::ironsource);
    EXPECT_EQ(VorelAnalyticTracker::vr_ltv_iaa(), 1.75f);
    EXPECT_THAT(AnalyticsLines().back(), StartsWith("ad_impression valuemicros=50.0 "));
}

TEST_F(Analytics, TheServicesOwnEventsKeepTheirParametersOrderAndTypes) {
    StartKernel();
    *VorelAnalyticTracker::InterstitialLogName = "GameWin";
    // Launching has already logged lines of its own. Remembering their number lets the comparison
    // cover just the six events below, in order.
    const auto before = std::ssize(AnalyticsLines());
    Service().SetScreenView("Home", "Menu");
    Service().EventEarnVirtualCurrency("coin", 5, "gift");
    Service().EventSpendVirtualCurrency("hint", 3, "coin");
    Service().EventLevelUp("user", 2);
    Service().LogEvent("speed", "ratio", 1.5f);
    // The adapter is empty, so the source "admob" comes from the platform, and the placement comes
    // from InterstitialLogName although the format is app_open.
    Service().LogFirebaseRevenue(AdsPlatform::googleadmob, "", 0.5, "Precise", "app_open");

    const auto lines = AnalyticsLines();
    EXPECT_THAT(
        std::vector(lines.begin() + before, lines.end()),
        ElementsAre(R"(screen_view screen_name="Home" screen_class="Menu")",
                    R"(earn_virtual_currency value=5 virtual_currency_name="coin" placement="gift")",
                    R"(spend_virtual_currency item_name="hint" value=3 virtual_currency_name="coin" placement="")",
                    R"(level_up character="user" level=2)", "speed ratio=1.5",
                    HasSubstr(R"(ad_placement="GameWin" ad_source="admob")")));
}

TEST_F(Analytics, APromotionsClickIsAttributedAndThenOpensThePromotedAppsPage) {
    settings.emplace_back(R"({"store":{"url":"https://store.example.org"}})");
    StartKernel();
    VorelTrackingHelper::CrossAppPromotionClick("org.other&x", "spring", {{"slot", "home"}}, &Service());
    // Attribution gets the app id as it was given, while in the page's address the ampersand must
    // be escaped as %26, or it would begin another query parameter.
    EXPECT_EQ(AttributionLines().back(),
              R"(call cross_promotion_click app_id="org.other&x" campaign="spring" slot="home")");
    Step(2);
    EXPECT_THAT(host.openedUrls, ElementsAre("https://store.example.org/store/apps/details?id=org.other%26x"));
}

// Only the piece after the last dot counts: "com.unity.Unknown" is not recognised by its middle
// piece, and "unity." ends in an empty piece. Both fall back to the name of the platform, and a
// name without dots is a single piece.
TEST(NetworkNames, ComeFromTheAdaptersLastPieceOrElseFromThePlatform) {
    const std::pair<const char*, const char*> cases[] = {
        {"com.google.ads.AdMobAdapter", "admob"},
        {"GoogleAdManagerMediationAdapter", "googleadmanager"},
        {"com.google.AppLovinMediationAdapter", "applovinmax"},
        {"com.unity.Unknown", "ironsource"},
        {"unity.", "ironsource"},
        {"", "ironsource"},
    };
    for (const auto& [adapter, name] : cases) {
        EXPECT_EQ(VorelTrackingHelper::GetNetworkName(adapter, AdsPlatform::ironsource), name) << adapter;
    }
    EXPECT_EQ(VorelTrackingHelper::GetNetworkName("", AdsPlatform::googleadmob), "admob");
}

}  // namespace
}  // namespace support
