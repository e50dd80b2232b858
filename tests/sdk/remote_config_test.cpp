/*
 * Runs the remote configuration against a loopback HTTP server, from launch through fetch to the
 * values the game reads. A test publishes a JSON document, launches the kernel, which starts a
 * fetch by itself, and waits for that fetch to end. The document has to be published before the
 * launch or pause that is meant to fetch it. Saved values outlive a launch, so several tests
 * launch twice and compare what is read before and after the second fetch ends.
 */
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "engine/time/time.h"
#include "game/tracking/remote_values.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/remote/base_remote_database.h"
#include "sdk/remote/remote_config_controller.h"
#include "sdk/remote/remote_config_helper.h"
#include "support/kernel_test.h"
#include "support/loopback_server.h"

namespace support {
namespace {

using namespace sdk;
using enum RemoteConfigKey;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class RemoteConfig : public KernelTest {
protected:
    // The server is a member, so it is already constructed when this body asks for its address.
    // The setting must be in place before a launch, because the kernel fetches from there.
    RemoteConfig() { settings.push_back(R"({"remoteConfig":{"url":")" + server.Url("/config") + R"("}})"); }

    void Publish(const std::string& document) { server.Serve("/config", {document}); }

    /// Does something that starts a fetch, and waits for that to end.
    void AwaitFetch(const std::function<void()>& start) {
        const auto ended = [this] {
            return CountLogged("Fetch completed") + CountLogged("Fetch encountered") + CountLogged("Fetch canceled");
        };
        // The log keeps lines from earlier fetches and launches, so only a rise above this count
        // shows a new end. It is taken before the start, or a fetch that ended during it would be
        // missed. With an empty start the wait is for a fetch already under way, which must not
        // have ended yet.
        const int before = ended();
        start();
        ASSERT_TRUE(WaitForThreads([&] { return ended() > before; }));
    }

    void LaunchAndFetch() {
        AwaitFetch([this] { LaunchKernel(); });
    }

    // Takes a point on the real-time clock, not a duration: a call with 301 after one with 299
    // advances just the remainder. Calls within a launch therefore need rising times.
    void PauseAt(double realTime) {
        host.Advance(realTime - Time::RealTime());
        Pause();
        Resume();
    }

    // No document or default here gives this key a 7, so 120 shows the built-in default answering,
    // while 7 would mean that the key had no value at all.
    static std::int64_t Gap() { return RemoteConfigHelper::GetValueInt(interstitial_time_gap, 7); }

    LoopbackServer server;
};

// Each stage is read before the next source can take over, so the order of reads and waits is the
// point of the test.
TEST_F(RemoteConfig, ReadsFetchedThenCachedThenDefaultThenFallback) {
    Publish(R"({"interstitial_time_gap":45,"difficulty":"3","no_banner":true,"tile_move_interval":9})");
    LaunchKernel();
    EXPECT_EQ(Gap(), 120);
    // This key has no default, so until the fetch ends the caller's fallback answers. Afterwards
    // the text "3" is read as the number 3.
    EXPECT_EQ(RemoteConfigHelper::GetValueInt(difficulty, 7), 7);
    AwaitFetch([] {});
    EXPECT_EQ(Gap(), 45);
    EXPECT_EQ(RemoteConfigHelper::GetValueInt(difficulty, 7), 3);

    Publish(R"({"interstitial_time_gap":60})");
    Relaunch();
    // The second launch has not taken in the 60 yet, so this 45 comes from the cache that the
    // first fetch left.
    EXPECT_EQ(Gap(), 45);
    EXPECT_EQ(RemoteConfigHelper::GetValueDouble(interstitial_time_gap), 45) << "as the QA tools read it";
    EXPECT_TRUE(RemoteConfigHelper::GetValueBoolean(no_banner));
    EXPECT_EQ(RemoteConfigHelper::GetValueInt(difficulty, 7), 7) << "only keys with a default are cached";
    EXPECT_EQ(game::kTileMoveInterval.Read(), 9);
    AwaitFetch([] {});
    EXPECT_EQ(Gap(), 60);
    // The new document leaves out both keys. A successful fetch therefore ends the cached true and
    // 9, and the defaults answer again.
    EXPECT_FALSE(RemoteConfigHelper::GetValueBoolean(no_banner));
    EXPECT_EQ(game::kTileMoveInterval.Read(), game::kTileMoveInterval.defaultValue);
    EXPECT_THAT(Errors(), IsEmpty());
}

// Every failure is tried in a launch of its own, so the values that still answer must have been
// kept from the first, successful launch.
TEST_F(RemoteConfig, AFailedFetchLeavesTheLastValuesAnswering) {
    Publish(R"({"interstitial_time_gap":45,"difficulty":3,"policy_url":"fetched"})");
    LaunchAndFetch();

    // Read whole, such an object would hold a frame up for seconds.
    std::string wide = "{";
    for (int i = 0; i < 20'000; ++i) wide += '"' + std::to_string(i) + R"(":0,)";
    // Pairs a reply with a fragment of the complaint it must log. Some bodies are valid JSON, so
    // that the size, the member count or the status alone causes the failure. The wait of 7200
    // seconds is two hours, and must be logged as a time in hour 14.
    const std::vector<std::pair<LoopbackServer::Reply, std::string>> failures{
        {{"<html>"}, "not a JSON object"},
        {{std::string(100'000, '[')}, "nested too deeply"},
        {{wide + R"("last":0})"}, "too many members"},
        {{std::string(300'000, ' ') + "{}"}, "larger than"},
        {{"{}", 503}, "HTTP status 503"},
        {{"{}", 429, {{"Retry-After", "7200"}}}, "Fetch throttled until 2025-03-10T14:"},
    };
    for (const auto& [reply, complaint] : failures) {
        SCOPED_TRACE(complaint);
        const int complaints = CountLogged(complaint);
        server.Serve("/config", reply);
        LaunchAndFetch();
        EXPECT_EQ(CountLogged(complaint), complaints + 1);
        EXPECT_EQ(*RemoteConfigController::FetchStatus, ConfigFetchStatus::FetchedFail);
        EXPECT_FALSE(FireBaseController::FireBaseRemoteReady());
        EXPECT_EQ(Gap(), 45);
    }

    server.Stop();
    LaunchAndFetch();
    // This key is not cached one by one, yet it still gives 3. The last fetched document is kept
    // as a whole and answers again once a fetch has ended, even in failure.
    EXPECT_EQ(RemoteConfigHelper::GetValueInt(difficulty), 3);
    EXPECT_EQ(RemoteConfigHelper::GetValueString("policy_url"), "fetched");
    EXPECT_EQ(RemoteConfigHelper::GetValueString(policy_url), "");
    // One line is written for each ended fetch, failed or not: the first success, the six failures
    // and the stopped server make eight.
    EXPECT_THAT(AttributionLines("LaunchApp"), SizeIs(failures.size() + 2));
}

// A key with an unusable value differs from an absent one: the cached 45 stays, where an absent
// key would fall back to its default.
TEST_F(RemoteConfig, ValuesOfTheWrongTypeDoNotReplaceCachesOrDefaults) {
    Publish(R"({"interstitial_time_gap":45})");
    LaunchAndFetch();
    Publish(R"({"interstitial_time_gap":"soon","turn_off_focus_ads":[],"tile_move_interval":1e99,
                "log_level_start_array":"1,x","delay":{}})");
    LaunchAndFetch();

    EXPECT_EQ(Gap(), 45);
    EXPECT_TRUE(RemoteConfigHelper::GetValueBoolean(turn_off_focus_ads));
    EXPECT_EQ(game::kTileMoveInterval.Read(), game::kTileMoveInterval.defaultValue);
    // One bad element rejects the whole list: "1,x" does not become a list holding 1, and the 13
    // default entries remain.
    EXPECT_THAT(RemoteConfigController::Current()->setting().LogLevelStart.Value(), SizeIs(13));
    EXPECT_EQ(PlayerPrefRemoteFloat("delay", 2).Value(), 2);
}

// The period is 300 seconds. A pause at 299 falls short of it and 301 fetches; 500 is still in the
// second period and 601 fetches again. With the launch that makes three requests, and an extra
// fetch at 299 or 500 would raise the count.
TEST_F(RemoteConfig, APauseRefetchesOnceInEachPeriodAfterTheFirst) {
    Publish("{}");
    LaunchAndFetch();
    Publish(R"({"interstitial_time_gap":45})");

    PauseAt(299);
    AwaitFetch([this] { PauseAt(301); });
    EXPECT_EQ(Prefs::GetInt("remote_value_interstitial_time_gap"), 45);
    PauseAt(500);
    AwaitFetch([this] { PauseAt(601); });
    EXPECT_EQ(server.Requests("/config"), 3);
    EXPECT_EQ(CountLogged("Fetch canceled."), 0);
    EXPECT_THAT(AttributionLines("LaunchApp"), SizeIs(3));
    EXPECT_EQ(CountLogged("FireBaseController initialized"), 1);
}

TEST_F(RemoteConfig, TheGameRunsOnWhileTheServerIsSilentAndANewFetchCancelsTheOld) {
    server.Serve("/config", {.manner = LoopbackServer::Manner::Silent});
    LaunchKernel();
    // The request must have reached the silent server before a document is published, or it could
    // be answered with the 45 and nothing would be left to cancel.
    ASSERT_TRUE(WaitForThreads([this] { return server.Requests("/config") == 1; }));
    Wait(5);
    EXPECT_EQ(*RemoteConfigController::FetchStatus, ConfigFetchStatus::Fetching);
    EXPECT_EQ(Gap(), 120);

    Publish(R"({"interstitial_time_gap":45})");
    RemoteConfigController::Current()->FetchData(true);
    // Waits for the value, not for the end of a fetch, because the cancellation of the old one
    // also counts as an end and could come first.
    ASSERT_TRUE(WaitForThreads([] { return Gap() == 45; }));
    EXPECT_EQ(CountLogged("Fetch canceled."), 1);
    EXPECT_EQ(CountLogged("Latest Fetch call still pending."), 1);
}

// A table may arrive as an object or as JSON text inside a string; both forms are used here.
TEST_F(RemoteConfig, PerLevelTablesAreBuiltAtEachSuccessAndABadOneStandsAlone) {
    Publish(R"({"by_level_condition_interstitial_time_gap":"{\"data\":7}",
        "by_level_condition_inter_common_time_gap":{"data":[{"key":1,"value":30},{"key":10,"value":20},{"key":50}]},
        "by_level_condition_inter_rw_time_gap":{"data":[{"key":10,"value":20},{"key":1,"value":30}]},
        "by_level_condition_admob_banner_id":"{\"data\":[{\"key\":5,\"value\":\"late\"}]}"})");
    LaunchAndFetch();
    const auto lookUp = [](RemoteConfigKey key, int level) {
        return RemoteConfigController::Current()->GetValueByLevel(key, level, -1);
    };
    // The entry with the highest key not above the level answers: 9 gives the 30 of key 1, and 49
    // the 20 of key 10. Level 0 lies below the first key, so the caller's -1 comes back. Key 50
    // has no value and counts as 0.
    for (const auto& [level, gap] : {std::pair{0, -1}, {1, 30}, {9, 30}, {10, 20}, {49, 20}, {INT_MAX, 0}}) {
        EXPECT_EQ(lookUp(by_level_condition_inter_common_time_gap, level), gap) << level;
    }
    // Keys must ascend, as tables are not sorted on arrival: here key 10 comes first and is above
    // level 5, so the entry for key 1 is not reached.
    EXPECT_EQ(lookUp(by_level_condition_inter_rw_time_gap, 5), -1);
    EXPECT_EQ(lookUp(by_level_condition_interstitial_time_gap, 5), -1);
    EXPECT_EQ(CountLogged(R"(by_level_condition_interstitial_time_gap:{"data":7})"), 1);
    // The overload without a level uses the user level held by this controller, so it has to be
    // set first.
    Kernel::Resolve<FireBaseController>()->SetUserLevel(5);
    EXPECT_EQ(RemoteConfigController::Current()->GetValueByLevel(by_level_condition_admob_banner_id, "early"), "late");

    Relaunch();
    // Tables are not cached: until the new launch's fetch succeeds there is none, and the fallback
    // answers.
    EXPECT_EQ(lookUp(by_level_condition_inter_common_time_gap, 10), -1);
    EXPECT_THAT(ReadFile(dataFolder + "/crashes.jsonl").value_or(""), HasSubstr("expected a list"));
}

// Reading a value is what compares it with the remote one and saves it, so the reads here are
// steps of the test as well as checks.
TEST_F(RemoteConfig, FollowingValuesKeepTheLastRemoteValueAcrossLaunches) {
    const PlayerPrefRemoteFloat close("close", 1), far("far", 1);
    const PlayerPrefRemoteArrayInt list("list", {0});
    const PlayerPrefRemoteString text("text", "default");
    Publish(R"({"close":1.0005,"far":1.01,"list":"1, 4,8","text":"remote"})");
    LaunchAndFetch();
    // The difference of 0.0005 is too small to count as a change, so nothing is saved; 0.01 is
    // enough.
    EXPECT_EQ(close.Value(), 1);
    EXPECT_FALSE(Prefs::HasKey("close"));
    EXPECT_EQ(far.Value(), 1.01f);
    list.SetSavedData({1, 4, 8});
    EXPECT_THAT(list.Value(), ElementsAre(1, 4, 8));
    EXPECT_EQ(Prefs::GetString("list"), "1, 4,8") << "a list's text is compared and stored as it came";

    server.Stop();
    Relaunch();
    EXPECT_EQ(far.Value(), 1.01f);
    EXPECT_EQ(text.Value(), "default") << "it was never read while the remote value was there";
    list.SetSavedData({2});
    AwaitFetch([] {});
    // The failed fetch brings the last fetched document back, and this read now picks up its text.
    EXPECT_EQ(text.Value(), "remote");
    EXPECT_THAT(list.Value(), ElementsAre(2)) << "a list follows only a fetch that succeeded";
}

// The list gives one key that already has a built-in default, one of an unsupported type and one
// good entry. The bad two must not stop the third.
TEST_F(RemoteConfig, RepeatedAndUnsupportedDefaultsAreLoggedAndSkipped) {
    Publish("{}");
    AwaitFetch([this] {
        LaunchKernel([](Kernel& kernel) {
            auto& entries = kernel.fireBase->remoteConfigController->defaultConfigs2;
            entries = {{"interstitial_time_gap", 1}, {"spot", 1}, {"ratio", 0.25f}};
            entries[1].dataType = DataType::Vector2;
        });
    });
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("duplicate key interstitial_time_gap at "), HasSubstr("key spot")));
    EXPECT_EQ(Gap(), 120);
    EXPECT_FALSE(RemoteConfigHelper::HasKey("spot"));
    // The document is empty, so what was cached is the default itself.
    EXPECT_EQ(Prefs::GetFloat("remote_value_ratio"), 0.25f);
}

// Describe ties JSON names to members, which lets a document set one and leave the other as it is.
struct Prices : DataAsset {
    int hint = 100;
    int shuffle = 200;
    void Describe(JsonFields& field) { field("hint", hint)("shuffle", shuffle); }
};

TEST_F(RemoteConfig, ADatabaseIsOverriddenMemberByMemberUntilTheTextIsWithdrawn) {
    const auto prices = [] {
        return std::pair(Kernel::GetDatabase<Prices>()->hint, Kernel::GetDatabase<Prices>()->shuffle);
    };
    Publish(R"({"shop_database":{"hint":5}})");
    LaunchKernel([](Kernel& kernel) {
        auto& remote = kernel.Object().Add<BaseRemoteDatabase<Prices>>();
        remote.remoteKey = RemoteConfigDatabaseKey::shop_database;
        kernel.databases = {std::make_shared<Prices>()};
        kernel.remoteDatabases = {remote};
    });
    EXPECT_EQ(prices(), std::pair(100, 200));
    AwaitFetch([] {});
    EXPECT_EQ(prices(), std::pair(5, 200));

    Publish("{}");
    Relaunch();
    // The override was saved as text, so it applies from the start of this launch, before the
    // empty document withdraws it.
    EXPECT_EQ(prices(), std::pair(5, 200));
    AwaitFetch([] {});
    EXPECT_EQ(prices(), std::pair(100, 200));
    EXPECT_FALSE(Prefs::HasKey("shop_database"));
}

// Parts compare as numbers, so 1.9 is below 1.10. A missing part ranks below a zero, which puts
// 2.0 under 2.0.0. A version of one number, or with a suffix, cannot be compared and shows
// nothing.
TEST_F(RemoteConfig, AForcedUpdateShowsOnlyForALowerVersion) {
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"1.9.5", R"({"set":true,"version":"2.0"})", true},
        {"1.9.5", "null", false},
        {"1.9", R"({"set":true,"version":"1.10"})", true},
        {"2.0", R"({"set":true,"version":"2.0.0"})", true},
        {"2.0.0", R"({"set":true,"version":"2.0.0"})", false},
        {"1.0", R"({"set":false,"version":"2.0"})", false},
        {"1.0", R"({"set":true,"version":"2"})", false},
        {"1.0-beta", R"({"set":true,"version":"2.0"})", false},
        {"1.0", R"("garbage")", false},
    };
    for (const auto& [version, rule, shown] : cases) {
        // Settings pile up over the loop, and the entry added last decides the version.
        settings.push_back(R"({"app":{"version":")" + version + R"("}})");
        Publish(R"({"force_update":)" + rule + "}");
        LaunchAndFetch();
        EXPECT_EQ(Find("ForceUpdate/Popup") != nullptr, shown) << version << " " << rule;
    }
}

// An interval of 0 makes the update compulsory whatever canClose says: there is no close button,
// and the popup stays after the store opens.
TEST_F(RemoteConfig, OnlyASoftUpdateCanBeLeft) {
    settings.emplace_back(R"({"store": {"url": "https://store.example.org"}})");
    Publish(R"({"force_update":{"set":true,"interval":0,"version":"99.0","canClose":true}})");
    LaunchAndFetch();
    EXPECT_FALSE(Find("ForceUpdate/Close"));
    ASSERT_TRUE(Tap("ForceUpdate/Continue"));
    EXPECT_THAT(host.openedUrls, ElementsAre("https://store.example.org/store/apps/details?id=org.twinpath.game"));
    EXPECT_TRUE(Find("ForceUpdate/Popup"));

    Publish(R"({"force_update":{"set":true,"interval":3,"version":"99.0","canClose":true}})");
    // Either button closes the popup, so each needs a fresh launch. Only Continue opens the store,
    // which brings the total to two.
    for (const char* button : {"ForceUpdate/Continue", "ForceUpdate/Close"}) {
        LaunchAndFetch();
        ASSERT_TRUE(Tap(button));
        EXPECT_FALSE(Find("ForceUpdate/Popup"));
    }
    EXPECT_THAT(host.openedUrls, SizeIs(2));
}

// With no store to open, a compulsory popup would lock the player out, so both kinds get a close
// button even though canClose is false.
TEST_F(RemoteConfig, WithoutAStoreEveryUpdateCanBeLeft) {
    Publish(R"({"force_update":{"set":true,"interval":0,"version":"99.0","canClose":false}})");
    LaunchAndFetch();
    EXPECT_EQ(CountLogged("The update popup can be closed, as no store is set"), 1);
    ASSERT_TRUE(Tap("ForceUpdate/Continue"));
    EXPECT_THAT(host.openedUrls, IsEmpty());
    ASSERT_TRUE(Tap("ForceUpdate/Close"));
    EXPECT_FALSE(Find("ForceUpdate/Popup"));

    Publish(R"({"force_update":{"set":true,"interval":3,"version":"99.0","canClose":false}})");
    LaunchAndFetch();
    ASSERT_TRUE(Tap("ForceUpdate/Close"));
    EXPECT_FALSE(Find("ForceUpdate/Popup"));
}

}  // namespace
}  // namespace support
