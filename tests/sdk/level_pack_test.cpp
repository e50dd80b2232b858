#include <filesystem>

#include "engine/core/strings.h"
#include "engine/net/asset_bundle.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "sdk/remote/download_level_manager.h"
#include "support/kernel_test.h"
#include "support/loopback_server.h"

namespace support {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct Level {
    virtual ~Level() = default;
    void Describe(JsonFields& field) { field("rows", rows); }
    int rows = 0;
};

struct TimedLevel : Level {
    void Describe(JsonFields& field) { field("rows", rows)("seconds", seconds); }
    int seconds = 0;
};

struct Gift {
    virtual ~Gift() = default;
    void Describe(JsonFields&) {}
};

struct GoldenGift : Gift {};

class LevelPack : public KernelTest {
protected:
    void Offer(const std::string& id, LoopbackServer::Reply reply) {
        server.Serve("/" + id, std::move(reply));
        SetRemoteValues(R"({"remote_level_data":{"url":")" + server.Url("/" + id) + R"("}})");
    }

    /// Launches with the barrier holding for the pack, and waits until that is settled.
    void Settle() {
        const auto starts = [this] { return CountLogged("start load remote level data"); };
        const auto ends = [this] { return CountLogged("download success!") + CountLogged("request fail!!"); };
        LaunchKernel(
            [](Kernel& kernel) { kernel.Object().GetInChildren<DownloadLevelManager>()->forceInitialized = false; });
        Wait(3.2);
        ASSERT_TRUE(WaitForThreads([&] { return starts() == ends(); }));
        Wait(0.2);
    }

    static std::shared_ptr<Level> Read(const std::string& name) {
        return Kernel::Resolve<DownloadLevelManager>()->GetData<Level>(name);
    }

    const std::string pack = MakeZip({{"levels/first.json", R"({"rows":6})"},
                                      {"timed.json", R"({"$type":"Timed","rows":4,"seconds":90})"},
                                      {"gift.json", R"({"$type":"Golden"})"},
                                      {"broken.json", "{"}});
    LoopbackServer server;
};

TEST_F(LevelPack, IsDownloadedOnceAndThenServedFromTheCacheAtAnyLevelWithoutAServerOrANetwork) {
    Offer("levels_10_80", {pack});
    Settle();
    EXPECT_TRUE(Kernel::IsReady());
    ASSERT_TRUE(Read("first"));
    EXPECT_EQ(Read("first")->rows, 6);
    EXPECT_EQ(*DownloadLevelManager::mapId, "levels_10_80");

    Prefs::SetInt("user_property_level", 50);
    settings.push_back(R"({"remoteConfig":{"outcome":"Faulted"}})");
    Settle();
    EXPECT_TRUE(Read("first"));

    Prefs::DeleteKey("remote_value_remote_level_data");
    settings.push_back(R"({"device":{"network":"none"}})");
    Settle();
    EXPECT_TRUE(Read("first"));
    EXPECT_EQ(server.Requests("/levels_10_80"), 1);
    EXPECT_THAT(AnalyticsLines("download_level_data"),
                ElementsAre(HasSubstr(R"(phase="start" map_id="levels_10_80")"), HasSubstr(R"(phase="success")")));
}

TEST_F(LevelPack, ANewPackReplacesTheOldOnesInTheCacheAndTheEmptyTextWithdrawsIt) {
    const auto cached = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder + "/cache")) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    };
    for (const char* id : {"levels_1_80", "maps_1_90", "packs_1_99"}) {
        Offer(id, {pack});
        Settle();
        EXPECT_TRUE(Read("first")) << id;
        EXPECT_THAT(cached(), ElementsAre(testing::StartsWith(id)));
    }

    SetRemoteValues(R"({"remote_level_data":""})");
    Settle();
    EXPECT_FALSE(Read("first"));
    EXPECT_THAT(cached(), IsEmpty());
    EXPECT_EQ(CountLogged("names no level pack any more"), 1);
    // Nothing is left that would bring the pack back when the fetch fails.
    settings.push_back(R"({"remoteConfig":{"outcome":"Faulted"}})");
    Settle();
    EXPECT_FALSE(Read("first"));
    EXPECT_EQ(server.Requests("/packs_1_99"), 1);
    EXPECT_EQ(CountLogged("does not describe a level pack"), 0);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LevelPack, IsNotForAPlayerPastItsFirstLevel) {
    beforeScene = [] { Prefs::SetInt("user_property_level", 12); };
    for (const auto& [id, suits] : {std::pair{"levels_10_80", false}, {"maps_AllLevel", false}, {"12_80", true}}) {
        Offer(id, {pack});
        Settle();
        EXPECT_TRUE(Kernel::IsReady());
        EXPECT_EQ(Read("first") != nullptr, suits) << id;
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LevelPack, ABadDownloadFailsAndIsNeverCached) {
    std::string corrupt = pack;
    corrupt[corrupt.find("broken.json") + std::strlen("broken.json")] ^= 1;
    const std::vector<LoopbackServer::Reply> replies{
        {.body = pack, .manner = LoopbackServer::Manner::CutOff},
        {pack.substr(0, pack.size() / 2)},
        {corrupt},
        {""},
        {std::string(AssetBundle::kMaxPackedBytes, ' ') + pack},
        {pack, 404},
    };
    for (const auto& reply : replies) {
        Offer("levels_1_80", reply);
        Settle();
        EXPECT_TRUE(Kernel::IsReady());
        EXPECT_FALSE(Read("first"));
    }
    EXPECT_THAT(AnalyticsLines(R"(download_level_data phase="failed")"), SizeIs(replies.size()));
    EXPECT_FALSE(std::filesystem::exists(dataFolder + "/cache"));
    EXPECT_FALSE(Prefs::HasKey("LAST_REMOTE_LEVEL_DATA_ID"));
}

TEST_F(LevelPack, ADamagedCacheEntryIsDownloadedAgain) {
    Offer("levels_1_80", {pack});
    Settle();
    WriteFile(std::filesystem::directory_iterator(dataFolder + "/cache")->path(), "rot");
    Settle();
    EXPECT_TRUE(Read("first"));
    EXPECT_EQ(server.Requests("/levels_1_80"), 2);
}

TEST_F(LevelPack, ABadDescriptionStartsNothingAndSettlesAtTheTimeOut) {
    Offer("levels_x", {pack});
    Settle();
    EXPECT_FALSE(Kernel::IsReady());
    Wait(8);
    EXPECT_TRUE(Kernel::IsReady());
    EXPECT_EQ(server.Requests("/levels_x"), 0);
}

TEST_F(LevelPack, IsNamedByItsPathAsTheTransferReadsItAndNeverByItsLogin) {
    const auto offer = [this](const std::string& url) {
        SetRemoteValues(R"({"remote_level_data":{"url":")" + url + R"("}})");
        Settle();
    };
    server.Serve("/levels_1_80", {pack});
    const std::string hostAndPort = ReplaceAll(server.Url(""), "http://", "");
    offer("http:/qa:S3cretPass@" + hostAndPort + "/levels_1_80");
    EXPECT_TRUE(Read("first"));

    // A login that would be taken for the id, and an address that the transfer would read only by guessing its
    // scheme. Without a network, neither could reach a host if it were taken for a pack.
    settings.push_back(R"({"device":{"network":"none"}})");
    for (const std::string& url :
         {std::string("https://qa:S3cretPass@packs_1_80"), "http:qa:S3cretPass@" + hostAndPort + "/levels_1_80"}) {
        offer(url);
        EXPECT_FALSE(Read("first")) << url;
    }
    EXPECT_EQ(server.Requests("/levels_1_80"), 1);
    EXPECT_EQ(CountLogged("does not describe a level pack"), 2);
    EXPECT_EQ(CountLogged("S3cret"), 0);
    EXPECT_THAT(AnalyticsLines(), testing::Each(testing::Not(HasSubstr("S3cret"))));
}

TEST_F(LevelPack, AFileCanChooseOnlyAmongTheSubtypesRegisteredForWhatIsAsked) {
    Offer("levels_1_80", {pack});
    Settle();
    EXPECT_FALSE(Read("timed"));
    Polymorphic<Level>::RegisterSubtype<TimedLevel>("Timed");
    Polymorphic<Gift>::RegisterSubtype<GoldenGift>("Golden");
    const auto timed = std::dynamic_pointer_cast<TimedLevel>(Read("timed"));
    ASSERT_TRUE(timed);
    EXPECT_EQ(timed->seconds, 90);

    auto builtIn = std::make_shared<Level>();
    for (const char* name : {"gift", "broken", "missing"}) {
        EXPECT_EQ(Kernel::Resolve<DownloadLevelManager>()->GetData<Level>(name, [&](auto) { return builtIn; }),
                  builtIn);
        EXPECT_EQ(*DownloadLevelManager::mapId, "");
    }
}

}  // namespace
}  // namespace support
