/*
 * Drives the SDK inspector through whole launches of the app, with a loopback HTTP server in the
 * place of the project lookup and the storage of the library list. Settings patches, put in before
 * each launch, choose the device, manifest, services and addresses; replies can still be exchanged
 * after it, as they are fetched when the inspector validates or shows its screen. Results start
 * with two built-in checks, the project at index 0 and screen tracking at index 1, and the
 * libraries follow from index 2. Log lines and request counts gather over the launches of one
 * test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "sdk/kernel/kernel.h"
#include "sdk/tools/inspector/android_metadata_util.h"
#include "sdk/tools/inspector/vorel_sdk_inspector.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace support {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kLookup = "/public/gcp/project_id";
// The path as the server matches it, decoded and without a query. The request itself writes the
// slashes after /o/ as %2F and ends in ?alt=media.
constexpr const char* kList = "/v0/b/twinpath/o/public/vorel-sdk-inspector/3rdparty_required_libs_v2.json";

class Inspector : public AppTest {
protected:
    // Replaces the whole list of settings, so nothing of an earlier start in the same test stays
    // in force. The server's replies are left as they are.
    void Start(const std::string& patch = "{}") {
        Quit();
        settings = {patch};
        Launch([] {});
    }

    // Sets the lookup's reply afresh, so a test that wants another one must call Serve after this.
    // The caller's patch comes second in the settings, behind the addresses.
    void StartWithServer(const std::string& list, const std::string& patch = "{}") {
        server.Serve(kLookup, {.body = R"({"gcloud_proj_id":"twinpath-local"})"});
        server.Serve(kList, {.body = list});
        Quit();
        settings = {fmt::format(R"({{"inspector":{{"lookupUrl":"{0}","storageUrl":"{0}"}}}})", server.Url("")), patch};
        Launch([] {});
    }

    // The outcome arrives through a callback, so the call waits for it. After a wait in vain two
    // blank entries are returned, which lets callers read index 0 or 1 without running past the
    // end.
    VorelSdkInspector::Results Validate() {
        std::optional<VorelSdkInspector::Results> results;
        VorelSdkInspector::GetInstance().Validate([&results](const auto& outcome) { results = outcome; });
        EXPECT_TRUE(WaitForThreads([&results] { return results.has_value(); }));
        return results.value_or(VorelSdkInspector::Results(2));
    }

    // Returns once the spinner is gone, which happens for a list that cannot be read as well. With
    // a silent server it would fail, and its ASSERT leaves only this helper, not the test.
    void ShowInfo() {
        Kernel::ShowSdkInfo();
        ASSERT_TRUE(WaitForThreads([] { return !Find("LoadingImage"); }));
    }

    LoopbackServer server;
};

TEST_F(Inspector, TheBundledFilesDescribeTheLocalServicesTruly) {
    Start();
    VorelSdkInspector::GetInstance().LogValidate();
    // The wait ends at the first line and the count follows at once, so the eleven lines have to
    // be written in one go.
    ASSERT_TRUE(WaitForThreads([this] { return CountLogged("ShowLogValidate") > 0; }));
    EXPECT_EQ(CountLogged("ShowLogValidate"), 11);
    EXPECT_EQ(CountLogged(": False"), 0);
    EXPECT_THAT(Errors(), IsEmpty());

    Start(R"({"ads":{"fill":false},"device":{"preferences":false,"network":"none",
              "manifest":{"google_analytics_automatic_screen_reporting_enabled":null}}})");
    VorelSdkInspector::GetInstance().LogValidate();
    ASSERT_TRUE(WaitForThreads([this] { return CountLogged(": False") > 0; }));
    // Three failures in all, and one for each name below, leave no room for a fourth: being
    // without a network fails no check of its own.
    EXPECT_EQ(CountLogged(": False"), 3);
    for (const char* name : {"Firebase Disabled Tracking Screen", "Ads", "Shared preferences"}) {
        EXPECT_EQ(CountLogged(fmt::format("VorelSdkInspector: ShowLogValidate {}: False", name)), 1) << name;
    }
}

TEST_F(Inspector, TheProjectPassesOnlyWhenBothIdsAreThereAndEqual) {
    // The configured id is JSON text, quotes included, so that null can stand for an id that is
    // not set. Two missing ids are equal as well, yet must not pass.
    const struct {
        const char* configured;
        LoopbackServer::Reply answer;
        bool passes;
    } cases[] = {
        {R"("p")", {.body = R"({"gcloud_proj_id":"p"})"}, true},
        {R"("p")", {.body = R"({"gcloud_proj_id":"q"})"}, false},
        {R"("p")", {.body = R"({"gcloud_proj_id":"p"})", .status = 500}, false},
        {R"("p")", {.body = R"(["p"])"}, false},
        {"null", {.body = "{}"}, false},
        {"null", {.status = 404}, false},
        {R"("")", {.body = "<html>"}, false},
    };
    for (const auto& [configured, answer, passes] : cases) {
        StartWithServer("[]", fmt::format(R"({{"analytics":{{"projectId":{}}}}})", configured));
        server.Serve(kLookup, answer);
        EXPECT_EQ(Validate()[0].IsValid, passes) << configured << " against " << answer.body;
    }
    // Counted over all seven launches. The replies with status 500 and 404 make the two Get Error
    // lines, even though the first of them carries the matching id; the err lines belong to
    // replies that came with a good status.
    EXPECT_EQ(CountLogged("GetGCPProjectOfApp Get Error: "), 2);
    EXPECT_EQ(CountLogged("GetGCPProjectOfApp err: "), 2);
}

TEST_F(Inspector, TheLookupIsLoggedWithoutThePasswordOfItsAddress) {
    server.Serve(kLookup, {.body = R"({"gcloud_proj_id":"twinpath-local"})"});
    // The last is read only by a transfer that guesses a scheme, and so is never sent.
    for (const char* login : {"http://qa:S3cretPass@", "http:/qa:S3cretPass@", "qa:S3cretPass@"}) {
        Start(fmt::format(R"({{"inspector":{{"lookupUrl":"{}"}}}})", ReplaceAll(server.Url(""), "http://", login)));
        Validate();
    }
    // Both readable forms are logged alike, with two slashes and no login, although the second was
    // configured with a single slash.
    EXPECT_EQ(CountLogged(fmt::format("GetGCPProjectOfApp url: {}{}", server.Url(""), kLookup)), 2);
    EXPECT_EQ(CountLogged("GetGCPProjectOfApp url: an address that cannot be read"), 1);
    EXPECT_EQ(CountLogged("GetGCPProjectOfApp Get Error: the address cannot be read"), 1);
    EXPECT_EQ(CountLogged("S3cretPass"), 0);
    EXPECT_EQ(server.Requests(kLookup), 2);
}

TEST_F(Inspector, TheAppIdCannotChangeTheQuery) {
    StartWithServer("[]", R"({"app":{"id":"a b&app_id=c#d"}})");
    Validate();
    // Unescaped, the & would start a second app_id parameter and the # would cut off the rest.
    // Here the blank becomes %20, & becomes %26, = becomes %3D and # becomes %23.
    EXPECT_EQ(server.LastTarget(kLookup), "/public/gcp/project_id?app_id=a%20b%26app_id%3Dc%23d");
    EXPECT_EQ(server.LastTarget(kList),
              "/v0/b/twinpath/o/public%2Fvorel-sdk-inspector%2F3rdparty_required_libs_v2.json?alt=media");
}

TEST_F(Inspector, AFailedDownloadIsTriedAgainAndAGoodOneIsKept) {
    StartWithServer("");
    server.Serve(kList, {.status = 503});
    // Only the two built-in checks remain when the list cannot be fetched.
    EXPECT_EQ(Validate().size(), 2U);
    EXPECT_THAT(Errors(), ElementsAre("Error: HTTP status 503"));

    server.Serve(kList, {.body = R"([{"name":"One"}])"});
    EXPECT_EQ(Validate().size(), 3U);
    EXPECT_EQ(Validate().size(), 3U);
    // Three validations fetched the list twice, once for the 503 and once for the good reply,
    // which the third one reused. The project is looked up anew each time, hence three requests
    // there.
    EXPECT_EQ(server.Requests(kList), 2);
    EXPECT_EQ(server.Requests(kLookup), 3);
}

TEST_F(Inspector, JudgesEachFormOfLibrary) {
    // Builds a library's one class entry: of("Ads", X) gives
    // "classes":[{"name":"org.twinpath.Ads",X}].
    const auto of = [](const char* name, const char* members) {
        return fmt::format(R"("classes":[{{"name":"org.twinpath.{}",{}}}])", name, members);
    };
    // The rules these cases pin down: keys match in any letter case, but class and field names do
    // not. Every name in classesName must exist; with classesNameXOR beside it, exactly one of the
    // two lists must. A failing classes entry is not made up for by a good classesName. Missing
    // dependencies do not count against the library itself, and a library with nothing to check
    // fails. A field of the unknown type "other" passes on its name alone, while a known type has
    // to fit.
    const std::pair<std::string, bool> cases[] = {
        {R"("CLASSESNAME":["org.twinpath.Ads","org.twinpath.Consent"])", true},
        {R"("classesName":["org.twinpath.Ads","java.lang.Runtime"])", false},
        {R"("classesName":["x"],"classesNameXOR":["org.twinpath.Ads"])", true},
        {R"("classesName":["org.twinpath.Ads"],"classesNameXOR":["org.twinpath.Consent"])", false},
        {R"("classesName":["x"],"classesNameXOR":["y"])", false},
        {R"("classes":[{"name":"x"}],"classesName":["org.twinpath.Ads"])", false},
        {R"("classesName":["org.twinpath.Ads"],"deps":[{"name":"missing"}])", true},
        {R"("classes":[],"classesName":null)", false},
        {of("Analytics", R"("Fields":["INSTANCE",{"name":"INSTANCE"},{"Name":"INSTANCE","type":"other"}])"), true},
        {of("Analytics", R"("fields":["instance"])"), false},
        {of("Analytics", R"("fields":[{"name":"INSTANCE","type":"bool"}])"), false},
        {of("Attribution", R"("fields":[{"name":"APP_ID","type":"string"}])"), false},
        {of("Ads", R"("fields":[{"name":"HAS_FILL","type":"bool"}])"), true},
        {of("Ads", R"("fields":[{"name":"AD_UNITS","type":"int"}])"), false},
        {of("Preferences", R"("methods":[{"name":"getDefault","requireContext":true}])"), true},
        {of("Preferences", R"("methods":[{"name":"getDefault"}])"), false},
        {of("Social", R"("methods":[{"name":"isAvailable","isBool":true}])"), false},
        {of("Social", R"("methods":[{"name":"exec","requireContext":true}])"), false},
    };
    // The cases for APP_ID, AD_UNITS and isAvailable fail because of this patch: the app id is
    // empty, the ad units are null and the social service is not available.
    Start(R"({"attribution":{"appId":""},"ads":{"units":null},"social":{"available":false}})");
    for (const auto& [members, passes] : cases) {
        const auto list = LibRequiredData::fromJSONArray("[{" + members + "}]");
        ASSERT_TRUE(list) << members;
        EXPECT_EQ(validateRequireLib(list->front()).IsValid, passes) << members;
    }
    // The True at the end of this line does not mean that the field was found: the library that
    // asks for instance was judged not valid above.
    EXPECT_EQ(CountLogged("IsClassesExistedFields: org.twinpath.Analytics , instance , True"), 1);
    EXPECT_EQ(CountLogged("IsClassesExistedMethods err: "), 2);
}

TEST_F(Inspector, AMalformedListIsLoggedAndStopsTheSpinner) {
    for (const char* list : {"", "[{", R"({"name":"a"})", R"([{"classesName":"a"}])", R"([{"deps":[7]}])"}) {
        StartWithServer(list);
        // Taken after the launch, so that the one error expected below is due to showing the
        // screen.
        const auto errors = Errors().size();
        ShowInfo();
        EXPECT_FALSE(Find("CloseButton")) << list;
        ASSERT_EQ(Errors().size(), errors + 1) << list;
        EXPECT_THAT(Errors().back(), HasSubstr("does not parse"));
    }
}

TEST_F(Inspector, AHostileListCannotForgeLinesOrFloodTheScreen) {
    // In the raw string \n is a JSON escape, so the line break comes into being only when the list
    // is parsed. Each one must turn into a blank, or a name could start a log line of its own.
    StartWithServer(R"([{"name":"a\nb","classes":[{"name":"org.twinpath.Ads","fields":["c\nd"]}]},{"name":")" +
                    std::string(100'000, 'W') + R"("}])");
    const auto results = Validate();
    // The two built-in checks and the two libraries.
    ASSERT_EQ(results.size(), 4U);
    EXPECT_EQ(results[2].Name, "a b");
    EXPECT_EQ(CountLogged(" , c d , True"), 1);
    EXPECT_EQ(results[3].Name.size(), 200U);

    // Repeats the piece as often as it fits whole into the given number of bytes.
    const auto repeated = [](std::string_view piece, std::size_t bytes) {
        std::string text;
        while (text.size() + piece.size() <= bytes) text += piece;
        return text;
    };
    // A long name is cut before the character that would pass 200 bytes, whatever its length.
    for (const std::string_view piece : {"\u00e9", "\u20ac", "\U0001F600"}) {
        // The leading W keeps byte 200 off a character's edge. With the two-byte piece, 1 + 99 * 2
        // = 199 bytes stay, as the next piece would end at 201; with the four-byte one, 1 + 49 * 4
        // = 197 stay.
        const std::string name = "W" + repeated(piece, 300);
        const auto libraries = LibRequiredData::fromJSONArray(R"([{"name":")" + name + R"("}])");
        ASSERT_TRUE(libraries);
        EXPECT_EQ(libraries->at(0).name, "W" + repeated(piece, 199)) << piece;
    }

    // A library with a thousand dependencies makes the whole list unreadable; it is not cut short
    // as a long name is.
    EXPECT_FALSE(
        LibRequiredData::fromJSONArray(R"([{"deps":[)" + Join(std::vector<std::string>(1000, "{}"), ",") + "]}]"));
}

TEST_F(Inspector, TheSpinnerTurnsInGameTimeWhileTheServerIsSilent) {
    StartWithServer("[]");
    server.Serve(kLookup, {.manner = LoopbackServer::Manner::Silent});
    // Called directly, since ShowInfo would wait for the spinner to go, and it stays while the
    // lookup has no answer.
    Kernel::ShowSdkInfo();
    Wait(0.5);
    Time::SetScale(0);
    Wait(0.5);
    // The first half second turns it by 100 degrees, about 200 a second. The second half passes at
    // time scale 0 and adds nothing; a spinner on real time would be near 200 by now.
    EXPECT_NEAR(Find("LoadingImage")->Rotation(), 100, 8);
}

TEST_F(Inspector, ListsDependenciesUnderTheirLibraryAndEachOverlayClosesByItself) {
    StartWithServer(R"([{"name":"A","deps":[{"name":"B","deps":[{"name":"C"}]},{"name":"D"}]},
                        {"name":"E","classesName":["org.twinpath.Ads"]}])");
    ShowInfo();
    // The built-in checks fill the first two rows, so library A is in the third. Rows are 80
    // apart, and each level of dependency moves the name 20 to the right.
    float y = -260;
    for (const auto& [name, x] : {std::pair{"A", 20}, {"B", 40}, {"C", 60}, {"D", 40}, {"E", 20}}) {
        EXPECT_EQ(Find(std::string("Item ") + name)->AnchoredPosition(), Vec2(x, y)) << name;
        y -= 80;
    }
    EXPECT_EQ(Find("Content")->Size().y, 80 * 7 + 180);
    // A names no class to look for and so fails, in red; E finds its class and is green.
    EXPECT_EQ(Find("Item A")->Get<Text>()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Find("Item E")->Get<Text>()->color, (Color{0, 1, 0, 1}));

    const Vec2 close = ScreenPointOf(*Find("CloseButton"));
    // Lays a second overlay over the first, with its close button at the same point. One tap must
    // remove only one of them, so the other's Item A is still found.
    ShowInfo();
    TapScreen(close);
    EXPECT_TRUE(Find("Item A"));
    TapScreen(close);
    EXPECT_FALSE(Find("Item A"));
}

TEST_F(Inspector, ReadsTheManifestByType) {
    Start(R"({"device":{"manifest":{"a.text":"x","a.count":3,"a.share":0.5}}})");
    EXPECT_EQ(AndroidMetadataUtil::GetMetaData<std::string>("a.text"), "x");
    EXPECT_EQ(AndroidMetadataUtil::GetMetaData<int>("a.count"), 3);
    EXPECT_EQ(AndroidMetadataUtil::GetMetaData<float>("a.share"), 0.5f);
    // The entry is a text, so asking for a number yields the default.
    EXPECT_EQ(AndroidMetadataUtil::GetMetaData("a.text", 7), 7);

    Start(R"({"device":{"manifest":null}})");
    // Without a manifest the default is returned too, but this time an error is logged.
    EXPECT_TRUE(AndroidMetadataUtil::GetMetaData("key", true));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Error retrieving metadata 'key': ")));
    EXPECT_FALSE(Validate()[1].IsValid);
    EXPECT_EQ(CountLogged("GetDisabledAutoTrackingScreenFirebase err: the app has no manifest"), 1);
}

TEST_F(Inspector, FingerprintsTheCertificateOnOldAndNewSystems) {
    const std::string file = dataFolder + "/certificate";
    const auto infosAt = [&](int apiLevel) {
        Start(fmt::format(R"({{"device":{{"apiLevel":{},"certificate":"{}"}}}})", apiLevel, file));
        return VorelSdkInspector::GetSignatureInfos();
    };
    // The file is not written yet: the failure is logged once and gives an empty list, not an
    // entry with blank fingerprints.
    EXPECT_THAT(infosAt(33), IsEmpty());
    EXPECT_EQ(CountLogged("GetSignatures error: "), 1);

    // These bytes are no certificate, so they are hashed as they stand, and the fingerprints are
    // the well-known SHA-1 and SHA-256 digests of "abc".
    WriteFile(file, "abc");
    for (const int apiLevel : {32, 33}) {
        const auto infos = infosAt(apiLevel);
        ASSERT_EQ(infos.size(), 1U);
        EXPECT_EQ(infos[0].sha1, "a9:99:3e:36:47:06:81:6a:ba:3e:25:71:78:50:c2:6c:9c:d0:d8:9d");
        EXPECT_THAT(infos[0].sha256, testing::StartsWith("ba:78:16:bf:8f:01:"));
    }
}

TEST_F(Inspector, FingerprintsACertificateByItsBytesWhetherItsFileIsPemOrDer) {
    const std::string pem = R"(-----BEGIN CERTIFICATE-----
MIIBeDCCAR+gAwIBAgIUFrUm5LVLCYH7SGY29Tu520zfUEAwCgYIKoZIzj0EAwIw
EjEQMA4GA1UEAwwHc2lnbmluZzAeFw0yNjEyMjkxOTU5MzFaFw0zNjEyMjYxOTU5
MzFaMBIxEDAOBgNVBAMMB3NpZ25pbmcwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNC
AAT2QWGivCp+UPQQXRV1lmAgf4T+EQ8yIlstGtzDHxVSTbIcllRlgwNp2fk5t0dN
BXinyya4rSXD7TULO1F7/4L3o1MwUTAdBgNVHQ4EFgQUE04Nca44orYrXf2pqbP5
PfATIUIwHwYDVR0jBBgwFoAUE04Nca44orYrXf2pqbP5PfATIUIwDwYDVR0TAQH/
BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiB9IVeOxGxq+QelTPhDkcm0X7ThrLpl
x1HM2dqh/BKoogIgHFJrFQULJUwkpEAXjY932xAgQ5RN+irbGjtz/OluoQQ=
-----END CERTIFICATE-----
)";
    // The same certificate in its binary form, two hex digits to a byte.
    const std::string derDigits =
        "308201783082011fa003020102021416b526e4b54b0981fb486636f53bb9db4cdf5040300a06082a8648ce3d04030230123110300e0603"
        "55"
        "04030c077369676e696e67301e170d3236313232393139353933315a170d3336313232363139353933315a30123110300e06035504030c"
        "07"
        "7369676e696e673059301306072a8648ce3d020106082a8648ce3d03010703420004f64161a2bc2a7e50f4105d15759660207f84fe110f"
        "32"
        "225b2d1adcc31f15524db21c965465830369d9f939b7474d0578a7cb26b8ad25c3ed350b3b517bff82f7a3533051301d0603551d0e0416"
        "04"
        "14134e0d71ae38a2b62b5dfda9a9b3f93df0132142301f0603551d23041830168014134e0d71ae38a2b62b5dfda9a9b3f93df013214230"
        "0f"
        "0603551d130101ff040530030101ff300a06082a8648ce3d040302034700304402207d21578ec46c6af907a54cf84391c9b45fb4e1acba"
        "65"
        "c751ccd9daa1fc12a8a202201c526b15050b254c24a440178d8f77db102043944dfa2adb1a3b73fce96ea104";
    std::string der;
    for (std::size_t i = 0; i < derDigits.size(); i += 2) {
        // A pair such as "82" is read in base 16 and becomes the single byte 0x82.
        der.push_back(static_cast<char>(std::stoi(derDigits.substr(i, 2), nullptr, 16)));
    }
    const std::string file = dataFolder + "/certificate";
    // All three must give the same fingerprints, so PEM has to be decoded before it is hashed, and
    // text ahead of its BEGIN line skipped. Hashing the file as it stands would give three
    // different results.
    for (const std::string& content : {pem, "Bag Attributes\n    friendlyName: signing\n" + pem, der}) {
        WriteFile(file, content);
        Start(fmt::format(R"({{"device":{{"certificate":"{}"}}}})", file));
        const auto infos = VorelSdkInspector::GetSignatureInfos();
        ASSERT_EQ(infos.size(), 1U);
        EXPECT_EQ(infos[0].sha1, "49:56:6c:21:10:1e:df:60:ab:a9:c0:bc:e6:29:96:4a:ca:fb:6f:39");
        EXPECT_EQ(infos[0].sha256,
                  "9f:bd:15:c0:9c:1e:f4:61:4e:0e:e9:27:3e:6f:69:71:7c:b3:56:13:a8:4b:93:c9:31:2f:f3:a7:c7:c3:74:a7");
    }
    EXPECT_EQ(CountLogged("is not an X.509 certificate"), 0);
}

}  // namespace
}  // namespace support
