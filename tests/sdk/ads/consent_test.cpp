/*
 * Runs the consent flow of the ad service from the request for its status, through the form, to
 * what is told to attribution and analytics and kept in Prefs. Launch settings play the part of
 * the consent service, saying whether a form is required, how long the reply takes and which step
 * fails. Remote values are read at set-up from the cache, so a test writes them into Prefs before
 * the scene starts. The flag behind AdsManager::WaitAtt is shared by the ad network and the asking
 * script, and holds ad requests while it is true.
 */
#include "engine/core/strings.h"
#include "platform/services.h"
#include "sdk/ads/consent/admob_consent_helper.h"
#include "sdk/ads/consent/consent_scripts.h"
#include "sdk/ads/serving_ads.h"

namespace sdk {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* kRequired = R"({"consent":{"required":true}})";

class Consent : public ServingAds {
protected:
    [[nodiscard]] static bool IsFormOpen() { return Find("ConsentForm") != nullptr; }

    /// The last consent that attribution was told: whether the rules apply, data usage, personalisation.
    [[nodiscard]] static std::string ToldAttribution() {
        std::string bits;
        // Takes the last call and turns each word that ends in a quote into a bit, so "true"
        // "false" "false" gives 100. With no call yet the result is empty.
        const auto lines = AttributionLines("call consent");
        for (const std::string& word : Split(lines.empty() ? "" : lines.back(), ' ')) {
            if (word.ends_with('"')) bits += word.ends_with(R"("true")") ? '1' : '0';
        }
        return bits;
    }

    /// A kernel whose ad service is switched off, so that only `Script` asks for consent.
    template <class Script>
    Script& LaunchWithOnly(std::string_view consentSettings) {
        // Doubled braces are fmt's way of writing one, so {"required":true} becomes
        // {"consent":{"required":true}}.
        settings = {fmt::format(R"({{"consent":{}}})", consentSettings)};
        LaunchWithEmptyStore([](Kernel& kernel) { kernel.Object().FindDescendant("Ads")->SetActive(false); });
        WaitForServices();
        return SceneObject::Create("Script").Add<Script>();
    }
};

TEST_F(Consent, WhereItIsNotRequiredNoFormShowsAndTheServiceIsAskedAtEveryLaunch) {
    settings = {R"({"consent":{"formAvailable":true}})"};
    for (int launch = 1; launch <= 2; ++launch) {
        LaunchKernel();
        EXPECT_FALSE(WaitUntil(IsFormOpen, 8));
        // The log outlives a launch, so the count rises with each one: an answer of not required
        // does not spare the next launch the request.
        EXPECT_EQ(CountLogged(" ConsentInformation.Update"), launch);
        EXPECT_EQ(CountLogged("loaded ads instance 1 / 1"), launch);
        EXPECT_THAT(AnalyticsLines("gdpr_status"), ElementsAre(StartsWith(R"(gdpr_status status="NotRequired")")));
        EXPECT_THAT(ToldAttribution(), StartsWith("0"));
    }
}

class ConsentAnswer : public Consent, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Consent, ConsentAnswer, testing::Bool());

TEST_P(ConsentAnswer, IsRecordedToldToAttributionAndKept) {
    const bool accepts = GetParam();
    settings = {kRequired};
    LaunchKernel();
    EXPECT_TRUE(AwaitInterstitial(*this) && IsFormOpen()) << "ads load while the form is open";
    // The rules apply and nothing is granted until there is an answer.
    EXPECT_EQ(ToldAttribution(), "100");
    EXPECT_EQ(Find("ConsentForm/Accept")->Size(), Find("ConsentForm/Refuse")->Size());

    ASSERT_TRUE(Tap(accepts ? "ConsentForm/Accept" : "ConsentForm/Refuse"));
    EXPECT_FALSE(WaitUntil(IsFormOpen, 2));
    EXPECT_FALSE(Ads().ShowInterstitial("Test")) << "the time gap starts with the answer";

    // The first pass checks the launch with the answer, the second a launch after it, which must
    // find the same records without a form.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(ToldAttribution(), accepts ? "111" : "100");
        EXPECT_THAT(AnalyticsLines("cmp_"),
                    ElementsAre(StartsWith("cmp_impression"),
                                StartsWith(accepts ? "cmp_user_consent" : "cmp_user_do_not_consent")));
        EXPECT_THAT(AnalyticsLines("confirm_consent"), SizeIs(1));
        EXPECT_THAT(AnalyticsLines("gdpr_status"), ElementsAre(StartsWith(R"(gdpr_status status="Obtained")")));
        EXPECT_THAT(AnalyticsLines("property consent_status"),
                    ElementsAre(testing::EndsWith(accepts ? R"(" consent")" : R"("do_not_consent")")));
        Relaunch();
        EXPECT_FALSE(WaitUntil(IsFormOpen, 8));
    }
    // A cached answer spares the service: three launches, one request.
    EXPECT_EQ(CountLogged(" ConsentInformation.Update"), 1);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Consent, AttributionIsGrantedNothingUntilASlowServiceHasSaidThatTheRulesDoNotApply) {
    settings = {R"({"consent":{"delay":3}})"};
    StartKernel();
    // Until the reply comes after three seconds the strict answer stands.
    EXPECT_EQ(ToldAttribution(), "100");
    Wait(3);
    EXPECT_THAT(ToldAttribution(), StartsWith("0"));
}

TEST_F(Consent, TheRemoteSwitchesDecideWhetherItIsAsked) {
    constexpr int kFarFuture = 99'999;
    struct Case {
        int startDate;
        bool force, ignore, loadGDPR, cached, reset;
        bool asks;
    };
    settings = {kRequired};
    int row = 0;
    // A start date still to come means no question, unless force or loadGDPR is set. ignore
    // cancels loadGDPR but not force, and does nothing against a date already reached. A cached
    // answer stops the question even under force, until reset discards it. Fields left out of a
    // row are zero or false.
    for (const Case& test : {Case{.startDate = 0, .ignore = true, .asks = true},
                             {.startDate = kFarFuture, .asks = false},
                             {.startDate = kFarFuture, .force = true, .ignore = true, .asks = true},
                             {.startDate = kFarFuture, .loadGDPR = true, .asks = true},
                             {.startDate = kFarFuture, .ignore = true, .loadGDPR = true, .asks = false},
                             {.force = true, .cached = true, .asks = false},
                             {.cached = true, .reset = true, .asks = true}}) {
        // The set-up comes before the fetch, so it goes by what an earlier launch has cached.
        beforeScene = [&test] {
            Prefs::SetInt("remote_value_start_gdpr_date", test.startDate);
            Prefs::SetInt("remote_value_gdpr_force", test.force);
            Prefs::SetInt("remote_value_gdpr_ignore", test.ignore);
            Prefs::SetInt("remote_value_gdpr_reset", test.reset);
            Prefs::SetInt("cache_consent_admob", test.cached);
        };
        // loadGDPR belongs to the ad component in the scene, not to the remote values, so it is
        // set on the kernel during the launch.
        LaunchKernel(
            [&test](Kernel& kernel) { kernel.Object().GetInChildren<AdsInstanceAdmob>()->loadGDPR = test.loadGDPR; });
        Step();
        // Under force the ad service is not yet up after one step; ads load in every row all the
        // same, even with the form open.
        EXPECT_EQ(Ads().Initialized(), !test.force) << "row " << row;
        EXPECT_TRUE(AwaitRewardedAd(*this) && Kernel::IsReady()) << "row " << row;
        EXPECT_EQ(IsFormOpen(), test.asks) << "row " << row;
        ++row;
    }
}

TEST_F(Consent, AListedTestDeviceCountsAsBeingInEurope) {
    // Consent is not set as required here, so the form opens only because the device is listed.
    settings = {R"({"device":{"id":"abc"}})"};
    beforeScene = [] { Prefs::SetString("test_device_id", "90DAD17FCFF9DC007EECF3757E79146E"); };
    LaunchKernel();
    EXPECT_TRUE(WaitUntil(IsFormOpen));
    EXPECT_TRUE(AdmobConsentHelper::IsGDPR());
}

TEST_F(Consent, AFailedStepIsOneLoggedErrorAndAdsLoadAnyway) {
    for (const char* step : {"update", "load", "show"}) {
        settings = {kRequired, fmt::format(R"({{"consent":{{"fail":"{}"}}}})", step)};
        LaunchWithEmptyStore();
        EXPECT_TRUE(AwaitRewardedAd(*this)) << step;
        EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr(step)));
        EXPECT_EQ(ToldAttribution(), "100") << step;
        // A failed step must not be kept as an answer, or later launches would not ask again.
        EXPECT_FALSE(IsFormOpen() || Prefs::GetInt("cache_consent_admob")) << step;
    }
}

TEST_F(Consent, TheTcfStringsAllowAdsByConsentOrLegitimateInterest) {
    // Vendors are counted from 1, so only vendor 755 is granted here. The next string grants 754
    // vendors and ends before that one.
    const std::string vendor = std::string(754, '0') + '1';
    const std::string tooShort(754, '1');
    struct Case {
        std::string purposes, vendors, interests, vendorInterests;
        bool ads, personalized;
    };
    Launch([] {});
    EXPECT_FALSE(AdmobConsentHelper::CanShowAds());
    // Purpose 1 needs consent, and so does the vendor: a legitimate interest replaces neither.
    // Purposes 2, 7, 9 and 10 pass by consent or, where it is missing, by an interest of both
    // purpose and vendor, as "01" shows for purpose 2. Personalised ads need consent to 3 and 4 as
    // well; in the fourth row 4 is missing and its interest does not help. A string of nine
    // characters leaves purpose 10 ungranted.
    for (const Case& test : {Case{"1111111111", vendor, "", "", true, true},
                             {"1111111111", tooShort, "1111111111", vendor, false, false},
                             {"1100001011", vendor, "", "", true, false},
                             {"1110001011", vendor, "1111111111", vendor, true, false},
                             {"0111111111", vendor, "1111111111", vendor, false, false},
                             {"1011111111", vendor, "01", vendor, true, true},
                             {"1011111111", vendor, "01", "", false, false},
                             {"1111110111", vendor, "", "", false, false},
                             {"1111111101", vendor, "", "", false, false},
                             {"111111111", vendor, "", "", false, false}}) {
        // Written straight into the shared preferences, where the TCF standard has a consent form
        // leave its result.
        auto& preferences = *platform::Bridge().DefaultSharedPreferences();
        preferences.Put("IABTCF_PurposeConsents", test.purposes);
        preferences.Put("IABTCF_VendorConsents", test.vendors);
        preferences.Put("IABTCF_PurposeLegitimateInterests", test.interests);
        preferences.Put("IABTCF_VendorLegitimateInterests", test.vendorInterests);
        EXPECT_EQ(AdmobConsentHelper::CanShowAds(), test.ads) << test.purposes;
        EXPECT_EQ(AdmobConsentHelper::CanShowPersonalizedAds(), test.personalized) << test.purposes;
    }
    EXPECT_THAT(AdmobConsentHelper::GetAll(), SizeIs(4));
    settings = {R"({"device":{"preferences":false}})"};
    Launch([] {});
    EXPECT_THAT(AdmobConsentHelper::GetAll(), IsEmpty());
}

TEST_F(Consent, TheAskingScriptHoldsTheFirstRequestsUntilItIsSettled) {
    struct Case {
        const char* settings;
        bool startsIfLoadFails;
        bool settles;
    };
    // A failed update settles the matter, a failed form only where the script may start without
    // it. A form on screen does not settle it: the requests are held until the player answers.
    for (const Case& test : {Case{R"({"required":false})", false, true},
                             {R"({"fail":"update","formAvailable":true})", false, true},
                             {R"({"required":true,"fail":"load"})", true, true},
                             {R"({"required":true,"fail":"load"})", false, false},
                             {R"({"required":true})", false, false}}) {
        SCOPED_TRACE(test.settings);
        auto& script = LaunchWithOnly<AskGDPRScript>(test.settings);
        script.canStartIfGDPRLoadFail = test.startsIfLoadFails;
        int completions = 0;
        script.Ask([&completions] { ++completions; }, {});
        EXPECT_TRUE(*AdsManager::WaitAtt);
        Wait(2);
        EXPECT_EQ(completions, test.settles ? 1 : 0);
        EXPECT_EQ(*AdsManager::WaitAtt, !test.settles);
        if (!IsFormOpen()) continue;

        ASSERT_TRUE(Tap("ConsentForm/Accept"));
        Wait(1);
        EXPECT_FALSE(*AdsManager::WaitAtt);
        EXPECT_THAT(AnalyticsLines("cmp_user_consent"), SizeIs(1));
        // No time passes before the check: with a stored answer the callback runs inside Ask.
        script.Ask([&completions] { ++completions; }, {});
        EXPECT_EQ(completions, 2) << "from the cache, at once";
        EXPECT_THAT(AnalyticsLines("att_status"), SizeIs(1));
    }
}

TEST_F(Consent, TheNetworkRequestsNothingWhileItIsHeld) {
    LaunchKernel();
    *AdsManager::WaitAtt = true;
    // Ten seconds would be plenty for the first requests, were they not held.
    Wait(10);
    EXPECT_THAT(AnalyticsLines("admob_ad_request"), IsEmpty());
    *AdsManager::WaitAtt = false;
    EXPECT_TRUE(AwaitRewardedAd(*this));
}

TEST_F(Consent, ThePlainScriptShowsTheFormOnceAndRecordsNothing) {
    LaunchWithOnly<GDPRScript>(R"({"required":true})");
    ASSERT_TRUE(Tap("ConsentForm/Accept"));
    EXPECT_FALSE(WaitUntil(IsFormOpen, 2));
    // The answer itself counts, so ads are allowed, though this script leaves no trace of it in
    // analytics or in its cache key.
    EXPECT_TRUE(AdmobConsentHelper::CanShowAds());
    EXPECT_THAT(AnalyticsLines("cmp_"), IsEmpty());
    EXPECT_FALSE(Prefs::HasKey("cache_consent_admob"));
}

}  // namespace
}  // namespace sdk
