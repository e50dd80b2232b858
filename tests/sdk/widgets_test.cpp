/*
 * Tests the SDK's log panel, rating popup, background fitting, scale animation, certificate pin
 * and small helpers in scenes that the tests build themselves. The two fixtures launch an empty
 * app first, as scene objects, time and settings belong to a running one; the date checks need
 * none and are plain tests. Where a panel or popup is tried, the scene is built in one go and the
 * component is then looked up and driven by direct calls.
 */
#include "engine/ui/widgets.h"

#include <gmock/gmock.h>

#include "engine/host/settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "sdk/log/testing_settings.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/utilities/pinned_certificate.h"
#include "sdk/utilities/vorel_helper.h"
#include "sdk/widgets/background_fitter.h"
#include "sdk/widgets/sdk_extenstions.h"
#include "sdk/widgets/sdk_rate_us.h"
#include "sdk/widgets/stop_time.h"
#include "support/app_test.h"

namespace support {
namespace {

using namespace sdk;
using testing::SizeIs;

class SdkWidgets : public AppTest {
    void SetUp() override {
        Launch([] {});
    }
};

class SdkLog : public SdkWidgets {
protected:
    // Channels, colours and filter buttons belong together by index, so filterToggle[1] switches
    // channels[1]. The panel shows two lines at most, which the tests rely on.
    static UIDebugLog& AddPanel(const std::vector<LogType>& channels) {
        Scene::Build([&] {
            auto& panel = SceneObject::Create("Panel").Add<UIDebugLog>();
            panel.txt = panel.Object().Add<Text>();
            panel.maxLog = 2;
            panel.acceptedLogs = channels;
            // The second colour is out of range on purpose: in the markup 0.5 becomes 7F and 2 is
            // held at FF, which gives #007FFF.
            panel.colors = {Color::Hex(0xff0000), {0, 0.5f, 2, 1}};
            for (int i = 0; i < 2; ++i) {
                SceneObject& filter = panel.Object().AddChild("Filter");
                panel.filterImgs.emplace_back(filter.Add<Image>());
                panel.filterToggle.emplace_back(filter.Add<Button>());
            }
        });
        return *Scene::Find<UIDebugLog>();
    }
};

TEST_F(SdkLog, WithoutAPanelKeepsTheLastFiftyForcedServiceLines) {
    // 51 lines for 50 places: "0" is pushed out, and "1" becomes the oldest.
    for (int i = 0; i <= 50; ++i) UIDebugLog::Log(std::to_string(i), true);
    // None of the next three calls may enter the buffer: this one is not forced, the second is on
    // another channel, and the third comes after the debug level was set to 1.
    UIDebugLog::Log("unforced");
    UIDebugLog::Log("ad", true, LogType::Ads);
    *TestingSettings::DebugLevel = 1;
    UIDebugLog::Log0("silenced", true);
    ASSERT_THAT(UIDebugLog::GetLogs(), SizeIs(50));
    EXPECT_EQ(UIDebugLog::GetLogs().front(), "1");
    EXPECT_EQ(UIDebugLog::GetLogs().back(), "50");
    EXPECT_EQ(CountLogged("Ads:Vorel ad"), 1);
}

TEST_F(SdkLog, APanelShowsItsChannelsLastLinesAndFiltersWithoutDeleting) {
    UIDebugLog& panel = AddPanel({LogType::Ads, LogType::Service});
    UIDebugLog::Log("dropped");
    UIDebugLog::Log("ad", false, LogType::Ads);
    UIDebugLog::Log("foreign", true, LogType::Bypass);
    UIDebugLog::LogError("trouble");
    // Three lines were accepted and two fit, so "dropped" is gone; "foreign" is on a channel the
    // panel does not take. A blank and a line break stand between lines, but not after the last.
    const std::string both = "<color=#FF0000>Ads</color>: ad \n<color=#007FFF>Service</color>: trouble";
    EXPECT_EQ(panel.txt->text, both);
    EXPECT_EQ(CountLogged("trouble"), 0);

    // Switches the Service channel off; the second press brings its line back, so the filter only
    // hides.
    panel.filterToggle[1]->onClick();
    EXPECT_EQ(panel.txt->text, "<color=#FF0000>Ads</color>: ad");
    panel.filterToggle[1]->onClick();
    EXPECT_EQ(panel.txt->text, both);
}

TEST_F(SdkLog, ABufferedLineShowsOnAPanelThatLacksItsChannel) {
    UIDebugLog::Log("early", true);
    UIDebugLog& panel = AddPanel({LogType::Ads});
    // Ads is now hidden, yet the early line stays, as it belongs to none of the panel's channels
    // and has no prefix.
    panel.filterToggle[0]->onClick();
    EXPECT_EQ(panel.txt->text, "early");
    // With one channel there is nothing for the second button to filter, so it is switched off.
    EXPECT_FALSE(panel.filterToggle[1]->Object().IsActiveSelf());
}

TEST_F(SdkWidgets, TheRatingPopupsScriptsFollowTheStarsAndStartOverAtEachShow) {
    Ref<Button> send;
    Scene::Build([&] {
        SceneObject& object = SceneObject::Create("Rating");
        auto& popup = object.Add<SdkRateUs>();
        popup.rateUs = object.AddChild("Stars");
        popup.feedBack = object.AddChild("Feedback");
        object.Add<StopTime>();
        // Keeps its default comparison, which shows the object from three stars up. The other
        // script is set to the opposite, at most three, so that at exactly three both hold.
        auto& thirdStar = object.AddChild("Third").Add<IntScriptSetActive>();
        thirdStar.value = 3;
        auto& complaint = object.Add<IntScriptSetInteractable>();
        complaint.value = 3;
        complaint.type = IntScript::CompareType::SmallerOrEqual;
        complaint.btn = send = object.AddChild("Send").Add<Button>();
        popup.starScripts = {thirdStar, complaint};
    });
    SdkRateUs& popup = *SdkRateUs::Instance();
    // A scale other than 1 shows that closing restores the earlier value and does not just set 1.
    Time::SetScale(0.5f);
    popup.ShowRateUs();
    EXPECT_EQ(Time::Scale(), 0);
    for (const int stars : {2, 3, 4}) {
        popup.ChooseStar(stars);
        // Find passes over inactive objects, so a null result means the script has hidden it.
        EXPECT_EQ(Find("Third") != nullptr, stars >= 3);
        EXPECT_EQ(send->IsInteractable(), stars <= 3);
    }

    popup.ShowFeedbackForm();
    popup.Close();
    EXPECT_EQ(Time::Scale(), 0.5f);
    // The last choice was four stars and the feedback form was open; neither may be left over at
    // the next show.
    popup.ShowRateUs();
    EXPECT_TRUE(Find("Stars"));
    EXPECT_FALSE(Find("Third") || Find("Feedback"));
}

TEST_F(SdkWidgets, AFittedBackgroundCoversTallAndWideScreens) {
    // The larger of the two ratios wins. For 1080x2400 these are 1 and 1.25, so 1080x1920 grows to
    // 1350x2400; for 1440x1080 they are 1.33 and 0.56, which gives 1440x2560.
    for (const auto& [screen, covering] :
         {std::pair{Vec2(1080, 2400), Vec2(1350, 2400)}, {{1440, 1080}, {1440, 2560}}}) {
        host.display.size = screen;
        Launch([] {
            SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().Object();
            canvas.AddChild("Picture").Add<BackgroundFitter>().size = {1080, 1920};
        });
        Step();
        EXPECT_LT(Distance(Find("Picture")->WorldRect().Size(), covering), 0.1f);
    }
}

TEST_F(SdkWidgets, AScaleInEndsOnItsCurveWhileTimeStandsStill) {
    auto& action = SceneObject::Create("Badge").Add<ActionScriptScaleIn>();
    action.curve.keys = {{0, 0.2f}, {1, 1.5f}};
    Time::SetScale(0);
    action.StartAction();
    // The first key applies at once, before any frame has passed.
    EXPECT_EQ(action.Object().Scale(), Vec2(0.2f));
    Wait(0.6);
    // The end value is the curve's own 1.5, not 1, and it is reached at time scale 0, so the
    // animation runs on real time.
    EXPECT_EQ(action.Object().Scale(), Vec2(1.5f));
}

TEST_F(SdkWidgets, OnlyThePinnedKeysCertificateIsAccepted) {
    using Pin = AcceptAllCertificatesSignedWithASpecificKeyPublicKey;
    const std::string certificate = R"(-----BEGIN CERTIFICATE-----
MIIBczCCARmgAwIBAgIUOpyHO65HZg3+02h21xUFzFts2mAwCgYIKoZIzj0EAwIw
DzENMAsGA1UEAwwEdGVzdDAeFw0yNjEyMjYxMjUzNDhaFw0yNjEyMjcxMjUzNDha
MA8xDTALBgNVBAMMBHRlc3QwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAATz51yH
HqJKTe5I+eFzlyuggde8bBy4p4UZlKfZGVHurExHq33vvhkViP7gQ+Yv2am/MbcW
4rRsePJgL9/cZ2DRo1MwUTAdBgNVHQ4EFgQUCMSrIPd4FBxHvdyw7MPLw2UBUAkw
HwYDVR0jBBgwFoAUCMSrIPd4FBxHvdyw7MPLw2UBUAkwDwYDVR0TAQH/BAUwAwEB
/zAKBggqhkjOPQQDAgNIADBFAiEA+HHHwqv+EQBCI5nQHTEByuzQ2LTiPg7PBEsB
faIaQM0CIGMhSzekKudzh6tZsRmqCPYMTSfmK8HqdtliGOxTFSgP
-----END CERTIFICATE-----
)";
    const std::string key =
        "04F3E75C871EA24A4DEE48F9E173972BA081D7BC6C1CB8A7851994A7D91951EEAC4C47AB7DEFBE191588FEE043E62FD9A9BF31B716E2B4"
        "6C78F2602FDFDC6760D1";
    // Refused before the matching key is set: a missing match must never count as acceptance.
    EXPECT_FALSE(Pin::ValidateCertificate(certificate));
    EXPECT_FALSE(Pin::ValidateCertificate(""));
    Settings::Patch(R"({"security":{"pinnedPublicKey":")" + key + R"("}})");
    EXPECT_TRUE(Pin::ValidateCertificate(certificate));
    // A certificate cut off in the middle is refused even though the right key is pinned.
    EXPECT_FALSE(Pin::ValidateCertificate(certificate.substr(0, 300)));
    // One more byte at the end of the pin must break the match, so a common beginning is not
    // enough.
    Settings::Patch(R"({"security":{"pinnedPublicKey":")" + key + R"(00"}})");
    EXPECT_FALSE(Pin::ValidateCertificate(certificate));
}

TEST_F(SdkWidgets, WipingTheDataEmptiesTheStoreOfAnAppWithoutSavedFiles) {
    Prefs::SetInt("coins", 5);
    VorelHelper::DeleteAllData();
    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_EQ(CountLogged("FileHandler"), 0);
}

TEST(EpochDates, AreTruncatedTowardZero) {
    EXPECT_EQ(SdkExtenstions::GetEpochDate(DateTime::FromDate(1970, 1, 2, 12)), 1);
    // Noon on the last day of 1969 is half a day before the epoch. Truncation makes -0.5 into 0,
    // where rounding down would give -1.
    EXPECT_EQ(SdkExtenstions::GetEpochDate(DateTime::FromDate(1969, 12, 31, 12)), 0);
    // The order is day, month, year: 1 February is 31 days after the epoch, while 2 January would
    // be 1.
    EXPECT_EQ(SdkExtenstions::GetEpochDate(1, 2, 1970), 31);
}

}  // namespace
}  // namespace support
