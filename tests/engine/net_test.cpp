#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/host/device.h"
#include "engine/host/settings.h"
#include "engine/net/asset_bundle.h"
#include "engine/net/background_job.h"
#include "engine/net/crypto.h"
#include "engine/net/web_request.h"
#include "engine/storage/journal.h"
#include "engine/storage/resources.h"
#include "support/app_test.h"
#include "support/loopback_server.h"
#include "support/special_files.h"

namespace support {
namespace {

using testing::HasSubstr;
using testing::Not;
using Manner = LoopbackServer::Manner;

class Web : public AppTest {
protected:
    void SetUp() override {
        Launch([] {});
    }

    WebResponse Get(const std::string& url, WebOptions options = {}) {
        const WebRequest request(url, options);
        return WaitForThreads([&] { return request.IsDone(); }) ? request.Response() : WebResponse{};
    }

    LoopbackServer server;
};

TEST_F(Web, FollowsRedirectsOnlyOnTheSameHostAndNeverToAFileOrAnotherProtocol) {
    const std::string file = "file://" + dataFolder + "/note";
    WriteFile(dataFolder + "/note", "private");
    const std::string elsewhere = ReplaceAll(server.Url("/elsewhere"), "127.0.0.1", "localhost");
    server.Serve("/page", {"hello"});
    server.Serve("/elsewhere", {"stolen"});
    server.Serve("/moved", {.status = 302, .headers = {{"Location", server.Url("/page")}}});
    server.Serve("/near", {.status = 301, .headers = {{"Location", "/page"}}});
    server.Serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    server.Serve("/trap", {.status = 302, .headers = {{"Location", file}}});
    server.Serve("/away", {.status = 302, .headers = {{"Location", elsewhere}}});
    server.Serve("/secure",
                 {.status = 302, .headers = {{"Location", ReplaceAll(server.Url("/page"), "http:", "https:")}}});

    EXPECT_EQ(Get(server.Url("/moved")).body, "hello");
    EXPECT_EQ(Get(server.Url("/near")).body, "hello");
    EXPECT_THAT(Get(server.Url("/loop")).error, HasSubstr("redirects"));
    EXPECT_EQ(server.Requests("/loop"), 6);
    for (const auto& [path, target] : {std::pair{"/trap", file}, {"/away", elsewhere}}) {
        const WebResponse response = Get(server.Url(path));
        EXPECT_FALSE(response.Succeeded()) << path;
        EXPECT_EQ(response.body, "") << path;
        EXPECT_EQ(CountLogged(fmt::format("Refused a redirect from {} to {}", server.Url(path), target)), 1) << path;
    }
    EXPECT_EQ(server.Requests("/elsewhere"), 0);
    // The server speaks no TLS, so the upgrade that is followed then fails.
    EXPECT_FALSE(Get(server.Url("/secure")).Succeeded());
    EXPECT_EQ(CountLogged("Refused a redirect"), 2);

    EXPECT_EQ(Get(file).body, "private");
    EXPECT_FALSE(Get(file, {.allowFiles = false}).Succeeded());
    EXPECT_THAT(Get("gopher://127.0.0.1/").error, HasSubstr("protocol"));
}

// The loopback server speaks no TLS, so what an https address may lead to is asked of the rule alone.
TEST(Redirect, StaysOnTheHostItCameFromAndNeverLeavesHttps) {
    struct Case {
        const char* from;
        const char* to;
        bool followed;
    };
    for (const auto& [from, to, followed] : std::initializer_list<Case>{
             {"https://config.example/a", "https://config.example/b?c=1", true},
             {"http://config.example/a", "https://config.example:8443/a", true},
             {"https://CONFIG.example/a", "https://config.EXAMPLE/b", true},
             {"https://config.example/a", "http://config.example/a", false},
             {"https://config.example/a", "https://other.example/a", false},
             {"https://config.example/a", "https://config.example.other.example/a", false},
             {"https://config.example/a", "https://config.example@other.example/a", false},
             {"https://config.example/a", "file:///etc/passwd", false},
             {"https://config.example/a", "ftp://config.example/a", false},
             {"https://config.example/a", "not an address", false},
             // The zone names the link, and so the host, that an IPv6 address reaches.
             {"http://[fe80::1%25lo]/a", "http://[FE80::1%25lo]:8080/b", true},
             {"http://[fe80::1%25lo]/a", "http://[fe80::1%25eth0]/a", false},
             {"http://[fe80::1%25lo]/a", "http://[fe80::1]/a", false},
         }) {
        EXPECT_EQ(MayRedirect(Address(from), Address(to)), followed) << from << " to " << to;
    }
}

TEST(Addresses, AreShownAsTheTransferReadsThemWithoutUserNameAndPassword) {
    for (const auto& [url, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"http://qa:S3cretPass@config.example/a?b=c", "http://config.example/a?b=c"},
             {"https://qa@config.example:8443", "https://config.example:8443/"},
             {"https://config.example/mail@example.com", "https://config.example/mail@example.com"},
             {"https://config.example?to=a@b", "https://config.example/?to=a@b"},
             {"file:///tmp/a@b", "file:///tmp/a@b"},
             {"http://qa:S3cretPass@[fe80::1%25eth0]:8080/a", "http://[fe80::1%25eth0]:8080/a"},
             // The library reads these as the first, login and all.
             {"http:/qa:S3cretPass@config.example/a?b=c", "http://config.example/a?b=c"},
             {"http:///qa:S3cretPass@config.example/a?b=c", "http://config.example/a?b=c"},
             {"HTTP://qa:S3cretPass@config.example/a?b=c", "http://config.example/a?b=c"},
             // It reads these only when it may guess a scheme, and then with a login that no one meant.
             {"http:\\\\qa:S3cretPass@config.example/a",
              "an address that cannot be read (Unsupported number of slashes following scheme)"},
             {"http:qa:S3cretPass@config.example/a",
              "an address that cannot be read (Unsupported number of slashes following scheme)"},
             {"qa:S3cretPass@config.example/a", "an address that cannot be read (Unsupported URL scheme)"},
             {"http://qa:p@ss@config.example#top", "an address that cannot be read (Bad hostname)"},
             {"//qa:S3cretPass@config.example/a", "an address that cannot be read (Bad scheme)"},
             // A path alone from the root has no place for a login, so it is shown, as the library reads it.
             {"/store/apps/details?id=app#top", "/store/apps/details?id=app#top"},
             {"../store/apps", "/store/apps"},
             // The library reads these as paths from the current folder, or with an "@" that marks a login.
             {" https://qa:S3cretPass@config.example/a", "an address that cannot be read (Bad scheme)"},
             {"https//qa:S3cretPass@config.example/a", "an address that cannot be read (Bad scheme)"},
             {"https;//qa:S3cretPass;options@config.example/a", "an address that cannot be read (Bad scheme)"},
             {"/qa:S3cretPass@config.example/a", "an address that cannot be read (Bad scheme)"},
             {"not an address, a@b", "an address that cannot be read (Bad scheme)"},
             {"", "an address that cannot be read (Bad scheme)"},
         }) {
        EXPECT_EQ(Address(url).Shown(), shown) << url;
    }
}

/// The spellings of one address with a login, as a careless or hostile hand might write it: those that the library
/// reads as it stands, and those that it reads only by guessing a scheme.
struct Spelling {
    std::string address;
    bool read;
};

std::vector<Spelling> SpellingsOf(const std::string& login, const std::string& hostAndPath) {
    return {
        {"http://" + login + hostAndPath, true},
        {"http:/" + login + hostAndPath, true},
        {"http:///" + login + hostAndPath, true},
        {"HTTP://" + login + hostAndPath, true},
        {"http:\\\\" + login + hostAndPath, false},
        {"http:" + login + hostAndPath, false},
        {login + hostAndPath, false},
        {"//" + login + hostAndPath, false},
        {"ftp://" + login + hostAndPath, false},
    };
}

TEST_F(Web, AnAddressIsFetchedAsItIsShownOrRefusedBeforeAnythingIsSent) {
    const std::string hostAndPort = ReplaceAll(server.Url(""), "http://", "");
    server.Serve("/away", {.status = 302,
                           .headers = {{"Location", ReplaceAll(server.Url("/elsewhere"), "127.0.0.1", "localhost")}}});
    int sent = 0;
    for (const auto& [address, read] : SpellingsOf("qa:S3cretPass@", hostAndPort + "/away")) {
        const WebResponse response = Get(address);
        EXPECT_FALSE(response.Succeeded()) << address;
        EXPECT_THAT(response.error, Not(HasSubstr("S3cret"))) << address;
        EXPECT_EQ(server.Requests("/away"), sent += read ? 1 : 0) << address;
        if (!read) continue;
        // What was sent is the login that the parse found, and the log shows the same parse without it.
        EXPECT_EQ(server.LastAuthorization("/away"), "Basic cWE6UzNjcmV0UGFzcw==") << address;
        EXPECT_EQ(CountLogged(fmt::format("Refused a redirect from {} to ", server.Url("/away"))), sent) << address;
    }
    EXPECT_EQ(CountLogged("S3cret"), 0);
    EXPECT_EQ(server.Requests("/elsewhere"), 0);
}

TEST_F(Web, ARedirectInAnySpellingIsShownWithoutItsPassword) {
    const std::string elsewhere = ReplaceAll(server.Url("/elsewhere"), "http://127.0.0.1", "localhost");
    const std::vector<Spelling> locations = SpellingsOf("qa:0therPass@", elsewhere);
    for (const auto& [location, read] : locations) {
        server.Serve("/away", {.status = 302, .headers = {{"Location", location}}});
        const WebResponse response = Get(server.Url("/away"));
        EXPECT_FALSE(response.Succeeded()) << location;
        EXPECT_THAT(response.error, Not(HasSubstr("0ther"))) << location;
    }
    EXPECT_EQ(server.Requests("/elsewhere"), 0);
    EXPECT_EQ(CountLogged("Refused a redirect from " + server.Url("/away")), locations.size());
    EXPECT_EQ(CountLogged("0ther"), 0);
}

TEST_F(Web, OnlyAWebAddressIsOpenedAndTheBrowserIsGivenItAsItWasCheckedWithoutItsLogin) {
    for (const char* url : {"https:/qa:S3cretPass@store.example/app", "https:\\\\qa:S3cretPass@store.example/app",
                            "qa:S3cretPass@store.example/app", " https://qa:S3cretPass@store.example/app",
                            "file:///etc/passwd", "/store/apps/details?id=app"}) {
        Device::OpenUrl(url);
    }
    Device::OpenUrl("https://qa:S3cretPass;auth=NTLM@store.example/app?id=org.twinpath.game");
    // Every user of the machine may read the launcher's command line while it runs.
    EXPECT_THAT(host.openedUrls,
                testing::ElementsAre("https://store.example/app", "https://store.example/app?id=org.twinpath.game"));
    EXPECT_EQ(CountLogged("Not opening "), 5);
    EXPECT_EQ(CountLogged("Not opening /store/apps/details?id=app: it is not a web address"), 1);
    EXPECT_EQ(CountLogged("S3cret"), 0);
}

TEST_F(Web, ARefusedRedirectLogsNeitherPassword) {
    const std::string from = ReplaceAll(server.Url("/away"), "//", "//qa:S3cretPass@");
    const std::string to = ReplaceAll(server.Url("/elsewhere"), "//127.0.0.1", "//qa:0therPass@localhost");
    server.Serve("/away", {.status = 302, .headers = {{"Location", to}}});
    EXPECT_FALSE(Get(from).Succeeded());
    EXPECT_EQ(CountLogged(fmt::format("Refused a redirect from {} to {}", server.Url("/away"),
                                      ReplaceAll(server.Url("/elsewhere"), "127.0.0.1", "localhost"))),
              1);
    EXPECT_EQ(CountLogged("Pass"), 0);
}

TEST_F(Web, ABadAnswerIsAnErrorWithoutABody) {
    server.Serve("/large", {std::string(5000, 'x')});
    server.Serve("/cut", {.body = "0123456789", .manner = Manner::CutOff});
    server.Serve("/broken", {"sorry", 500});
    for (const char* path : {"/large", "/cut", "/broken", "/missing"}) {
        const WebResponse response = Get(server.Url(path), {.maxBytes = 4999});
        EXPECT_FALSE(response.Succeeded()) << path;
        EXPECT_EQ(response.body, "") << path;
    }
    EXPECT_TRUE(Get(server.Url("/large"), {.maxBytes = 5000}).Succeeded());

    Settings::Patch(R"({"device":{"network":"none"}})");
    EXPECT_EQ(Get(server.Url("/large")).error, "no network");
}

TEST_F(Web, ASilentServerTimesOutOrIsCancelled) {
    server.Serve("/slow", {.manner = Manner::Silent});
    WebRequest request(server.Url("/slow"), {.timeout = 600});
    ASSERT_TRUE(WaitForThreads([&] { return server.Requests("/slow") == 1; }));
    EXPECT_FALSE(request.IsDone());
    request.Cancel();
    ASSERT_TRUE(WaitForThreads([&] { return request.IsDone(); }));
    EXPECT_EQ(request.Response().error, "cancelled");

    EXPECT_THAT(Get(server.Url("/slow"), {.timeout = 0.05}).error, HasSubstr("Timeout"));
}

TEST_F(Web, AQuitDoesNotWaitForAJobThatItsCancellingCannotReach) {
    // A read from a pipe that nobody writes to stands for one of a file on a mount that hangs.
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    {
        const BackgroundJob stuck([reader = ends[0]](const BackgroundJob::Cancelled&) {
            char byte = 0;
            std::ignore = read(reader, &byte, 1);
            close(reader);
        });
    }
    std::atomic<bool> quitEnded = false;
    std::atomic<bool> released = false;
    std::thread watchdog([&] {
        constexpr auto kPatience = std::chrono::seconds(60);
        for (const auto start = std::chrono::steady_clock::now();
             !quitEnded && std::chrono::steady_clock::now() - start < kPatience;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        released = !quitEnded;
        std::ignore = write(ends[1], "x", 1);
    });
    Quit();
    quitEnded = true;
    watchdog.join();
    close(ends[1]);
    EXPECT_FALSE(released) << "the quit waited until the job could end";
}

TEST_F(Web, JobsStuckAtTheQuitAreWaitedForUntilOneDeadline) {
    // Each stuck where its cancelling cannot reach it, until the test lets it go.
    constexpr int kStuckJobs = 3;
    const auto released = std::make_shared<std::atomic<bool>>(false);
    for (int job = 0; job < kStuckJobs; ++job) {
        const BackgroundJob stuck([released](const BackgroundJob::Cancelled&) {
            while (!*released) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
    }
    const auto start = std::chrono::steady_clock::now();
    Quit();
    const auto waited = std::chrono::steady_clock::now() - start;
    *released = true;
    // A deadline for each in turn would add up to three of them.
    EXPECT_GE(waited, BackgroundJob::kLongestWaitAtTheEnd);
    EXPECT_LT(waited, 2 * BackgroundJob::kLongestWaitAtTheEnd);
}

TEST_F(Web, NeitherABundlesNameNorItsEntriesReachOutsideTheCache) {
    server.Serve("/pack", {MakeZip({{"../../escaped.txt", "out"}, {dataFolder + "/absolute.txt", "out"}})});
    const std::vector<std::string> names{"..", "../escaped", dataFolder + "/absolute", std::string(999, 'n')};
    for (const std::string& name : names) {
        const BundleRequest request(server.Url("/pack"), name);
        ASSERT_TRUE(WaitForThreads([&] { return request.IsDone(); }));
        EXPECT_TRUE(request.Bundle()) << name;
    }

    std::size_t cached = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
        EXPECT_NE(entry.path().extension(), ".txt");
        if (entry.path().extension() != ".zip") continue;
        EXPECT_EQ(entry.path().parent_path(), dataFolder + "/cache");
        ++cached;
    }
    EXPECT_EQ(cached, names.size());
}

TEST_F(Web, APackFetchedOnceAnotherFolderHasTheDataFoldersNameIsNotCachedThere) {
    server.Serve("/pack", {MakeZip({{"a.txt", "a"}})});
    const std::string aside = dataFolder + ".aside";
    std::filesystem::rename(dataFolder, aside);
    std::filesystem::create_directories(dataFolder);
    const BundleRequest request(server.Url("/pack"), "late");
    ASSERT_TRUE(WaitForThreads([&] { return request.IsDone(); }));
    EXPECT_TRUE(request.Bundle());
    EXPECT_FALSE(std::filesystem::exists(dataFolder + "/cache"));
    EXPECT_EQ(CountLogged("Cannot cache a bundle: the data folder " + dataFolder + " was moved or replaced"), 1);
    Quit();
    std::filesystem::remove_all(aside);
}

TEST_F(Web, ACachedBundleOverTheBoundOfADownloadIsRemovedWithOneLineAndNotReadWhole) {
    namespace fs = std::filesystem;
    const std::string cached = fmt::format("{}/cache/big-{}.zip", dataFolder, HexDigest(DigestKind::Md5, "big"));
    fs::create_directories(dataFolder + "/cache");
    WriteFile(cached, "");
    // Sparse, so it takes no room on the disk, and far larger than the bound.
    fs::resize_file(cached, 64 * AssetBundle::kMaxPackedBytes);

    // With nothing to fetch it instead, it is still removed, so the next start does not meet it again.
    const BundleRequest offline(server.Url("/none"), "big");
    ASSERT_TRUE(WaitForThreads([&] { return offline.IsDone(); }));
    EXPECT_FALSE(offline.Bundle());
    EXPECT_FALSE(fs::exists(cached));
    EXPECT_EQ(CountLogged("more than a bundle may hold; it was removed"), 1);

    // One byte past the bound is as much too large; a bundle fetched in its place is cached.
    WriteFile(cached, "");
    fs::resize_file(cached, AssetBundle::kMaxPackedBytes + 1);
    server.Serve("/pack", {MakeZip({{"a.txt", "a"}})});
    const BundleRequest fetched(server.Url("/pack"), "big");
    ASSERT_TRUE(WaitForThreads([&] { return fetched.IsDone(); }));
    EXPECT_TRUE(fetched.Bundle());
    EXPECT_EQ(CountLogged("more than a bundle may hold; it was removed"), 2);
    EXPECT_LT(fs::file_size(cached), AssetBundle::kMaxPackedBytes);
}

TEST_F(Web, ACleanUpOfTheCacheKeepsTheNamedBundlesAndThoseBeingFetched) {
    const auto cached = [this] {
        std::set<std::string> stems;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder + "/cache")) {
            stems.insert(Split(entry.path().filename().string(), '-').front());
        }
        return stems;
    };
    server.Serve("/pack", {MakeZip({{"a.txt", "a"}})});
    for (const char* name : {"kept", "old", "slow"}) {
        const BundleRequest request(server.Url("/pack"), name);
        ASSERT_TRUE(WaitForThreads([&] { return request.IsDone(); }));
    }
    WriteFile(fmt::format("{}/cache/left-{}.zip.new", dataFolder, HexDigest(DigestKind::Md5, "left")),
              "a crash cut this draft short");
    ASSERT_EQ(cached(), (std::set<std::string>{"kept", "old", "slow", "left"}));

    // A damaged entry is fetched again, from a server that never answers.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder + "/cache")) {
        if (entry.path().filename().string().starts_with("slow")) WriteFile(entry.path(), "rot");
    }
    server.Serve("/slow", {.manner = Manner::Silent});
    const BundleRequest slow(server.Url("/slow"), "slow");
    ASSERT_TRUE(WaitForThreads([&] { return server.Requests("/slow") == 1; }));
    BundleRequest::RemoveCachedBundlesBut({"kept"});
    EXPECT_EQ(cached(), (std::set<std::string>{"kept", "slow"}));
}

TEST_F(Web, ACleanUpOfTheCacheRemovesOnlyFilesThatTheGameMadeAndNeverThroughALink) {
    namespace fs = std::filesystem;
    const std::string cache = dataFolder + "/cache";
    const std::string elsewhere = dataFolder + "/elsewhere";
    const auto cacheName = [](const char* id) { return fmt::format("{}-{}.zip", id, HexDigest(DigestKind::Md5, id)); };
    const auto kept = [&](const std::string& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    };
    fs::create_directories(cache);
    fs::create_directories(elsewhere);
    WriteFile(elsewhere + "/" + cacheName("thesis"), "the player's own");
    WriteFile(elsewhere + "/holiday.zip", "the player's own");

    // Each of these is kept: only a regular file under a cache name, or its draft, is the game's.
    fs::create_symlink(elsewhere + "/" + cacheName("thesis"), cache + "/" + cacheName("linked"));
    fs::create_symlink(elsewhere + "/holiday.zip", cache + "/" + cacheName("draft") + ".new");
    fs::create_directories(cache + "/" + cacheName("folder"));
    for (const char* name : {"photos.zip", "notes.zip.new", "-0123.zip", "a/b.zip"}) {
        WriteFile(cache + "/" + name, "the player's own");
    }
    WriteFile(cache + "/" + cacheName("old"), "an old pack");
    const std::set<std::string> before = kept(cache);
    BundleRequest::RemoveCachedBundlesBut({});
    std::set<std::string> after = before;
    after.erase(cacheName("old"));
    EXPECT_EQ(kept(cache), after);
    EXPECT_EQ(kept(elsewhere), (std::set<std::string>{cacheName("thesis"), "holiday.zip"}));

    // A cache that is a link to another folder is not walked.
    fs::remove_all(cache);
    fs::create_symlink(elsewhere, cache);
    BundleRequest::RemoveCachedBundlesBut({});
    EXPECT_EQ(kept(elsewhere), (std::set<std::string>{cacheName("thesis"), "holiday.zip"}));
    EXPECT_EQ(CountLogged(cache + " is not a folder, so no bundle is removed from it"), 1);
}

TEST_F(Web, AFileAddressThatIsNotAPlainFileFailsAtOnce) {
    const std::string file = dataFolder + "/remote.json";
    support::SpecialFiles specials(file);
    for (int number = 0; number < support::SpecialFiles::Count(); ++number) {
        const std::string kind = specials.Make(number).kind;
        EXPECT_EQ(Get("file://" + file, {.timeout = 600}).error,
                  fmt::format("cannot read {}: it is {}, not a plain file", file, kind))
            << number;
    }
    EXPECT_EQ(Get("file:///dev/zero").error, "cannot read /dev/zero: it is a device, not a plain file");
    WriteFile(dataFolder + "/with space.json", "{}");
    EXPECT_EQ(Get("file://" + dataFolder + "/with%20space.json").body, "{}");
    EXPECT_EQ(Get("file://localhost" + dataFolder + "/with%20space.json").body, "{}");
    EXPECT_THAT(Get("file://" + dataFolder + "/with%20space.json", {.maxBytes = 1}).error, HasSubstr("over 1 bytes"));
}

// The library decodes no control character into a file's name, and its own reading of a file would wait on a FIFO
// for ever and read a device.
TEST_F(Web, AFileAddressWhosePathHoldsAControlCharacterIsRefusedAtOnce) {
    const std::string address = "file://" + dataFolder + "/remote%0A.json";
    const std::string refusal = address + " is refused: its path cannot be decoded into the name of a file";
    const std::string file = dataFolder + "/remote\n.json";
    // First a plain file, which the library's own reading would take, so that a refusal that is missing never comes
    // to the FIFOs, on which that reading would wait.
    WriteFile(file, "{}");
    ASSERT_EQ(Get(address).error, refusal);
    support::SpecialFiles specials(file);
    for (int number = 0; number < support::SpecialFiles::Count(); ++number) {
        const std::string kind = specials.Make(number).kind;
        ASSERT_EQ(Get(address, {.timeout = 600}).error, refusal) << kind;
    }
    std::filesystem::create_symlink("/dev/zero", dataFolder + "/z\x01");
    EXPECT_EQ(Get("file://" + dataFolder + "/z%01").error,
              "file://" + dataFolder + "/z%01 is refused: its path cannot be decoded into the name of a file");
}

TEST(Bundles, AZipThatUnpacksToTooMuchIsRefused) {
    const std::string half(AssetBundle::kMaxUnpackedBytes / 2 + 1, ' ');
    std::string reason;
    EXPECT_FALSE(AssetBundle::Unpack(MakeZip({{"a", half}, {"b", half}}), reason));
    EXPECT_THAT(reason, HasSubstr("entry 1"));
}

TEST(Digests, MatchThePublishedExamples) {
    EXPECT_EQ(HexDigest(DigestKind::Md5, "abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HexDigest(DigestKind::Sha1, "abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HexDigest(DigestKind::Sha256, "abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

using Journals = AppTest;

TEST_F(Journals, RotateAtTheirSizeAndLoseNoLineAtTheEnd) {
    {
        Journal journal(dataFolder + "/story.jsonl", 10);
        for (const char* line : {"one", "two", "three"}) journal.Append(line);
    }
    EXPECT_EQ(ReadFile(dataFolder + "/story.1.jsonl"), "one\ntwo\n");
    EXPECT_EQ(ReadFile(dataFolder + "/story.jsonl"), "three\n");
}

TEST_F(Journals, ALineCutOffEarlierDoesNotSpoilTheNext) {
    const std::string file = dataFolder + "/story.jsonl";
    WriteFile(file, "one\ntw");
    for (const char* line : {"three", "four"}) Journal(file).Append(line);
    EXPECT_EQ(ReadFile(file), "one\ntw\nthree\nfour\n");
}

TEST_F(Journals, AFailingWriteIsLoggedOnce) {
    Launch([] {});
    const std::string file = dataFolder + "/story.jsonl";
    Journal journal(file);
    // A full disk: no file may grow.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    for (const char* line : {"one", "two"}) {
        journal.Append(line);
        journal.Flush();
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(CountLogged("Cannot write " + file + ": File too large"), 1);
}

}  // namespace
}  // namespace support
