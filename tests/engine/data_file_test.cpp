/*
 * Checks how the data files are written and read when the way to them is hostile: special files,
 * links, leftover drafts, folders swapped midway and odd umasks. Two C library calls, fsync and
 * mkdirat, are replaced for the whole test program by functions that forward to the real ones. A
 * test drives them through the shared state behind HeardSyncs and NextRace, and has to switch that
 * state off again, because it outlives the test. Most results are read back from the disk, from
 * the log or from a reason string.
 */
#include <climits>
#include <filesystem>
#include <functional>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/journal.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_file.h"
#include "engine/storage/resources.h"
#include "engine/storage/rotating_file.h"
#include "support/app_test.h"
#include "support/child_process.h"
#include "support/special_files.h"

/// The paths of what is synced while a test listens, in order.
struct Syncs {
    // Guards the two fields below, since fsync may be called on another thread than the test's.
    std::mutex mutex;
    bool listening = false;
    std::vector<std::string> paths;
};

Syncs& HeardSyncs() {
    // Made on first use, so it is ready even for an fsync that comes while other statics are still
    // being set up.
    static Syncs syncs;
    return syncs;
}

/// Stands in for the C library's, which it calls, so that a test can tell what a write made survive a power cut.
extern "C" int fsync(int descriptor) {
    // RTLD_NEXT finds the definition that follows this one in the search order. Calling fsync by
    // its name here would only call this function again.
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    Syncs& syncs = HeardSyncs();
    // The lock lasts to the end of the if statement, so the path is added under it, but the real
    // sync below runs without it.
    if (const std::scoped_lock lock(syncs.mutex); syncs.listening) {
        std::string path(PATH_MAX, '\0');
        const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path.data(), path.size());
        // readlink writes no terminator, so its result is the only sign of where the path ends. A
        // failure, -1, becomes an empty path.
        path.resize(std::max<ssize_t>(length, 0));
        syncs.paths.push_back(path);
    }
    return system(descriptor);
}

/// What the stand-in for mkdirat below does once, right before it makes a folder of that name, while a test has it
/// armed: what a racing program could do between the look at the way and the making.
struct Race {
    std::string name;
    // Receives the descriptor of the folder in which the new one is about to be made.
    std::function<void(int folder)> change;
};

Race& NextRace() {
    static Race race;
    return race;
}

extern "C" int mkdirat(int folder, const char* name, mode_t mode) {
    static const auto system = reinterpret_cast<int (*)(int, const char*, mode_t)>(dlsym(RTLD_NEXT, "mkdirat"));
    // The exchange empties `change` before running it. So it happens once, and a change that calls
    // mkdirat itself passes straight through to the system instead of coming back here.
    if (Race& race = NextRace(); race.change && race.name == name) std::exchange(race.change, {})(folder);
    return system(folder, name, mode);
}

namespace {

using namespace engine;
using support::InChild;
using testing::HasSubstr;

class DataFileTest : public support::AppTest {
protected:
    /// The lines that name the file and say what it is.
    int CountComplaints(const std::string& file, const std::string& kind) {
        // The file's name and these words must stand in the same line to count, so a complaint
        // about another file does not.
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
            // Forgets the lines of earlier rounds, so that the count below covers one start and
            // one quit.
            host.log.clear();
            Launch([] {});
            {
                // The test writes the journal itself, so analytics.jsonl is touched in each round
                // as well. The block closes it before the quit.
                Journal journal(dataFolder + "/analytics.jsonl");
                journal.Append("{}");
                journal.Flush();
            }
            Prefs::SetInt("coins", 7);
            Step();
            Quit();
            // Exactly one line: none would hide the trouble from the player, and more would mean a
            // line for each attempt.
            EXPECT_EQ(CountComplaints(file, kind), 1) << file << " as " << kind << " (number " << number << ")";
        }
    }
}

TEST_F(DataFileTest, ReadingOrWritingASpecialFileFailsAtOnceWithAReason) {
    const std::string file = dataFolder + "/LevelData_Old.json";
    support::SpecialFiles specials(file);
    // The folder has to exist already, because a special file is put into it before the first
    // write could make it.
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
        // The reason is about the draft. From the second round on, pack.zip itself is a plain file
        // that the round before has written.
        EXPECT_EQ(reason, "it is " + kind + ", not a plain file");
        // The draft in the way is gone, so the next try succeeds.
        EXPECT_TRUE(WriteFile(written, "pack"));
        EXPECT_EQ(ReadFile(written), "pack");
    }
}

TEST_F(DataFileTest, AWholeFileWriteNeverWritesThroughALinkOrAFileLeftUnderTheDraftsName) {
    const std::string elsewhere = dataFolder + "/thesis.txt";
    const std::string written = dataFolder + "/cache/pack.zip";
    for (const bool dangling : {false, true}) {
        std::filesystem::remove(elsewhere);
        if (!dangling) WriteFile(elsewhere, "the player's own");
        std::filesystem::create_directories(dataFolder + "/cache");
        // The name is free in the second round too, because the write has renamed its draft away.
        std::filesystem::create_symlink(elsewhere, written + ".new");
        EXPECT_TRUE(WriteFile(written, "pack"));
        EXPECT_EQ(ReadFile(written), "pack");
        // symlink_status looks at the name itself. With plain status, a link renamed into place
        // would pass as the file it points to.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(written)));
        // Opening the draft through the dangling link would have created the missing file, and
        // through the other link it would have overwritten the player's text.
        EXPECT_EQ(ReadFile(elsewhere), dangling ? std::nullopt : std::optional<std::string>("the player's own"));
    }
    WriteFile(written + ".new", "what a crash left");
    EXPECT_TRUE(WriteFile(written, "pack 2"));
    EXPECT_EQ(ReadFile(written), "pack 2");
}

TEST_F(DataFileTest, AWholeFileWriteSyncsItsDraftBeforeTheRenameAndItsFolderAfterIt) {
    const std::string written = dataFolder + "/cache/pack.zip";
    Syncs& syncs = HeardSyncs();
    {
        // Held only for this block. WriteFile calls fsync, which takes the same mutex, so holding
        // it any longer would lock the test up.
        const std::scoped_lock lock(syncs.mutex);
        syncs.listening = true;
        syncs.paths.clear();
    }
    EXPECT_TRUE(WriteFile(written, "pack"));
    const std::scoped_lock lock(syncs.mutex);
    syncs.listening = false;
    // The path is read from the descriptor at the moment of the sync, so the draft's name there
    // shows that the rename had not happened yet. The folder comes second, because the rename
    // itself lasts only once the folder is synced.
    EXPECT_THAT(syncs.paths, testing::ElementsAre(written + std::string(kDraftEnding), dataFolder + "/cache"));
}

TEST_F(DataFileTest, AFolderThatCannotBeMadeFailsAWholeFileWriteWithItsReason) {
    const std::string plain = dataFolder + "/plain";
    // An ordinary empty file, which the next write then has to treat as a folder.
    ASSERT_TRUE(WriteFile(plain, ""));
    std::string reason;
    EXPECT_FALSE(WriteFile(plain + "/cache/pack.zip", "pack", &reason));
    EXPECT_EQ(reason, fmt::format("cannot make the folder {}/cache: Not a directory", plain));
}

/// The permission bits of `file`, or -1 when it is missing.
int ModeOf(const std::string& file) {
    struct stat status {};
    // st_mode also holds the type of the file, which the mask drops.
    return stat(file.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

TEST_F(DataFileTest, AWayThatChangesWhileItsFoldersAreMadeIsRefusedAsTheWalkRefusesIt) {
    const std::string target = dataFolder + "/target";
    std::filesystem::create_directories(target);
    struct Case {
        const char* what;
        /// The folder of the way before which the change comes.
        const char* name;
        // Runs with the descriptor of the folder above `name`: for b that is a, for data it is b.
        std::function<void(int folder)> change;
        std::string said;
    };
    std::vector<Case> cases{
        {"a link put in place of a folder", "b", [&](int folder) { symlinkat(target.c_str(), folder, "b"); },
         "/a/b (a link was put in its place)"},
        {"a file put in place of a folder", "b",
         [](int folder) { close(openat(folder, "b", O_CREAT | O_WRONLY, 0600)); },
         "/a/b (a file was put in its place)"},
        {"the folder above removed", "data", [](int folder) { unlinkat(folder, "../b", AT_REMOVEDIR); },
         "/a/b/data (No such file or directory)"},
    };
    // Only root may give a folder to another user, so under an ordinary account this case is left
    // out.
    if (geteuid() == 0) {
        constexpr uid_t kAnotherUser = 54'321;
        cases.push_back({"another user's folder made first", "b",
                         [](int folder) {
                             mkdirat(folder, "b", 0755);
                             fchownat(folder, "b", kAnotherUser, kAnotherUser, 0);
                         },
                         "is not yours alone: " + dataFolder + "/way/a/b belongs to another user"});
    }
    for (const auto& [what, name, change, said] : cases) {
        const std::string way = dataFolder + "/way";
        // The way is built afresh for each case. A folder b left by the last one would not have to
        // be made, and the change would not come.
        std::filesystem::remove_all(way);
        std::filesystem::create_directories(way);
        NextRace() = {.name = name, .change = change};
        DataFolder::Refusal refusal;
        EXPECT_FALSE(DataFolder::Open(way + "/a/b/data", refusal)) << what;
        // Disarms the change in case no folder of that name was made, or it would go off in a
        // later test.
        NextRace() = {};
        EXPECT_EQ(refusal.kind, DataFolder::Refusal::Kind::Unsafe) << what;
        EXPECT_THAT(refusal.reason, HasSubstr(said)) << what;
        // Had the walk followed the link, the folder data would now be in here.
        EXPECT_TRUE(std::filesystem::is_empty(target)) << what;
    }
}

TEST_F(DataFileTest, WhatTheGameMakesIsTheOwnersAloneWhateverTheUmaskAndWhatIsThereKeepsItsMode) {
    const std::string kept = dataFolder + "/kept.log";
    WriteFile(kept, "");
    // Set by hand, because WriteFile makes its files 0600, and the point is a mode that differs
    // from that.
    chmod(kept.c_str(), 0644);
    // One umask would open it to all, the other would leave the owner unable to write.
    for (const mode_t mask : {0000, 0277}) {
        // A folder for each mask, made0 and made277. Under 0277 a mode of 0600 would shrink to
        // 0400 and 0700 to 0500 if nothing made up for the umask.
        const std::string folder = fmt::format("{}/made{:o}/data", dataFolder, mask);
        std::filesystem::create_directories(std::filesystem::path(folder).parent_path());
        // The umask belongs to the whole process, so it is changed in a child.
        const int exitCode = InChild([&] {
            umask(mask);
            std::error_code error;
            MakePrivateFolder(folder, error);
            WriteFile(folder + "/cache/pack.zip", "pack");
            RotatingFile(folder + "/twinpath.log", 1 << 10, 1).log({{}, spdlog::level::info, "a line"});
            RotatingFile(kept, 1 << 10, 1).log({{}, spdlog::level::info, "a line"});
            Journal(folder + "/analytics.jsonl").Append("{}");
            PrefsFile store(folder + "/prefs.db");
            // Write returns its failure, if there was one, hence the negation.
            const bool written = !store.Write({{"coins", std::int64_t{7}}}, {"coins"});
            // The write-ahead log and its index are there while the store is open.
            for (const char* name : {"prefs.db-wal", "prefs.db-shm"}) {
                // The child can report only through its exit code: 2 for a wrong mode, 1 for a
                // failed write.
                if (ModeOf(folder + "/" + name) != 0600) return 2;
            }
            return written ? 0 : 1;
        });
        EXPECT_EQ(exitCode, 0) << std::oct << mask;
        EXPECT_EQ(ModeOf(folder), 0700) << std::oct << mask;
        EXPECT_EQ(ModeOf(folder + "/cache"), 0700) << std::oct << mask;
        for (const char* name : {"cache/pack.zip", "twinpath.log", "analytics.jsonl", "prefs.db"}) {
            EXPECT_EQ(ModeOf(folder + "/" + name), 0600) << name << " under " << std::oct << mask;
        }
    }
    // Both rounds have logged to this file by now, so opening an existing file has left its mode
    // alone.
    EXPECT_EQ(ModeOf(kept), 0644);
}

TEST_F(DataFileTest, ASpecialFilePutInPlaceOfTheStoreWhileTheGameRunsIsOneLineAndNeverHoldsAWriteOrTheQuit) {
    const std::string file = dataFolder + "/prefs.db";
    for (int number = 0; number < support::SpecialFiles::Count(); ++number) {
        host.log.clear();
        Launch([] {});
        Prefs::SetInt("coins", 7);
        Step();
        // Made only after the start and a first write, so the game has the store in use when its
        // name goes to something else.
        support::SpecialFiles specials(file);
        const std::string kind = specials.Make(number).kind;
        // Four changes, with a second after each one, and still a single complaint in the log.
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
