/*
 * Checks how campaign data becomes analytics parameters and user properties, and how customer id,
 * consent, user segment and social login behave across launches. The ConversionData tests only
 * parse text. The others use the Attribution fixture, which launches kernels over one store, so
 * that a second launch meets what the first has remembered. Tests that handle a secret finish by
 * quitting the kernel and searching the log and all files left behind.
 */
#include <filesystem>
#include <span>

#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "engine/time/time.h"
#include "sdk/attribution/app_flyer_controller.h"
#include "sdk/attribution/conversion_data.h"
#include "sdk/attribution/user_segment.h"
#include "sdk/social/facebook_controller.h"
#include "support/kernel_test.h"

namespace support {
namespace {

using namespace sdk;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

// Unparsable text makes value() throw and fails the test, so these helpers suit valid input only.
// Bad input is tested through the controller further down.
std::vector<std::string> ParametersOf(const std::string& text) {
    std::vector<std::string> logs;
    const ConversionData data = ConversionData::Parse(text).value();
    for (const auto& parameter : data.parameters) logs.push_back(parameter.log);
    return logs;
}

std::string PropertiesOf(const std::string& text) {
    return ConversionData::Parse(text).value().userProperties.GetString();
}

// Underscores and dashes both separate pieces, and spaces around a piece are dropped. The first
// piece is the network and the last but one is the type, so "net - spring-01" gives "net" and
// "spring", while two pieces give neither.
TEST(ConversionData, ACampaignOfThreePiecesOrMoreNamesItsNetworkAndType) {
    EXPECT_THAT(ParametersOf(R"({"campaign":"net_spring"})"), ElementsAre("campaign=net_spring"));
    EXPECT_THAT(ParametersOf(R"({"campaign":"net - spring-01"})"),
                ElementsAre("campaign=net - spring-01", "ad_network=net", "campaign_type=spring"));

    // This makes 4 + 93 + 4 = 101 characters, too long for the campaign parameter, though the user
    // property keeps it whole. The double underscore leaves an empty last but one piece, hence the
    // empty type.
    const std::string tooLong = "net_" + std::string(93, 'x') + "__01";
    EXPECT_THAT(ParametersOf(R"({"campaign":")" + tooLong + R"("})"), ElementsAre("ad_network=net", "campaign_type="));
    EXPECT_EQ(PropertiesOf(R"({"campaign":")" + tooLong + R"("})"), "campaign:" + tooLong + ",campaign_type:");
}

// Of 34 entries, media_source, af_sub1 and clickid come first although they stand last in the
// text, and the null af_ad is left out. The 22 places that remain go to k30 down to k9, in the
// order of the text.
TEST(ConversionData, TheTwentyFiveMostTellingEntriesAreKeptInOrder) {
    std::string text = "{";
    for (int i = 30; i > 0; --i) text += R"("k)" + std::to_string(i) + R"(":1,)";
    const auto kept = ParametersOf(text + R"("clickid":true,"af_sub1":"s","af_ad":null,"media_source":"m"})");
    ASSERT_THAT(kept, SizeIs(25));
    EXPECT_THAT(std::span(kept).first(4), ElementsAre("media_source=m", "af_sub1=s", "clickid=true", "k30=1"));
    EXPECT_EQ(kept.back(), "k9=1");
}

TEST(ConversionData, TheShortCampaignIdServesOnlyWithoutTheLongOne) {
    // A null value is kept here as the text "null", unlike in the logged parameters.
    EXPECT_EQ(PropertiesOf(R"({"af_c_id":"1","af_ad":null})"), "af_ad:null,af_c_id:1");
    EXPECT_EQ(PropertiesOf(R"({"af_c_id":"1","campaign_id":2})"), "campaign_id:2");
}

class Attribution : public KernelTest {
protected:
    void LaunchWith(const std::string& conversionData) {
        // The null entry comes first to clear the data of an earlier launch, so that its members
        // do not mix with the new ones.
        settings = {R"({"attribution":{"conversionData":null}})",
                    R"({"attribution":{"conversionData":)" + conversionData + "}}"};
        LaunchKernel();
        Wait(5);
    }

    /// Quits, and looks through every file that the runs have left.
    void ExpectKeptSecret(const std::string& secret) {
        // Quitting first lets the kernel finish its writing, so the search sees the final files.
        // It also means that nothing can use the kernel afterwards.
        Quit();
        EXPECT_EQ(CountLogged(secret), 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
            EXPECT_THAT(ReadFile(entry.path()).value_or(""), Not(HasSubstr(secret))) << entry.path();
        }
    }
};

// The second launch with the same data adds no line. The third brings a new media_source, which is
// sent again as a property, but the conversion event itself stays at one per install.
TEST_F(Attribution, TheConversionIsLoggedOnceAndItsPropertiesWheneverTheyChange) {
    const std::string spring = R"({"zone":1,"media_source":"house","campaign":"net_rewarded_spring_01"})";
    LaunchWith(spring);
    LaunchWith(spring);
    EXPECT_THAT(AnalyticsLines("sdk_tracking"), ElementsAre(R"(sdk_tracking data="af_conversion_data" type="update")"));
    // The filter matches by prefix, so it finds campaign_type along with campaign.
    EXPECT_THAT(AnalyticsLines("property campaign"),
                ElementsAre(R"(property campaign="net_rewarded_spring_01")", R"(property campaign_type="spring")"));

    LaunchWith(R"({"media_source":"friend"})");
    EXPECT_THAT(AnalyticsLines("property media_source"), ElementsAre(HasSubstr("house"), HasSubstr("friend")));
    EXPECT_THAT(AnalyticsLines("af_conversion_data"),
                ElementsAre(R"(af_conversion_data media_source="house" campaign="net_rewarded_spring_01")"
                            R"( ad_network="net" campaign_type="spring" zone="1")"));
}

TEST_F(Attribution, BadConversionDataAndADamagedStoredMapAreLoggedAndSkipped) {
    // Launching with null delivers no conversion data and logs no error, so the errors counted
    // below come from the bad texts alone.
    LaunchWith("null");
    // In turn: an array where an object is needed, an empty text, a truncated one, a string of a
    // million characters, and brackets nested 9000 deep.
    const std::vector<std::string> bad{"[1]", "", "{", R"({"a":")" + std::string(1'000'000, 'x') + R"("})",
                                       R"({"a":)" + std::string(9000, '[') + std::string(9000, ']') + "}"};
    for (const std::string& data : bad) Kernel::Resolve<AppFlyerController>()->onConversionDataSuccess(data);
    Wait(4);
    EXPECT_THAT(Errors(), testing::AllOf(SizeIs(bad.size()), Each("Attribution obj2 == null")));
    // Bad data must not use up the one conversion event of the install.
    EXPECT_FALSE(AppFlyerController::ConversionLogged());

    // One key without a value makes the stored map inconsistent. It is reported once and then
    // treated as if nothing had been sent, so the property goes out.
    Prefs::SetString("last_conversation_set_user_property", R"({"keys":["media_source"],"values":[]})");
    LaunchWith(R"({"media_source":"house"})");
    EXPECT_EQ(CountLogged("last_conversation_set_user_property is damaged"), 1);
    EXPECT_THAT(AnalyticsLines("property media_source"), SizeIs(1));
}

TEST_F(Attribution, OneCustomerIdServesTheInstallAndTheDeveloperKeyStaysSecret) {
    // The spaces and the line break around the app id are there to be trimmed, as the start call
    // below shows. Debugging is on, so the search for the key covers that mode too.
    settings.push_back(R"({"attribution":{"devKey":"DevKey4Test","appId":" org.tests \n","debug":true}})");
    for (int launch = 0; launch < 2; ++launch) {
        LaunchKernel();
        Wait(5);
    }
    EXPECT_THAT(AppFlyerController::CustomerUserId(), MatchesRegex("17416080[0-9]{5}-[A-Za-z0-9]{24}"));
    const std::string line = "userId \"" + AppFlyerController::CustomerUserId() + "\"";
    EXPECT_THAT(AttributionLines("userId"), ElementsAre(line, line));
    EXPECT_THAT(AnalyticsLines("userId"), ElementsAre(line, line));
    EXPECT_THAT(AttributionLines("call start"), Each(R"(call start app_id="org.tests")"));
    // This has to come last, because it quits the kernel.
    ExpectKeptSecret("DevKey4Test");
}

// Both launches must report "false" before any button is tapped. The second does so after a
// refusal and has to show the question again, for which gdpr_reset is set.
TEST_F(Attribution, ConsentIsNotGrantedUntilThePlayerGivesIt) {
    settings.push_back(R"({"consent":{"required":true}})");
    SetRemoteValues(R"({"gdpr_reset":true})");
    const auto consent = [](const std::string& answer) {
        return R"(call consent gdpr_applies="true" data_usage=")" + answer + R"(" ads_personalization=")" + answer +
               '"';
    };
    for (const auto& [button, answer] : {std::pair{"Refuse", "false"}, {"Accept", "true"}}) {
        StartKernel();
        ASSERT_TRUE(WaitForThreads([button = button] { return CanTap(button); }));
        const auto before = AttributionLines("call consent");
        EXPECT_THAT(before, testing::AllOf(Not(IsEmpty()), Each(consent("false"))));

        ASSERT_TRUE(Tap(button));
        // Waiting for one more line, and not for a certain answer, matters after "Refuse": its
        // line is identical to those before it, so the text alone would not show that a new call
        // was made.
        ASSERT_TRUE(WaitForThreads([&] { return AttributionLines("call consent").size() > before.size(); }));
        EXPECT_EQ(AttributionLines("call consent").back(), consent(answer));
    }
}

// Matching ignores case, as "IAP" is found in "Net_iap_spring_01". The "unknown" list matches too
// and stands first, but it is passed over, and purchases wins over installs, which also matches.
TEST_F(Attribution, TheFirstSegmentWhoseTextOccursInTheCampaignIsChosenAndRemembered) {
    SetRemoteValues(
        R"({"payer_segment":"high","campaign_segment":{"unknown":["net"],"purchases":["IAP"],"installs":["net"]}})");
    StartKernel();
    UserSegment::SetUserSegment("spring", "Net_iap_spring_01");
    // The relaunch drops what was held in memory, so the segment read below must come from the
    // store.
    StartKernel();
    UserSegment::InitOnStart();
    EXPECT_EQ(*UserSegment::userCampaignSegment, UserCampaignSegment::purchases);
    EXPECT_EQ(*UserSegment::userPaySegment, UserPaySegment::high);
}

using SocialLogin = Attribution;

TEST_F(SocialLogin, StopsTimeWhileItsDialogShowsAndGivesTheTokenOnlyToTheGame) {
    settings.push_back(R"({"social":{"delay":0.2}})");
    StartKernel();
    auto& social = *Kernel::Resolve<FacebookController>();
    std::string token;
    std::vector<bool> events;
    social.onLoggingCallback = [&](const std::string& given) { token = given; };
    social.loggedEvent = [&](bool loggedIn) { events.push_back(loggedIn); };

    // Nobody is logged in yet, so this call must raise no event. The same holds for the second of
    // the two calls below, which leaves just one true and one false.
    social.LogOut();
    social.LoginWithFacebook();
    EXPECT_EQ(Time::Scale(), 0);
    // The wait gets past the dialog although the time scale is 0, so it does not depend on scaled
    // time.
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_THAT(token, Not(IsEmpty()));

    social.LogOut();
    social.LogOut();
    Wait(1);
    EXPECT_THAT(events, ElementsAre(true, false));
    ExpectKeptSecret(token);
}

// Both callbacks write to one list, so a single empty token means that just one of them was
// called, and only once, in each case.
TEST_F(SocialLogin, AFailedStartOrACancelledLoginLeavesNobodyLoggedIn) {
    for (const char* trouble : {R"({"social":{"available":false}})", R"({"social":{"loginOutcome":"Cancelled"}})"}) {
        settings = {trouble};
        std::vector<std::string> tokens;
        LaunchKernel();
        auto& social = *Kernel::Resolve<FacebookController>();
        // The callbacks are set before the services are awaited, so that a call made during
        // start-up would be recorded too.
        social.loggedReadyCallback = social.onLoggingCallback = [&](const auto& token) { tokens.push_back(token); };
        WaitForServices();
        social.LoginWithFacebook();
        Wait(1);
        EXPECT_THAT(tokens, ElementsAre("")) << trouble;
    }
    EXPECT_EQ(CountLogged("Failed to Initialize the Facebook SDK"), 1);
    EXPECT_EQ(CountLogged("User cancelled login"), 2);
}

}  // namespace
}  // namespace support
