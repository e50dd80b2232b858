#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/storage/json_record.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// No file can be written while one exists.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit full{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

class StorageTest : public support::AppTest {
protected:
    void SetUp() override {
        Launch([] {});
    }
};

TEST_F(StorageTest, ValuesOfEachTypeSurviveARelaunch) {
    const std::string awkward("'); DROP TABLE prefs; --\0\xff", 26);
    Prefs::SetInt("coins", 7);
    Prefs::SetFloat("gap", 0.25f);
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("gone", 1);
    Step();
    Prefs::DeleteKey("gone");
    Relaunch();

    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    EXPECT_EQ(Prefs::GetFloat("gap"), 0.25f);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetString("coins", "fallback"), "fallback");
}

TEST_F(StorageTest, AfterAKillAFramesWritesAreWholeOrAbsent) {
    Quit();
    const pid_t child = fork();
    if (child == 0) {
        Relaunch();
        Prefs::SetInt("coins", 300);
        Step();
        Prefs::SetInt("coins", 0);
        Prefs::Flush();
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins", -1), 300);
}

TEST_F(StorageTest, ADamagedStoreIsSetAsideAndTheGameStartsFresh) {
    Quit();
    ASSERT_TRUE(WriteFile(dataFolder + "/prefs.db", std::string(5000, 'x')));
    Relaunch();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("set aside")));
    EXPECT_EQ(ReadFile(dataFolder + "/prefs.db.damaged"), std::string(5000, 'x'));

    Prefs::SetInt("coins", 7);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
}

TEST_F(StorageTest, AFullDiskIsOneErrorAndTheWritesAreTriedAgain) {
    {
        const FullDisk full;
        for (int coins = 1; coins <= 10; ++coins) {
            Prefs::SetInt("coins", coins);
            Wait(1);
        }
    }
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("prefs.db")));

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
}

TEST_F(StorageTest, ALaunchOnAFullDiskAfterAKillStillFindsTheLatestWrites) {
    Prefs::SetInt("coins", 1);
    Quit();
    const pid_t child = fork();
    if (child == 0) {
        Relaunch();
        Prefs::SetInt("coins", 300);
        Step();
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    {
        const FullDisk full;
        Relaunch();
    }
    EXPECT_EQ(Prefs::GetInt("coins"), 300);

    Prefs::SetInt("stars", 2);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 300);
    EXPECT_EQ(Prefs::GetInt("stars"), 2);
}

TEST_F(StorageTest, AMissingResourceIsOneLineThatNamesIt) {
    EXPECT_FALSE(Resources::LoadText("Levels/absent"));
    EXPECT_FALSE(Resources::Exists("Levels/../settings", ".json"));
    EXPECT_EQ(AudioClip::Load("Audio/absent").Length(), 0);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Levels/absent.json: No such file"), HasSubstr("Audio/absent.ogg")));
}

TEST_F(StorageTest, WithoutASoundDeviceASourceStillKeepsTime) {
    auto& source = SceneObject::Create("sound").Add<AudioSource>();
    source.clip = AudioClip::Load("Audio/BG_Win");
    source.pitch = 2;
    source.Play();
    Wait(source.clip.Length() / 2 - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

struct Leaf {
    int count = 8;
    float share = 0;
    void Describe(JsonFields& field) { field("count", count)("share", share); }
};
struct Tree {
    std::int64_t ticks = 0;
    std::vector<Leaf> leaves;
    std::optional<Leaf> top;
    void Describe(JsonFields& field) { field("ticks", ticks)("leaves", leaves)("top", top); }
};

TEST(JsonRecordTest, MissingMembersKeepTheirDefaultsAndNumbersStayExact) {
    const auto tree = FromJson<Tree>(R"({"leaves":[{"share":0.1},{"count":1e99}],"ticks":638448408051234567,"x":1})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(ToJson(*tree), R"({"ticks":638448408051234567,"leaves":[{"count":8,"share":0.1},)"
                             R"({"count":2147483647,"share":0.0}],"top":null})");
}

TEST(JsonRecordTest, WhatIsNotSuchARecordFailsWithAReason) {
    for (const std::string& text : {std::string(), std::string("[]"), std::string(R"({"leaves":[3]})"),
                                    std::string(R"({"ticks":"3"})"), std::string(R"({"ticks":1e999})"),
                                    R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
        std::string reason;
        EXPECT_FALSE(FromJson<Tree>(text, &reason)) << text.substr(0, 20);
        EXPECT_NE(reason, "");
    }
}

}  // namespace
