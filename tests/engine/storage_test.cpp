/*
 * Tests what the engine keeps on disk: the key-value store, the data folder, journals, logs,
 * resources and JSON records. Most tests take a launched game through Quit and Relaunch, then look
 * at its files from outside, through a separate SQLite connection or as plain text. Races are
 * staged within the process: the definitions of stat, fstatat and open64 stand before the C
 * library's and run a change that a test has armed, once. A file size limit of zero plays the full
 * disk. Tests that prepare files for the next start quit the game first, and those about a running
 * game leave it open.
 */
#include <csignal>
#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/net/asset_bundle.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/journal.h"
#include "engine/storage/json_record.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_file.h"
#include "engine/storage/resources.h"
#include "engine/storage/rotating_file.h"
#include "support/app_test.h"
#include "support/child_process.h"

namespace {

using namespace engine;
using support::InChild;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Runs SQL on a database beside the program, and returns the first two columns of each row as "a=b".
std::vector<std::string> Sql(const std::string& file, const std::string& sql) {
    sqlite3* opened = nullptr;
    // SQLite hands out a handle even when most opens fail, and it has to be closed all the same,
    // so the owner below takes it without a look at the result.
    sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const Owned<sqlite3, sqlite3_close> database(opened);
    std::vector<std::string> rows;
    // Each prepare compiles one statement and moves rest past it, so a text of several statements
    // runs in order. A tail of mere spaces or comments gives a null statement, which is skipped.
    for (const char* rest = sql.c_str(); *rest != '\0';) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(opened, rest, -1, &prepared, &rest) != SQLITE_OK) {
            // An error in compiling becomes the last row and ends the run. A test that expects no
            // rows from its setup therefore also learns that its statements compiled.
            rows.emplace_back(sqlite3_errmsg(opened));
            break;
        }
        // Declared after the database and so finalized before it: sqlite3_close refuses while a
        // statement is still open.
        const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
        while (prepared && sqlite3_step(prepared) == SQLITE_ROW) {
            const auto text = [prepared](int column) {
                // SQLite converts numbers to text here, so the integer 7 reads as "7"; an SQL NULL
                // gives a null pointer.
                const auto* value = sqlite3_column_text(prepared, column);
                return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("null");
            };
            // A row of one column stands alone, as "ok" from the integrity check or "wal" from the
            // journal mode.
            rows.push_back(sqlite3_column_count(prepared) > 1 ? text(0) + "=" + text(1) : text(0));
        }
    }
    return rows;
}

/// What a person finds in the store once the game has ended: SQLite's verdict, then the rows.
std::vector<std::string> Contents(const std::string& file) {
    return Sql(file, "PRAGMA integrity_check; SELECT key, value FROM prefs ORDER BY key");
}

/// What the stand-in for stat below does once, right after the next look, while a test has it armed.
std::function<void()>& AfterTheNextLook() {
    // Made at the first call, so that it exists whoever calls stat first, even before the statics
    // of this program are set up.
    static std::function<void()> change;
    return change;
}

/// These stand in for the C library's, which they call, so that a test can change the way to a file in the instant
/// between a look at a name and what comes after it, as a racing program might.
extern "C" int stat(const char* path, struct stat* status) {
    // RTLD_NEXT finds the next definition after this one, the C library's; a plain call by name
    // would come back here without end.
    static const auto system = reinterpret_cast<int (*)(const char*, struct stat*)>(dlsym(RTLD_NEXT, "stat"));
    const int result = system(path, status);
    // The status was taken before the change, so the caller goes on with what is no longer true.
    // The change is moved out before it runs, so it happens once, and any look that it takes
    // itself finds nothing armed.
    if (auto change = std::exchange(AfterTheNextLook(), {})) change();
    return result;
}

extern "C" int fstatat(int folder, const char* path, struct stat* status, int flags) {
    static const auto system =
        reinterpret_cast<int (*)(int, const char*, struct stat*, int)>(dlsym(RTLD_NEXT, "fstatat"));
    const int result = system(folder, path, status, flags);
    // Shares the armed change with stat above, so whichever kind of look comes first uses it up.
    if (auto change = std::exchange(AfterTheNextLook(), {})) change();
    return result;
}

/// The whole text of a file; empty when there is none.
std::string FileText(const std::string& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// What the stand-in for open64 below does right before and right after it opens a file whose name ends so, while a
/// test has it armed.
struct AroundAnOpen {
    std::string ending;
    // Also tells whether anything is armed: while this is empty, opens pass straight through.
    std::function<void()> before;
    std::function<void()> after;
};

AroundAnOpen& AroundTheNextOpen() {
    static AroundAnOpen around;
    return around;
}

/// SQLite opens its files with this; the stand-in lets a test change the way to a file for the instant of its open.
extern "C" int open64(const char* path, int flags, ...) {
    static const auto system = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open64"));
    va_list rest;
    va_start(rest, flags);
    const auto mode = static_cast<mode_t>(va_arg(rest, int));
    va_end(rest);
    AroundAnOpen around;
    // The ending keeps other opens from using up the change: "/prefs.db" matches the store but not
    // "/prefs.db-wal".
    if (AroundAnOpen& armed = AroundTheNextOpen(); armed.before && std::string_view(path).ends_with(armed.ending)) {
        around = std::exchange(armed, {});
    }
    if (around.before) around.before();
    const int opened = system(path, flags, mode);
    // Runs while the file is already open, so it can put the names back without touching what was
    // opened.
    if (around.after) around.after();
    return opened;
}

/// No file can be written while one exists.
class FullDisk {
public:
    FullDisk() {
        // A write past the limit raises this signal, which would end the process; once ignored,
        // the write just fails with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit drops to 0. The hard limit stays as it was, because an ordinary
        // process could not raise it again in the destructor.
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
    // The length of 26 is given because the text holds a zero byte: 24 characters that would break
    // out of a quoted SQL literal, the zero, and 0xff, which is not valid UTF-8. It serves as both
    // key and value.
    const std::string awkward("'); DROP TABLE prefs; --\0\xff", 26);
    Prefs::SetInt("coins", 7);
    Prefs::SetFloat("gap", 0.25f);
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("gone", 1);
    // Lets the frame's writes reach the store, so that the deletion below has to remove a stored
    // row and not just a pending change.
    Step();
    Prefs::DeleteKey("gone");
    Relaunch();

    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    EXPECT_EQ(Prefs::GetFloat("gap"), 0.25f);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // An integer asked for as a text gives the fallback, not "7".
    EXPECT_EQ(Prefs::GetString("coins", "fallback"), "fallback");
}

TEST_F(StorageTest, AfterAKillAFramesWritesAreWholeOrAbsent) {
    // Closes the store before the fork, since an SQLite connection must not be carried over into a
    // child process.
    Quit();
    const pid_t child = fork();
    if (child == 0) {
        Relaunch();
        Prefs::SetInt("coins", 300);
        Step();
        Prefs::SetInt("coins", 0);
        // The frame that set 0 has not ended, so this flush must not save it: 300, from the last
        // whole frame, is what the next run finds.
        Prefs::Flush();
        // Cannot be caught, so no destructor and no exit handler gets to save anything.
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    Relaunch();
    // The fallback of -1 tells a missing value apart from the 0 that must not have been saved.
    EXPECT_EQ(Prefs::GetInt("coins", -1), 300);
}

TEST_F(StorageTest, ADamagedStoreIsSetAsideAndTheGameStartsFresh) {
    Quit();
    ASSERT_TRUE(WriteFile(dataFolder + "/prefs.db", std::string(5000, 'x')));
    Relaunch();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("set aside")));
    // The damaged bytes are kept as they were under the new name, not emptied or repaired.
    EXPECT_EQ(ReadFile(dataFolder + "/prefs.db.damaged"), std::string(5000, 'x'));

    Prefs::SetInt("coins", 7);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
}

TEST_F(StorageTest, AStoreFarLargerThanTheGameWritesIsSetAsideUnreadAndTheGameStartsFresh) {
    Quit();
    // Sound, but one value is larger than all that the game ever stores, and would be read whole at every start.
    EXPECT_THAT(Sql(dataFolder + "/prefs.db",
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                    "INSERT INTO prefs VALUES('coins', 7), ('big', zeroblob(65 << 20))"),
                IsEmpty());
    Relaunch();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("prefs.db is over 64 MiB with its write-ahead log, far more than the "
                                                "game stores; it was set aside as")));
    EXPECT_TRUE(std::filesystem::exists(dataFolder + "/prefs.db.damaged"));
    // The small value beside the big one is not rescued: the store is set aside whole.
    EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
    Prefs::SetInt("coins", 5);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

TEST_F(StorageTest, ATextFarLongerThanTheGameKeepsInOneValueIsDroppedWithOneLineAndTheRestIsKept) {
    Quit();
    // Well within the bound of the store, but read into lists and records that take many times its length.
    constexpr int kMiB = 1 << 20;
    // SQLite's printf repeats the character as often as the precision says, which makes texts of
    // exact length. A value of 1 MiB is still kept and one byte more is dropped, whether it is a
    // text or a blob.
    EXPECT_THAT(Sql(dataFolder + "/prefs.db",
                    fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                                "INSERT INTO prefs VALUES('coins', 7), ('longest', printf('%.*c', {0}, 'a')),"
                                "('stars', printf('%.*c', {1}, '7')), ('themes', zeroblob({1}))",
                                kMiB, kMiB + 1)),
                IsEmpty());
    Relaunch();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("The stored stars is over 1 MiB, far more than the game keeps in one "
                                                "value; it is dropped and starts afresh"),
                                      HasSubstr("The stored themes is over 1 MiB")));
    EXPECT_FALSE(Prefs::HasKey("stars"));
    EXPECT_FALSE(Prefs::HasKey("themes"));
    EXPECT_EQ(Prefs::GetString("longest").size(), kMiB);
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    // Dropped from the file too, so that no later start meets them.
    Relaunch();
    // The log of the host runs on across relaunches, so 2 means that the last start added nothing;
    // values still in the file would have made it 4.
    EXPECT_EQ(CountLogged("is over 1 MiB"), 2);
    EXPECT_FALSE(Prefs::HasKey("stars"));
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
}

struct Upheaval {
    const char* name;
    /// Done to the data folder while the game runs.
    std::function<void(const std::string& folder)> act;
    const char* logged;
    /// The store's rows at exit, after "stars" has been written once more.
    std::vector<std::string> rows;
};

TEST_F(StorageTest, AStoreReplacedOrRemovedWhileTheGameRunsIsFollowedAndKeepsWhatIsUnderItsName) {
    const auto makeBackup = [](const std::string& folder, bool withLog) {
        // A backup made by another program, whose latest row is in its own write-ahead log.
        const std::string backup = folder + "/backup.db";
        EXPECT_THAT(Sql(backup,
                        "PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                        "INSERT INTO prefs VALUES('coins', 50), ('name', 'backup')"),
                    ElementsAre("wal"));
        // Without its log the backup is complete in one file, since its only connection folded the
        // log in when it closed.
        if (!withLog) return;
        sqlite3* database = nullptr;
        sqlite3_open(backup.c_str(), &database);
        // The last connection to close normally copies the log into the database and deletes it.
        // With this switch the log stays, and the row "late" is found nowhere else.
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_exec(database, "INSERT INTO prefs VALUES('late', 'in its log')", nullptr, nullptr, nullptr);
        sqlite3_close(database);
        ASSERT_TRUE(std::filesystem::exists(backup + "-wal"));
        // The log takes the store's name first and the database follows in the caller, so the two
        // belong together again once the act is over.
        std::filesystem::rename(backup + "-wal", folder + "/prefs.db-wal");
    };
    const std::vector<Upheaval> upheavals{
        {"a backup put in its place",
         [&](const std::string& folder) {
             makeBackup(folder, false);
             std::filesystem::rename(folder + "/backup.db", folder + "/prefs.db");
         },
         "was replaced",
         {"ok", "coins=50", "name=backup", "stars=3"}},
        {"a backup and its log put in their places",
         [&](const std::string& folder) {
             makeBackup(folder, true);
             std::filesystem::rename(folder + "/backup.db", folder + "/prefs.db");
         },
         "was replaced",
         {"ok", "coins=50", "late=in its log", "name=backup", "stars=3"}},
        {"the store removed",
         [](const std::string& folder) { std::filesystem::remove(folder + "/prefs.db"); },
         "was removed",
         {"ok", "coins=2", "name=session", "stars=3"}},
        {"the data folder removed",
         [](const std::string& folder) { std::filesystem::remove_all(folder); },
         "data folder",
         {"ok", "coins=2", "name=session", "stars=3"}},
    };
    for (const Upheaval& upheaval : upheavals) {
        SCOPED_TRACE(upheaval.name);
        // The game has to end before its folder is cleared, or the clearing would itself be an
        // upheaval that it reports.
        Quit();
        host.log.clear();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        Relaunch();
        Prefs::SetInt("coins", 1);
        Prefs::SetString("name", "session");
        Step();
        Prefs::Flush();
        Step();
        // The removal cases expect this 2 back, though the file that took it is gone by then, so
        // it has to come from what the game holds in memory.
        Prefs::SetInt("coins", 2);
        Step();

        upheaval.act(dataFolder);
        Prefs::SetInt("stars", 3);
        Step();
        EXPECT_EQ(CountLogged(upheaval.logged), 1);
        // Two more changes after the upheaval was noticed: they have to be saved without a second
        // line in the log.
        Prefs::SetInt("stars", 2);
        Step();
        Prefs::SetInt("stars", 3);
        Quit();
        EXPECT_EQ(CountLogged(upheaval.logged), 1);
        EXPECT_THAT(Errors(), IsEmpty());
        // A backup keeps its own coins and name and gains only the key that was written after it
        // came. A store that was removed is made again with all the values of the session.
        EXPECT_EQ(Contents(dataFolder + "/prefs.db"), upheaval.rows);

        Relaunch();
        EXPECT_THAT(Errors(), IsEmpty());
        EXPECT_EQ(Prefs::GetInt("stars"), 3);
        // The first row is SQLite's verdict, so the second is the one with coins.
        EXPECT_EQ(Prefs::GetInt("coins"), upheaval.rows[1] == "coins=50" ? 50 : 2);
    }
}

TEST_F(StorageTest, ADataFolderMovedAsideOrRemovedWhileTheGameRunsIsNeverWrittenIntoOnceASecondCopyHasTheName) {
    const std::string aside = dataFolder + ".aside";
    const std::pair<const char*, std::function<void()>> upheavals[] = {
        {"moved aside", [&] { std::filesystem::rename(dataFolder, aside); }},
        {"removed", [&] { std::filesystem::remove_all(dataFolder); }},
    };
    for (const auto& [what, upheaval] : upheavals) {
        SCOPED_TRACE(what);
        Quit();
        host.log.clear();
        std::filesystem::remove_all(aside);
        std::filesystem::create_directories(dataFolder);
        Relaunch();
        Prefs::SetInt("coins", 1);
        Step();
        // A journal makes its file with its first line, which comes only after the upheaval.
        Journal journal(dataFolder + "/analytics.jsonl", Journal::kDefaultMaxBytes, Application::Data());
        // The game still runs and holds the old folder, while its name becomes free for the second
        // copy to take.
        upheaval();
        {
            // The second copy starts on the old name, and plays on after the first has quit.
            DataFolder::Refusal refusal;
            const auto second = DataFolder::Open(dataFolder, refusal);
            ASSERT_TRUE(second) << refusal.reason;
            PrefsFile store(second->FileOf(kStoreFileName), second);
            // The first argument holds the values and the second names the keys that changed; no
            // result means that the write went well.
            EXPECT_EQ(store.Write({{"coins", std::int64_t{99}}}, {"coins"}), std::nullopt);
            journal.Append("{}");
            journal.Flush();
            // A pack of the second copy's, which the first's clean-up of the cache must not see.
            const std::string pack = dataFolder + "/cache/pack-" + std::string(32, 'a') + ".zip";
            ASSERT_TRUE(WriteFile(pack, "pack"));
            // An empty list spares nothing, so the pack survives only if the clean-up leaves the
            // folder now under the name alone.
            BundleRequest::RemoveCachedBundlesBut({});
            EXPECT_TRUE(std::filesystem::exists(pack));
            Prefs::SetInt("coins", 5);
            Step();
            Prefs::SetInt("coins", 6);
            // Quitting is the first copy's last chance to save, and it must not take the second
            // copy's store for its own.
            Quit();
            EXPECT_EQ(store.Write({{"coins", std::int64_t{99}}, {"stars", std::int64_t{3}}}, {"stars"}), std::nullopt);
        }
        EXPECT_EQ(CountLogged("Cannot write " + dataFolder + "/prefs.db: the data folder " + dataFolder +
                              " was moved or replaced while the game ran"),
                  1);
        // Coins changed twice, to 5 and to 6, but it is one key and so counts as one unsaved
        // value.
        EXPECT_EQ(CountLogged("1 changed values are not saved"), 1);
        EXPECT_EQ(Contents(dataFolder + "/prefs.db"), std::vector<std::string>({"ok", "coins=99", "stars=3"}));
        // The second copy opened neither a log nor a journal here, so either file under the name
        // could only come from the first.
        for (const char* made : {"twinpath.log", "analytics.jsonl"}) {
            EXPECT_FALSE(std::filesystem::exists(dataFolder + "/" + made)) << made;
        }
        EXPECT_EQ(CountLogged("Cannot write " + dataFolder + "/analytics.jsonl: the data folder"), 1);
        EXPECT_EQ(CountLogged("The data folder was lost while the game ran, and the log, the journals and the store "
                              "wrote nothing more into it: the data folder " +
                              dataFolder + " was moved or replaced"),
                  1);
        // Only the case that moves the folder leaves one aside. Its store holds 1, from the last
        // frame saved before the move, and neither of the later values.
        if (std::filesystem::exists(aside)) {
            EXPECT_EQ(Contents(aside + "/prefs.db"), std::vector<std::string>({"ok", "coins=1"}));
            // The log that the game had open there stops once the folder is lost.
            EXPECT_THAT(FileText(aside + "/twinpath.log"), Not(HasSubstr("changed values are not saved")));
        }
    }
    std::filesystem::remove_all(aside);
}

TEST_F(StorageTest, AFolderOnTheWaySwappedRightAfterALookIsNeverWrittenThrough) {
    // The player's link on the way, which leads elsewhere the instant after each look: no file of the data folder may
    // be opened through it, but only in the folder that the game checked and holds.
    const std::string held = dataFolder + "/held";
    const std::string elsewhere = dataFolder + "/elsewhere";
    const std::string way = dataFolder + "/way";
    for (const std::string& folder : {held + "/data", elsewhere + "/data"}) std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(held, way);
    const auto swapAfterTheNextLook = [&] {
        // An earlier change may have left the link leading elsewhere, so it is pointed at the held
        // folder again before the next change is armed.
        std::filesystem::remove(way);
        std::filesystem::create_directory_symlink(held, way);
        AfterTheNextLook() = [&] {
            // With an error code these calls do not throw, which matters because they run inside a
            // function that C code may be calling.
            std::error_code ignored;
            std::filesystem::remove(way, ignored);
            std::filesystem::create_directory_symlink(elsewhere, way, ignored);
        };
    };
    DataFolder::Refusal refusal;
    // Opened while the link still leads to the held folder; from here on, that folder is the one
    // that counts, not the path.
    const auto folder = DataFolder::Open(way + "/data", refusal);
    ASSERT_TRUE(folder) << refusal.reason;

    // What stands elsewhere is not the held folder's to answer for.
    ASSERT_EQ(mkfifo((elsewhere + "/data/prefs.db").c_str(), 0600), 0);
    swapAfterTheNextLook();
    EXPECT_EQ(folder->FindUnusableFile(), std::nullopt);
    // The final check wants this folder empty, so the test's own pipe has to go.
    std::filesystem::remove(elsewhere + "/data/prefs.db");

    swapAfterTheNextLook();
    {
        Journal journal(folder->FileOf("analytics.jsonl"), Journal::kDefaultMaxBytes, folder);
        journal.Append("{\"event\":\"swapped\"}");
        journal.Flush();
    }
    swapAfterTheNextLook();
    {
        PrefsFile store(folder->FileOf(kStoreFileName), folder);
        EXPECT_THAT(store.Load(), IsEmpty());
        // Loading may have used up the armed change, so the write gets one of its own.
        swapAfterTheNextLook();
        EXPECT_EQ(store.Write({{"coins", std::int64_t{7}}}, {"coins"}), std::nullopt);
    }
    swapAfterTheNextLook();
    {
        RotatingFile log(folder->FileOf(kLogFileName), 1 << 20, 1, folder);
        log.log({{}, spdlog::level::info, "a line"});
        log.flush();
    }
    swapAfterTheNextLook();
    // The name is relative to the folder handle that is passed in, so the link plays no part in
    // it; the cache folder is made on the way.
    EXPECT_TRUE(WriteFile(folder->Hold().Get(), "cache/pack.zip", "pack"));
    // A change that no look has used captures locals of this test by reference and must not
    // outlive them.
    AfterTheNextLook() = {};

    // Nothing at all was written through the swapped link; the checks that follow find each file
    // in the held folder.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere + "/data"));
    EXPECT_THAT(FileText(held + "/data/analytics.jsonl"), HasSubstr("swapped"));
    EXPECT_EQ(Contents(held + "/data/prefs.db"), std::vector<std::string>({"ok", "coins=7"}));
    EXPECT_THAT(FileText(held + "/data/twinpath.log"), HasSubstr("a line"));
    EXPECT_EQ(FileText(held + "/data/cache/pack.zip"), "pack");
    EXPECT_TRUE(folder->IsHeld());
}

TEST_F(StorageTest, AStoreIsOpenedInTheFolderThatTheGameHoldsEvenWhileTheWayToItLeadsElsewhere) {
    // The player's own folders on the way, exchanged for the instant in which SQLite opens the store, as a program
    // racing the game could: the way that the walk reached leads elsewhere just then.
    const std::string held = dataFolder + "/held";
    const std::string elsewhere = dataFolder + "/elsewhere";
    for (const std::string& folder : {held + "/data", elsewhere + "/data"}) std::filesystem::create_directories(folder);
    DataFolder::Refusal refusal;
    const auto folder = DataFolder::Open(held + "/data", refusal);
    ASSERT_TRUE(folder) << refusal.reason;
    const auto exchange = [&] {
        // Exchanges the two names in one step, so that at no instant is either missing: an open
        // that goes by the path finds a folder, but the wrong one.
        ASSERT_EQ(syscall(SYS_renameat2, AT_FDCWD, held.c_str(), AT_FDCWD, elsewhere.c_str(), RENAME_EXCHANGE), 0);
    };
    // The same exchange before and after: the names are wrong only while SQLite opens the store,
    // and right again when the call returns.
    AroundTheNextOpen() = {.ending = "/prefs.db", .before = exchange, .after = exchange};
    {
        PrefsFile store(folder->FileOf(kStoreFileName), folder);
        EXPECT_EQ(store.Write({{"coins", std::int64_t{7}}}, {"coins"}), std::nullopt);
    }
    // The armed change is emptied when an open takes it. If it is still here, no open matched and
    // the checks below would prove nothing.
    EXPECT_FALSE(AroundTheNextOpen().before) << "SQLite never opened the store";
    AroundTheNextOpen() = {};
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere + "/data"));
    EXPECT_EQ(Contents(held + "/data/prefs.db"), std::vector<std::string>({"ok", "coins=7"}));
}

TEST_F(StorageTest, TheLogAndTheJournalsFollowADataFolderRemovedWhileTheGameRuns) {
    Journal journal(dataFolder + "/attribution.jsonl", Journal::kDefaultMaxBytes, Application::Data());
    journal.Append("{\"event\":\"before\"}");
    journal.Flush();
    Prefs::SetInt("coins", 1);
    Step();
    // Takes the open log, the journal and the store away together, along with the lines already
    // flushed, so the checks look only for what came later.
    std::filesystem::remove_all(dataFolder);
    // Whichever writes first makes the folder again, and the others follow it there.
    journal.Append("{\"event\":\"after\"}");
    journal.Flush();
    Log::Info("A line after the removal");
    Prefs::SetInt("coins", 2);
    Step();
    Log::Info("A line after the store");
    Quit();
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(FileText(dataFolder + "/attribution.jsonl"), HasSubstr("after"));
    const std::string log = FileText(dataFolder + "/twinpath.log");
    EXPECT_THAT(log, HasSubstr("A line after the removal"));
    EXPECT_THAT(log, HasSubstr("The data folder of " + dataFolder + "/prefs.db was removed while the game ran"));
    EXPECT_THAT(log, HasSubstr("A line after the store"));
    // The store is made again with the value that was set after the removal.
    EXPECT_EQ(Contents(dataFolder + "/prefs.db"), std::vector<std::string>({"ok", "coins=2"}));
}

TEST_F(StorageTest, ALineAfterTheQuitGoesIntoTheFolderThatTheGameHeldWhateverHasItsNameSince) {
    const std::string aside = dataFolder + ".aside";
    Log::Info("A line while the game runs");
    Quit();
    std::filesystem::rename(dataFolder, aside);
    // An empty folder takes the old name, so a line written by path would show up in it.
    std::filesystem::create_directory(dataFolder);
    // As when the display goes once the game has ended.
    Application::EndAbruptly(host, "A line after the quit");
    EXPECT_THAT(FileText(aside + "/twinpath.log"), HasSubstr("A line after the quit"));
    // The line went through the folder that the game had held, and the newcomer under its name got
    // no file.
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder));
    std::filesystem::remove_all(aside);
}

TEST_F(StorageTest, ARelativeDataFolderRemovedWhileTheGameRunsIsMadeAgain) {
    // The current folder belongs to the whole process.
    EXPECT_EQ(InChild([this] {
                  if (chdir(dataFolder.c_str()) != 0) return -1;
                  DataFolder::Refusal refusal;
                  const auto folder = DataFolder::Open("rel", refusal);
                  if (!folder) return 1;
                  std::filesystem::remove_all("rel");
                  if (!folder->Reclaim()) return 2;
                  struct stat status {};
                  // The mask also covers the set-id and sticky bits, so the folder made again must
                  // have exactly the mode 0700, open to its owner alone.
                  return stat("rel", &status) == 0 && (status.st_mode & 07777) == 0700 && folder->IsHeld() ? 0 : 3;
              }),
              0);
}

TEST_F(StorageTest, AStoreReplacedJustBeforeTheEndIsLeftWhole) {
    Prefs::SetInt("coins", 1);
    Step();
    Prefs::SetInt("coins", 2);
    Step();
    EXPECT_THAT(Sql(dataFolder + "/backup.db",
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 50)"),
                IsEmpty());
    // No frame runs between this and the quit, so the end of the game is the first chance to meet
    // the replacement.
    std::filesystem::rename(dataFolder + "/backup.db", dataFolder + "/prefs.db");
    Quit();
    EXPECT_EQ(Contents(dataFolder + "/prefs.db"), std::vector<std::string>({"ok", "coins=50"}));
    // A log left over from the old store would lie beside the new file, where SQLite looks for
    // that file's own log.
    EXPECT_FALSE(std::filesystem::exists(dataFolder + "/prefs.db-wal"));
}

// Many of these would take the game's statements and still behave differently. NOCASE makes
// "Coins" and "coins" one key, a TEXT column turns the stored 7 into a text, a key that is not
// unique allows two rows for one name, and the trigger refuses each insert.
TEST_F(StorageTest, AStoreTableOfAnotherShapeIsSetAsideAndTheGameStartsFresh) {
    // Each holds coins = 7, which the game must not read.
    const std::vector<std::string> otherShapes{
        "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value); INSERT INTO prefs VALUES(1, 7)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, extra NOT NULL); INSERT INTO prefs VALUES('coins', 7, 0)",
        "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('coins', 7)",
        "CREATE TABLE prefs(key TEXT, value, PRIMARY KEY(key, value)); INSERT INTO prefs VALUES('coins', 7)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, value); INSERT INTO prefs VALUES('coins', 7)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES('coins', 7)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(value < 10)); INSERT INTO prefs VALUES('coins', 7)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value UNIQUE); INSERT INTO prefs VALUES('coins', 7)",
        std::string("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 7);") +
            "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
        std::string("CREATE TABLE stored(key TEXT PRIMARY KEY, value); INSERT INTO stored VALUES('coins', 7);") +
            "CREATE VIEW prefs AS SELECT * FROM stored",
        "CREATE VIRTUAL TABLE prefs USING fts4(key, value); INSERT INTO prefs VALUES('coins', 7)",
    };
    for (const std::string& shape : otherShapes) {
        SCOPED_TRACE(shape);
        // Closes the store of the round before, so that the folder can be cleared and a foreign
        // table put in before the next start.
        Quit();
        host.log.clear();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        EXPECT_THAT(Sql(dataFolder + "/prefs.db", shape), IsEmpty());

        Relaunch();
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("another shape")));
        EXPECT_TRUE(std::filesystem::exists(dataFolder + "/prefs.db.damaged"));
        EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
        Prefs::SetInt("coins", 5);
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("coins"), 5);
        // Still the one line from the first start: the fresh store has the right shape and is
        // accepted by the second.
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("another shape")));
    }
}

TEST_F(StorageTest, AStoreTableOfTheSameShapeWrittenAnotherWayIsKept) {
    // A BLOB column converts values no more than one without a type, so the first is the same
    // table in other words. Letter case, spaces, NOT NULL on the key and a missing rowid do not
    // change how keys and values behave either.
    for (const std::string shape : {"create table PREFS ( key text primary key , value BLOB )",
                                    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"}) {
        SCOPED_TRACE(shape);
        Quit();
        host.log.clear();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        EXPECT_THAT(Sql(dataFolder + "/prefs.db", shape + "; INSERT INTO prefs VALUES('coins', 7)"), IsEmpty());
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("coins"), 7);
        Prefs::SetInt("coins", 8);
        Prefs::SetInt("stars", 2);
        Quit();
        // The old row was updated in place and a new one added, so the kept table takes both kinds
        // of write.
        EXPECT_EQ(Contents(dataFolder + "/prefs.db"), std::vector<std::string>({"ok", "coins=8", "stars=2"}));
        EXPECT_THAT(Errors(), IsEmpty());
    }
}

TEST_F(StorageTest, AStoredValueOfAnotherTypeIsLoggedOnceWithItsKeyAndItsValueCut) {
    Prefs::SetInt("stars", 1);
    Quit();
    // Written while the game is closed, with types that its own setters would not give these keys.
    // 9e999 is beyond a double and becomes infinity, and the hex text is two digits for each of
    // 500,000 bytes, a million zeros.
    EXPECT_THAT(Sql(dataFolder + "/prefs.db",
                    "INSERT INTO prefs VALUES('coins', 777.5), ('lives', 9e999), "
                    "('gap', 'wide'), ('name', 5), ('huge', hex(zeroblob(500000)))"),
                IsEmpty());
    Relaunch();
    const auto readAll = [] {
        EXPECT_EQ(Prefs::GetInt("coins", 3), 3);
        EXPECT_EQ(Prefs::GetInt("lives"), 0);
        EXPECT_EQ(Prefs::GetFloat("gap", 0.5f), 0.5f);
        EXPECT_EQ(Prefs::GetString("name", "nobody"), "nobody");
        EXPECT_EQ(Prefs::GetInt("huge"), 0);
    };
    readAll();
    // A second round of the same reads must add no line, which the five errors below confirm.
    readAll();
    const std::vector<std::string> errors = Errors();
    EXPECT_THAT(errors, ElementsAre("The stored coins holds the real number 777.5, not a whole number; it reads as 3",
                                    "The stored lives holds the real number inf, not a whole number; it reads as 0",
                                    "The stored gap holds the text \"wide\", not a real number; it reads as 0.5",
                                    "The stored name holds the whole number 5, not a text; it reads as \"nobody\"",
                                    HasSubstr("0000... (1000000 bytes in all)\", not a whole number; it reads as 0")));
    // Stops the test here if a line is missing, because the next check reads the fifth.
    ASSERT_EQ(errors.size(), 5u);
    // The value has a million bytes, but the line that tells of it stays short.
    EXPECT_LT(errors[4].size(), 400u);

    // Once written, a key is sound again, and a later refusal of it is news.
    Prefs::SetFloat("coins", 2.5f);
    EXPECT_EQ(Prefs::GetFloat("coins"), 2.5f);
    // Reads the real number 2.5 as a whole number, so it is refused again; the write in between
    // made that worth a sixth line.
    EXPECT_EQ(Prefs::GetInt("coins"), 0);
    EXPECT_EQ(Errors().size(), 6u);
    Quit();
    // The cut holds in the log file as well, not just in what the host was given.
    EXPECT_LT(std::filesystem::file_size(dataFolder + "/twinpath.log"), 4000u);
}

TEST(LogTest, ATextInALineIsCutBeforeACharacterAndALongLineIsCutWhole) {
    support::Harness harness;
    harness.Launch([] {});
    // One byte short of the bound. The accented letter that follows takes two bytes, so the bound
    // falls in its middle and the cut has to come before it.
    const std::string beforeAccent(LoggedText::kMostValueBytes - 1, 'a');
    Log::Warning("{} and {}", beforeAccent + "\u00e9t\u00e9", std::string_view("short"));
    Log::Write(LogLevel::Warning, std::string(LoggedText::kMostLineBytes + 1, 'b'));
    ASSERT_EQ(harness.host.log.size(), 2u);
    // The whole value is 299 letters and the five bytes of the accented word, 304. Only the long
    // value is cut; the short one after it stays whole.
    EXPECT_EQ(harness.host.log[0].message, beforeAccent + "... (304 bytes in all) and short");
    // One byte over the bound is enough for a cut, and the note gives the length of the line
    // before it.
    EXPECT_EQ(harness.host.log[1].message, std::string(LoggedText::kMostLineBytes, 'b') +
                                               fmt::format("... ({} bytes in all)", LoggedText::kMostLineBytes + 1));
}

TEST(LogTest, ATextInALineHasItsControlCharactersEscapedSoThatTheLineStaysOne) {
    support::Harness harness;
    harness.Launch([] {});
    const std::pair<std::string, std::string> cases[] = {
        {"a\nforged line", "a\\nforged line"},
        {"\r\t\x1b[2J\x7f", "\\r\\t\\x1b[2J\\x7f"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        // U+0085, a line break to some readers, and U+009B, which starts a terminal's command.
        {"\u0085\u009b", "\\u0085\\u009b"},
        // So that a name with a backslash is not taken for one with a control character.
        {"back\\n", "back\\\\n"},
        {"\u00e9t\u00e9\u00a0\u2713", "\u00e9t\u00e9\u00a0\u2713"},
    };
    for (const auto& [text, shown] : cases) Log::Warning("[{}]", text);
    // A line cut whole keeps what its texts were escaped to, and is not escaped again.
    const std::string escaped = "a\\nb" + std::string(LoggedText::kMostLineBytes, 'c');
    // The line is four bytes over the bound, so the last four letters go. Its backslash stays
    // single, which shows that a finished line is not escaped again.
    Log::Write(LogLevel::Warning, escaped);
    ASSERT_EQ(harness.host.log.size(), std::size(cases) + 1);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // The brackets come from the format string, so they show that nothing was added or lost at
        // either end of the text.
        EXPECT_EQ(harness.host.log[index].message, "[" + cases[index].second + "]");
    }
    EXPECT_EQ(harness.host.log.back().message,
              escaped.substr(0, LoggedText::kMostLineBytes) + fmt::format("... ({} bytes in all)", escaped.size()));
}

TEST_F(StorageTest, AFullDiskIsOneErrorAndTheWritesAreTriedAgain) {
    {
        const FullDisk full;
        for (int coins = 1; coins <= 10; ++coins) {
            Prefs::SetInt("coins", coins);
            // Ten seconds with a failing save and a new value in each, yet the check below allows
            // one error in all.
            Wait(1);
        }
    }
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("prefs.db")));

    // The disk has room again, so the value held in memory is saved on the way out and found by
    // the new run.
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
        // Ends the run with 300 saved but the store not closed, so the next launch has to recover
        // it from the files as they were left.
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    {
        const FullDisk full;
        // The launch has to read the recovered value even though it cannot write a byte.
        Relaunch();
    }
    EXPECT_EQ(Prefs::GetInt("coins"), 300);

    // With room on the disk again, the store has to take new writes and keep the recovered value
    // beside them.
    Prefs::SetInt("stars", 2);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 300);
    EXPECT_EQ(Prefs::GetInt("stars"), 2);
}

/// A log of one short line a file, and what it and its older files hold.
class RotatingLog {
public:
    RotatingLog(const std::string& folder, std::size_t olderFilesKept)
        : folder_(folder), sink_(folder + "/story.log", kOneLine, olderFilesKept) {
        sink_.set_pattern("%v");
    }

    /// False when the line could not be written.
    bool Write(const char* line) {
        try {
            sink_.log({{}, spdlog::level::info, line});
            // Text may wait in a buffer, so the flush brings a failed write to light here and not
            // at some later line.
            sink_.flush();
            return true;
        } catch (const spdlog::spdlog_ex&) {
            return false;
        }
    }

    /// Each file's text, the newest first; a missing file ends the list.
    [[nodiscard]] std::vector<std::string> Files() const {
        std::vector<std::string> texts;
        // Counts up from the current file and stops at the first name that cannot be read, so a
        // gap would hide the files behind it.
        for (int older = 0; auto text = ReadFile(Name(older)); ++older) texts.push_back(*text);
        return texts;
    }

private:
    // A letter and its line break under the pattern set above. A second line never fits, so each
    // write to a file that holds one rotates it.
    static constexpr std::size_t kOneLine = 2;

    [[nodiscard]] std::string Name(int older) const {
        // The current file has no number: 0 gives story.log and 2 gives story.2.log.
        return older == 0 ? folder_ + "/story.log" : fmt::format("{}/story.{}.log", folder_, older);
    }

    std::string folder_;
    RotatingFile sink_;
};

TEST_F(StorageTest, ARotatingFileKeepsAsManyOlderFilesAsItIsToldAndTheNewestLines) {
    for (const std::size_t kept : {0, 1, 3}) {
        const std::string folder = fmt::format("{}/kept{}", dataFolder, kept);
        std::filesystem::create_directories(folder);
        RotatingLog log(folder, kept);
        for (const char* line : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(log.Write(line));
        const std::vector<std::string> newest{"e\n", "d\n", "c\n", "b\n"};
        // The current file comes on top of the older ones: with 1 kept, the five lines leave "e"
        // and "d"; with 3, only "a" is gone.
        EXPECT_EQ(log.Files(), std::vector(newest.begin(), newest.begin() + static_cast<long>(kept) + 1)) << kept;
    }
}

TEST_F(StorageTest, ARotatingFileOnAFullDiskFailsEachWriteAndLosesNoOlderFile) {
    EXPECT_EQ(InChild([&] {
                  RotatingLog log(dataFolder, 2);
                  // Leaves c in the current file and b and a in the older ones, so the next
                  // rotation pushes a out.
                  for (const char* line : {"a", "b", "c"}) log.Write(line);
                  int written = 0;
                  {
                      const FullDisk full;
                      for (const char* line : {"d", "e", "f", "g", "h"}) written += log.Write(line) ? 1 : 0;
                  }
                  // All five writes must fail, and the same object must write again once there is
                  // room.
                  return written == 0 && log.Write("z") ? 0 : 1;
              }),
              0);
    // One rotation made room for the first line; the rest found the file empty and rotated nothing away.
    EXPECT_EQ(RotatingLog(dataFolder, 2).Files(), (std::vector<std::string>{"z\n", "c\n", "b\n"}));
}

TEST_F(StorageTest, AMissingResourceIsOneLineThatNamesIt) {
    EXPECT_FALSE(Resources::LoadText("Levels/absent"));
    // Asking whether a resource exists logs nothing, so the errors below come only from the two
    // loads.
    EXPECT_FALSE(Resources::Exists("Levels/../settings", ".json"));
    // A clip that is missing still gives a usable object, with a length of 0.
    EXPECT_EQ(AudioClip::Load("Audio/absent").Length(), 0);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Levels/absent.json: No such file"), HasSubstr("Audio/absent.ogg")));
}

TEST_F(StorageTest, WithoutASoundDeviceASourceStillKeepsTime) {
    auto& source = SceneObject::Create("sound").Add<AudioSource>();
    source.clip = AudioClip::Load("Audio/BG_Win");
    source.pitch = 2;
    source.Play();
    // At pitch 2 the clip lasts half its length. This stops 0.1 seconds before that end, and the
    // next wait goes 0.1 past it.
    Wait(source.clip.Length() / 2 - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

struct Leaf {
    // Not zero, so a default that was kept can be told from a number that was merely cleared.
    int count = 8;
    float share = 0;
    // One description serves both reading and writing, and its order is the order of the members
    // in the written text.
    void Describe(JsonFields& field) { field("count", count)("share", share); }
};
struct Tree {
    std::int64_t ticks = 0;
    std::vector<Leaf> leaves;
    std::optional<Leaf> top;
    void Describe(JsonFields& field) { field("ticks", ticks)("leaves", leaves)("top", top); }
};

TEST(JsonRecordTest, MissingMembersKeepTheirDefaultsAndNumbersStayExact) {
    // The first leaf has no count and keeps 8; 1e99 is held to the largest int. The ticks are
    // beyond 2^53, so a trip through a double would change their last digits. The unknown member x
    // is passed over.
    const auto tree = FromJson<Tree>(R"({"leaves":[{"share":0.1},{"count":1e99}],"ticks":638448408051234567,"x":1})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(ToJson(*tree), R"({"ticks":638448408051234567,"leaves":[{"count":8,"share":0.1},)"
                             R"({"count":2147483647,"share":0.0}],"top":null})");
}

TEST(JsonRecordTest, WhatIsNotSuchARecordFailsWithAReason) {
    // In turn: no text, a list in place of a record, a number in place of a leaf, a text in place
    // of a number, a number too large even for a double, and 100,000 nested lists under an unknown
    // member, which must be refused and not exhaust the stack.
    for (const std::string& text : {std::string(), std::string("[]"), std::string(R"({"leaves":[3]})"),
                                    std::string(R"({"ticks":"3"})"), std::string(R"({"ticks":1e999})"),
                                    R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
        std::string reason;
        // Shows only the start of the text on a failure, since the last one is over 200,000
        // characters long.
        EXPECT_FALSE(FromJson<Tree>(text, &reason)) << text.substr(0, 20);
        EXPECT_NE(reason, "");
    }
}

}  // namespace
