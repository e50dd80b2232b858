#include <gmock/gmock.h>

#include "engine/storage/journal.h"
#include "engine/storage/prefs.h"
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

}  // namespace
