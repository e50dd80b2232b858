#include <filesystem>

#include <gmock/gmock.h>

#include "engine/storage/journal.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "support/app_test.h"
#include "support/special_files.h"

namespace {

using namespace engine;

class DataFileTest : public support::AppTest {
protected:
    /// The lines that name the file and say what it is.
    int CountComplaints(const std::string& file, const std::string& kind) {
        const std::string what = kind + ", not a plain file";
        return static_cast<int>(std::ranges::count_if(host.log, [&](const auto& line) {
            return line.message.find(file) != std::string::npos && line.message.find(what) != std::string::npos;
        }));
    }
};

TEST_F(DataFileTest, ASpecialFileInPlaceOfADataFileIsOneLineAndNeverHoldsTheStartOrTheQuit) {
    for (const char* name : {"twinpath.log", "prefs.db", "prefs.db-wal", "analytics.jsonl"}) {
        const std::string file = dataFolder + "/" + name;
        support::SpecialFiles specials(file);
        for (int number = 0; number < support::SpecialFiles::Count(); ++number) {
            const std::string kind = specials.Make(number).kind;
            host.log.clear();
            Launch([] {});
            {
                Journal journal(dataFolder + "/analytics.jsonl");
                journal.Append("{}");
                journal.Flush();
            }
            Prefs::SetInt("coins", 7);
            Step();
            Quit();
            EXPECT_EQ(CountComplaints(file, kind), 1) << file << " as " << kind << " (number " << number << ")";
        }
    }
}

TEST_F(DataFileTest, ReadingOrWritingASpecialFileFailsAtOnceWithAReason) {
    const std::string file = dataFolder + "/LevelData_Old.json";
    support::SpecialFiles specials(file);
    std::filesystem::create_directories(dataFolder + "/cache");
    const std::string written = dataFolder + "/cache/pack.zip";
    support::SpecialFiles drafts(written + ".new");
    for (int number = 0; number < support::SpecialFiles::Count(); ++number) {
        const std::string kind = specials.Make(number).kind;
        std::string reason;
        EXPECT_FALSE(ReadFile(file, &reason));
        EXPECT_EQ(reason, "it is " + kind + ", not a plain file") << number;

        drafts.Make(number);
        EXPECT_FALSE(WriteFile(written, "pack", &reason));
        EXPECT_EQ(reason, "it is " + kind + ", not a plain file");
        // The draft in the way is gone, so the next try succeeds.
        EXPECT_TRUE(WriteFile(written, "pack"));
        EXPECT_EQ(ReadFile(written), "pack");
    }
}

TEST_F(DataFileTest, ASpecialFilePutInPlaceOfTheStoreWhileTheGameRunsIsOneLineAndNeverHoldsAWriteOrTheQuit) {
    const std::string file = dataFolder + "/prefs.db";
    for (int number = 0; number < support::SpecialFiles::Count(); ++number) {
        host.log.clear();
        Launch([] {});
        Prefs::SetInt("coins", 7);
        Step();
        support::SpecialFiles specials(file);
        const std::string kind = specials.Make(number).kind;
        for (int coins = 8; coins < 12; ++coins) {
            Prefs::SetInt("coins", coins);
            Wait(1);
        }
        Quit();
        EXPECT_EQ(CountComplaints(file, kind), 1) << kind << " (number " << number << ")";
        EXPECT_EQ(CountLogged("was replaced"), 1);
    }
}

}  // namespace
