// The real program in a child process, ended by signals, limits and a display that goes away or never answers.

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/owned.h"
#include "engine/storage/resources.h"
#include "support/app_test.h"
#include "support/child_process.h"
#include "support/hanging_mount.h"

namespace app {
namespace {

using support::ChildProcess;
using testing::HasSubstr;
using testing::Not;

/// The board that a quit keeps for the next launch, past the tutorial.
constexpr const char* kUnfinishedLevel = "PrefKeyCurrentLevelData";
constexpr const char* kHoldsABoard = R"({"hasData":true)";
constexpr const char* kPastTheTutorial = "('PrefKeyIsFirstSession', 1), ('prefKeyBestLevelFinishID', 5)";
/// Time enough for a start on a slow machine, or under a sanitizer.
constexpr double kStartSeconds = 60;
/// A quit is at once; this only tells one from a hang.
constexpr double kQuitSeconds = 10;

/// Closed when it goes.
struct Descriptor {
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

class Quitting : public support::AppTest {
protected:
    /// A data folder of its own for each case of a table, by default with a player past the tutorial, whose unfinished
    /// level is kept at a quit.
    std::string NewFolder(std::string_view rows = kPastTheTutorial) {
        std::string folder = fmt::format("{}/run{}", dataFolder, ++runs_);
        std::filesystem::create_directories(folder);
        sqlite3* opened = nullptr;
        sqlite3_open((folder + "/prefs.db").c_str(), &opened);
        const engine::Owned<sqlite3, sqlite3_close> database(opened);
        const std::string sql =
            fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES {}", rows);
        EXPECT_EQ(sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        return folder;
    }

    /// The game without a display or a speaker.
    static ChildProcess StartUnseen(const std::string& folder, const std::function<void()>& prepare = {},
                                    const std::vector<std::string>& flags = {}) {
        std::vector<std::string> command = ChildProcess::GameCommand(folder);
        command.insert(command.end(), flags.begin(), flags.end());
        return ChildProcess(command, [&] {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            ToFile(STDERR_FILENO, folder + "/standard_error.txt");
            if (prepare) prepare();
        });
    }

    /// An X server of the test's own, which it may kill, on a free display; its name, or empty when it does not start.
    static std::string StartDisplay(std::optional<ChildProcess>& server) {
        int ends[2] = {};
        if (pipe(ends) != 0) return "";
        server.emplace(std::vector<std::string>{
            "sh", "-c",
            fmt::format("exec Xvfb -displayfd {} -nolisten tcp -screen 0 270x480x24 2>/dev/null", ends[1])});
        close(ends[1]);
        std::string display = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
        close(ends[0]);
        return display == ":" ? "" : display;
    }

    /// The game in a window on `display`, with standard error in the data folder.
    static ChildProcess StartOn(const std::string& display, const std::string& folder) {
        return ChildProcess(ChildProcess::GameCommand(folder), [&] {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            ToFile(STDERR_FILENO, folder + "/standard_error.txt");
        });
    }

    static void ToFile(int stream, const std::string& file) {
        const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        dup2(descriptor, stream);
        close(descriptor);
    }

    static bool HasStartedALevel(const std::string& folder) {
        return engine::ReadFile(folder + "/analytics.jsonl").value_or("").find(R"("event":"level_start")") !=
               std::string::npos;
    }

    static bool AwaitLevel(ChildProcess& game, const std::string& folder) {
        return support::AwaitTrue([&] { return HasStartedALevel(folder) || !game.IsRunning(); }, kStartSeconds) &&
               game.IsRunning();
    }

    /// Read beside the running game; empty when it is not there.
    static std::string Stored(const std::string& folder, const char* key) {
        sqlite3* opened = nullptr;
        sqlite3_open_v2((folder + "/prefs.db").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        const engine::Owned<sqlite3, sqlite3_close> database(opened);
        sqlite3_stmt* prepared = nullptr;
        sqlite3_prepare_v2(opened, "SELECT value FROM prefs WHERE key = ?", -1, &prepared, nullptr);
        const engine::Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
        sqlite3_bind_text(prepared, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(prepared) != SQLITE_ROW) return "";
        return reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    }

    static bool HoldsTheBoard(const std::string& folder) {
        return Stored(folder, kUnfinishedLevel).starts_with(kHoldsABoard);
    }

    static std::string FileText(const std::string& file) { return engine::ReadFile(file).value_or(""); }

    /// A game started under a limit, and quit once it shows its level.
    struct LimitedRun {
        std::string folder;
        std::optional<int> code;
        /// Its standard error.
        std::string complaint;
    };
    LimitedRun RunUnderLimit(int resource, rlim_t soft, rlim_t hard) {
        LimitedRun run{.folder = NewFolder()};
        ChildProcess game = StartUnseen(run.folder, [resource, soft, hard] {
            const rlimit limit{soft, hard};
            setrlimit(resource, &limit);
        });
        if (AwaitLevel(game, run.folder)) game.Signal(SIGTERM);
        run.code = game.End(kQuitSeconds);
        run.complaint = FileText(run.folder + "/standard_error.txt");
        return run;
    }

    /// Exit code 1 and one line that begins with `line`, before the data folder holds anything.
    static void ExpectRefusedAtTheStart(const LimitedRun& run, std::string_view line) {
        EXPECT_EQ(run.code, 1) << run.complaint;
        EXPECT_THAT(run.complaint, testing::StartsWith(std::string(line)));
        EXPECT_EQ(std::ranges::count(run.complaint, '\n'), 1) << run.complaint;
        EXPECT_FALSE(std::filesystem::exists(run.folder + "/twinpath.log"));
    }

private:
    int runs_ = 0;
};

TEST_F(Quitting, TerminateInterruptAndHangUpSaveTheUnfinishedLevelAndExitZero) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const std::string folder = NewFolder();
        ChildProcess game = StartUnseen(folder);
        ASSERT_TRUE(AwaitLevel(game, folder)) << FileText(folder + "/standard_error.txt");
        EXPECT_FALSE(HoldsTheBoard(folder));
        game.Signal(signal);
        EXPECT_EQ(game.End(kQuitSeconds), 0) << strsignal(signal);
        EXPECT_TRUE(HoldsTheBoard(folder)) << strsignal(signal);
    }
}

TEST_F(Quitting, AQuitSignalWhileTheDisplayNeverAnswersEndsAtOnce) {
    // A display server's port that takes the connection and never speaks.
    constexpr int kFirstDisplayPort = 6000;
    const Descriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
    int display = 50;
    for (sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};; ++display) {
        ASSERT_LT(display, 100) << "no free port";
        address.sin_port = htons(kFirstDisplayPort + display);
        if (bind(listener.number, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
    }
    ASSERT_EQ(listen(listener.number, 1), 0);

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const std::string folder = NewFolder();
        ChildProcess game(ChildProcess::GameCommand(folder), [display] {
            setenv("DISPLAY", fmt::format("127.0.0.1:{}", display).c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
        });
        pollfd waiting{.fd = listener.number, .events = POLLIN};
        ASSERT_EQ(poll(&waiting, 1, static_cast<int>(kStartSeconds * 1000)), 1);
        const Descriptor connection{accept(listener.number, nullptr, nullptr)};
        // Long enough for the game to be waiting for the answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_TRUE(game.IsRunning());
        game.Signal(signal);
        EXPECT_EQ(game.End(kQuitSeconds), 0) << strsignal(signal);
    }
}

TEST_F(Quitting, ALostDisplaySavesTheUnfinishedLevelAndSaysSoInTheLog) {
    std::optional<ChildProcess> server;
    const std::string display = StartDisplay(server);
    ASSERT_NE(display, "") << "Xvfb does not start";

    const std::string folder = NewFolder();
    ChildProcess game = StartOn(display, folder);
    ASSERT_TRUE(AwaitLevel(game, folder));
    EXPECT_FALSE(HoldsTheBoard(folder));
    server->Signal(SIGKILL);
    EXPECT_EQ(game.End(kQuitSeconds), 1);
    EXPECT_TRUE(HoldsTheBoard(folder));
    EXPECT_THAT(FileText(folder + "/twinpath.log"), HasSubstr(fmt::format(" E The display {} is lost", display)));
}

TEST_F(Quitting, AWindowThatAnotherProgramDestroysEndsTheGameSavedAsAClose) {
    std::optional<ChildProcess> server;
    const std::string display = StartDisplay(server);
    ASSERT_NE(display, "") << "Xvfb does not start";

    const std::string folder = NewFolder();
    ChildProcess game = StartOn(display, folder);
    ASSERT_TRUE(AwaitLevel(game, folder));
    // As a window manager or a tool does, without asking the game first.
    ChildProcess destroyer({"xdotool", "search", "--class", "twinpath", "windowclose"},
                           [&display] { setenv("DISPLAY", display.c_str(), 1); });
    ASSERT_EQ(destroyer.End(kQuitSeconds), 0);
    EXPECT_EQ(game.End(kQuitSeconds), 0);
    EXPECT_TRUE(HoldsTheBoard(folder));
    const std::string line = "The window was destroyed by another program (";
    EXPECT_THAT(FileText(folder + "/twinpath.log"), HasSubstr(" W " + line));
    // Xlib's own report of the refusal, with which it ended the game, must not follow the line.
    const std::string complaint = FileText(folder + "/standard_error.txt");
    EXPECT_THAT(complaint, testing::StartsWith("warning: " + line));
    EXPECT_THAT(complaint, Not(HasSubstr("X Error"))) << complaint;
}

TEST_F(Quitting, ADisplayLostWhileTheQuitSavesIsSaidInTheLogAndOnStandardError) {
    std::optional<ChildProcess> server;
    const std::string display = StartDisplay(server);
    ASSERT_NE(display, "") << "Xvfb does not start";

    const std::string folder = NewFolder();
    ChildProcess game = StartOn(display, folder);
    ASSERT_TRUE(AwaitLevel(game, folder));
    // The store's lock, held by another program, keeps the quit's save waiting while the display goes.
    sqlite3* opened = nullptr;
    sqlite3_open((folder + "/prefs.db").c_str(), &opened);
    const engine::Owned<sqlite3, sqlite3_close> other(opened);
    ASSERT_EQ(sqlite3_exec(opened, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    game.Signal(SIGTERM);
    constexpr auto kStep = std::chrono::milliseconds(500);
    std::this_thread::sleep_for(kStep);
    server->Signal(SIGKILL);
    std::this_thread::sleep_for(kStep);
    sqlite3_exec(opened, "COMMIT", nullptr, nullptr, nullptr);
    EXPECT_EQ(game.End(kQuitSeconds), 1);
    EXPECT_TRUE(HoldsTheBoard(folder));
    const std::string line = fmt::format("The display {} is lost", display);
    EXPECT_THAT(FileText(folder + "/twinpath.log"), HasSubstr(" E " + line));
    EXPECT_THAT(FileText(folder + "/standard_error.txt"), HasSubstr("error: " + line));
}

TEST_F(Quitting, AReaderThatHasGoneAwayCostsNeitherTheGameNorTheLogsLine) {
    // Read at the first start, and logged as an error, which also goes to standard error.
    const std::string folder = NewFolder("('PrefKeyIsMusicOn', 'loud')");
    constexpr std::string_view kLine = R"(The stored PrefKeyIsMusicOn holds the text "loud")";

    int ends[2] = {};
    ASSERT_EQ(pipe(ends), 0);
    ChildProcess game = StartUnseen(folder, [&ends] {
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        close(ends[1]);
    });
    close(ends[0]);
    close(ends[1]);
    const auto hasLogged = [&] { return FileText(folder + "/twinpath.log").find(kLine) != std::string::npos; };
    ASSERT_TRUE(support::AwaitTrue([&] { return hasLogged() || !game.IsRunning(); }, kStartSeconds));
    ASSERT_TRUE(hasLogged());
    ASSERT_TRUE(game.IsRunning());
    game.Signal(SIGTERM);
    EXPECT_EQ(game.End(kQuitSeconds), 0);
}

TEST_F(Quitting, AFileSizeLimitIsMetAsAFullDisk) {
    struct Case {
        rlim_t kibibytes;
        /// Below the size of the store's index, nothing can be saved.
        int exitCode;
    };
    constexpr Case kCases[] = {{8, 1}, {20, 1}, {64, 0}};
    for (const Case& each : kCases) {
        const rlim_t kibibytes = each.kibibytes;
        const int exitCode = each.exitCode;
        const std::string folder = NewFolder();
        // On the usual sound driver, whose shared pool is larger than these.
        ChildProcess game(ChildProcess::GameCommand(folder), [&folder, kibibytes] {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            ToFile(STDERR_FILENO, folder + "/standard_error.txt");
            const rlimit limit{kibibytes << 10, kibibytes << 10};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        ASSERT_TRUE(AwaitLevel(game, folder)) << kibibytes << " KiB";
        game.Signal(SIGTERM);
        EXPECT_EQ(game.End(kQuitSeconds), exitCode) << kibibytes << " KiB";
        if (exitCode != 0) {
            EXPECT_THAT(FileText(folder + "/standard_error.txt"), HasSubstr("changed values are not saved"));
        }
    }
}

TEST_F(Quitting, AMemoryLimitEndsTheStartWithOneLineOrPlays) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer needs more address space than any of these limits";
#endif
    struct Case {
        rlim_t kibibytes;
        bool plays;
        rlim_t stackKibibytes = 8 << 10;
    };
    // Where the game plays, just above the least that it asks for, also with a large limit on the stack, and below it,
    // where the libraries it uses would crash or abort as they ran out: one at a start of a few hundred kilobytes,
    // another at the sound's start.
    constexpr Case kCases[] = {{600'000, true},  {400'000, true},  {400'000, true, 64 << 10},
                               {380'000, false}, {310'000, false}, {200'000, false}};
    for (const Case& each : kCases) {
        const rlim_t kibibytes = each.kibibytes;
        const std::string folder = NewFolder();
        ChildProcess game = StartUnseen(folder, [&each] {
            const rlimit stack{each.stackKibibytes << 10, each.stackKibibytes << 10};
            setrlimit(RLIMIT_STACK, &stack);
            const rlimit limit{each.kibibytes << 10, each.kibibytes << 10};
            setrlimit(RLIMIT_AS, &limit);
        });
        if (AwaitLevel(game, folder)) game.Signal(SIGTERM);
        const auto code = game.End(kQuitSeconds);
        const std::string complaint = FileText(folder + "/standard_error.txt");
        if (each.plays) {
            EXPECT_EQ(code, 0) << kibibytes << " KiB: " << complaint;
        } else {
            EXPECT_EQ(code, 1) << kibibytes << " KiB: " << complaint;
            EXPECT_THAT(complaint, testing::StartsWith("twinpath: there is not enough memory to run: the address space "
                                                       "is limited to"))
                << kibibytes << " KiB";
        }
    }
}

TEST_F(Quitting, AQuitWaitsAFewSecondsForTheStoresLockAndSaysWhatItCouldNotSave) {
    struct Case {
        /// When the other program lets go of the lock, after the quit signal; never when empty.
        std::optional<double> releasedAfter;
        int exitCode;
    };
    const Case cases[] = {{1.0, 0}, {std::nullopt, 1}};
    for (const auto& [releasedAfter, exitCode] : cases) {
        const std::string folder = NewFolder();
        ChildProcess game = StartUnseen(folder);
        ASSERT_TRUE(AwaitLevel(game, folder));
        sqlite3* opened = nullptr;
        sqlite3_open((folder + "/prefs.db").c_str(), &opened);
        const engine::Owned<sqlite3, sqlite3_close> other(opened);
        ASSERT_EQ(sqlite3_exec(opened, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        game.Signal(SIGTERM);
        if (releasedAfter) {
            std::this_thread::sleep_for(std::chrono::duration<double>(*releasedAfter));
            sqlite3_exec(opened, "COMMIT", nullptr, nullptr, nullptr);
        }
        EXPECT_EQ(game.End(kQuitSeconds), exitCode);
        sqlite3_exec(opened, "ROLLBACK", nullptr, nullptr, nullptr);
        EXPECT_EQ(HoldsTheBoard(folder), exitCode == 0);
        if (exitCode != 0) {
            EXPECT_THAT(FileText(folder + "/standard_error.txt"), HasSubstr("changed values are not saved"));
        }
    }
}

TEST_F(Quitting, ASignalIgnoredAtTheStartStaysIgnored) {
    // As nohup starts a program, and a shell without job control one in the background.
    constexpr auto kTimeToPlayOn = std::chrono::seconds(2);
    for (const int signal : {SIGHUP, SIGINT}) {
        const std::string folder = NewFolder();
        ChildProcess game = StartUnseen(folder, [signal] { std::signal(signal, SIG_IGN); });
        ASSERT_TRUE(AwaitLevel(game, folder)) << strsignal(signal);
        game.Signal(signal);
        EXPECT_EQ(game.End(std::chrono::duration<double>(kTimeToPlayOn).count()), std::nullopt) << strsignal(signal);
        game.Signal(SIGTERM);
        EXPECT_EQ(game.End(kQuitSeconds), 0) << strsignal(signal);
        EXPECT_TRUE(HoldsTheBoard(folder)) << strsignal(signal);
    }
}

TEST_F(Quitting, AQuitSignalBlockedAtTheStartStillQuits) {
    // A launcher may leave its own mask to the programs it starts; blocked, a quit signal would wait for ever.
    for (const int signal : {SIGTERM, SIGHUP}) {
        const std::string folder = NewFolder();
        ChildProcess game = StartUnseen(folder, [] {
            sigset_t quits;
            sigemptyset(&quits);
            for (const int each : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quits, each);
            sigprocmask(SIG_BLOCK, &quits, nullptr);
        });
        ASSERT_TRUE(AwaitLevel(game, folder)) << strsignal(signal);
        game.Signal(signal);
        EXPECT_EQ(game.End(kQuitSeconds), 0) << strsignal(signal);
        EXPECT_TRUE(HoldsTheBoard(folder)) << strsignal(signal);
    }
}

TEST_F(Quitting, TooFewOpenFilesAreRaisedToWhatTheGameNeedsOrEndTheStartWithOneLine) {
    struct Case {
        rlim_t soft;
        rlim_t hard;
        bool plays;
    };
    // The game needs some 64, and keeps a higher soft limit as it is.
    constexpr Case kCases[] = {{12, 4096, true}, {1000, 1000, true}, {12, 12, false}, {48, 48, false}};
    for (const auto [soft, hard, plays] : kCases) {
        SCOPED_TRACE(testing::Message() << soft << " of " << hard);
        const LimitedRun run = RunUnderLimit(RLIMIT_NOFILE, soft, hard);
        if (plays) {
            EXPECT_EQ(run.code, 0) << run.complaint;
            EXPECT_THAT(FileText(run.folder + "/twinpath.log"), testing::Not(HasSubstr("Too many open files")));
        } else {
            ExpectRefusedAtTheStart(
                run, fmt::format("twinpath: too few files may be open at once to run: the hard limit is {},", hard));
        }
    }
}

TEST_F(Quitting, ASmallStackIsRaisedToWhatTheGameNeedsOrEndsTheStartWithOneLine) {
    constexpr rlim_t kKibibyte = 1 << 10;
    struct Case {
        rlim_t soft;
        rlim_t hard;
        bool plays;
    };
    // Each thread's stack is sized by the soft limit at the start, and a file's read alone took 64 KiB of it.
    constexpr Case kCases[] = {{64 * kKibibyte, RLIM_INFINITY, true}, {64 * kKibibyte, 64 * kKibibyte, false}};
    for (const auto [soft, hard, plays] : kCases) {
        SCOPED_TRACE(testing::Message() << soft << " of " << hard);
        const LimitedRun run = RunUnderLimit(RLIMIT_STACK, soft, hard);
        if (plays) {
            EXPECT_EQ(run.code, 0) << run.complaint;
            EXPECT_TRUE(HoldsTheBoard(run.folder));
        } else {
            ExpectRefusedAtTheStart(run,
                                    "twinpath: the stack may not grow large enough to run: the hard limit is 64 KiB,");
        }
    }
}

TEST_F(Quitting, ClosedStandardStreamsTakeTheNullDeviceOnceTheLimitOnOpenFilesIsRaisedOrEndTheStart) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer reads its files before the program starts, and a limit of 2 leaves it no room";
#endif
    const auto closedUnder = [](rlim_t soft, rlim_t hard) {
        return [soft, hard] {
            close(STDOUT_FILENO);
            close(STDERR_FILENO);
            const rlimit limit{soft, hard};
            setrlimit(RLIMIT_NOFILE, &limit);
        };
    };
    // The standard error cannot be opened under a hard limit of 2: the start ends before any file is opened, the
    // settings among them, which could take its place.
    const std::string refused = NewFolder();
    ChildProcess start = StartUnseen(refused, closedUnder(2, 2));
    EXPECT_EQ(start.End(kQuitSeconds), 1);
    EXPECT_FALSE(std::filesystem::exists(refused + "/twinpath.log"));

    // The standard output alone, under a hard limit of 3: opened on the null device, it takes the last descriptor, and
    // the settings cannot be read. The limit is what ends the start, and what its line says.
    const std::string full = NewFolder();
    ChildProcess starved = StartUnseen(full, [] {
        close(STDOUT_FILENO);
        constexpr rlim_t kStreams = 3;
        const rlimit limit{kStreams, kStreams};
        setrlimit(RLIMIT_NOFILE, &limit);
    });
    EXPECT_EQ(starved.End(kQuitSeconds), 1);
    EXPECT_THAT(engine::ReadFile(full + "/standard_error.txt").value_or(""),
                testing::StartsWith("twinpath: too few files may be open at once to run: the hard limit is 3"));

    // Under a soft limit of 2 they are opened once it is raised; before, the display's connection would have taken
    // the standard error, the first warning would have gone into it, and the game would have waited on it for ever.
    std::optional<ChildProcess> server;
    const std::string display = StartDisplay(server);
    ASSERT_NE(display, "") << "Xvfb does not start";
    rlimit inherited{};
    getrlimit(RLIMIT_NOFILE, &inherited);
    const std::string folder = NewFolder();
    ChildProcess game(ChildProcess::GameCommand(folder), [&] {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        closedUnder(2, inherited.rlim_max)();
    });
    ASSERT_TRUE(AwaitLevel(game, folder));
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        std::error_code ignored;
        EXPECT_EQ(std::filesystem::read_symlink(fmt::format("/proc/{}/fd/{}", game.Id(), stream), ignored), "/dev/null")
            << stream;
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.End(kQuitSeconds), 0);
    EXPECT_TRUE(HoldsTheBoard(folder));
}

/// Whether the kernel has the file system, as a machine without it cannot try what needs it.
bool HasFileSystem(std::string_view name) {
    return engine::ReadFile("/proc/filesystems").value_or("").find(fmt::format("\t{}\n", name)) != std::string::npos;
}

TEST_F(Quitting, ASettingsFileWhoseReadWouldWaitNeverHoldsTheStart) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can mount";
    if (!HasFileSystem("tracefs") || !HasFileSystem("fuse")) GTEST_SKIP() << "the kernel cannot mount what this needs";
    {
        // A kernel file that is plain by its kind, and answers as a pipe does when asked not to wait.
        const std::string folder = NewFolder();
        const std::string tracing = folder + "/tracing";
        std::filesystem::create_directory(tracing);
        ChildProcess game = StartUnseen(folder,
                                        [&tracing] {
                                            if (unshare(CLONE_NEWNS) != 0 ||
                                                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                                                mount("nodev", tracing.c_str(), "tracefs", 0, nullptr) != 0) {
                                                std::perror("tracefs");
                                            }
                                        },
                                        {"--settings", tracing + "/trace_pipe"});
        EXPECT_EQ(game.End(kQuitSeconds), 2);
        EXPECT_THAT(FileText(folder + "/standard_error.txt"),
                    HasSubstr("trace_pipe: reading it would wait for more to come"));
    }
    // A file on a mount that hangs, whose read nothing keeps from waiting: a quit signal during it ends the start at
    // once, and without one the start gives the file up after a while.
    for (const bool quits : {true, false}) {
        const std::string folder = NewFolder();
        enum Failure { kNoMount = 100, kNoRead, kNoEnd };
        const int code = support::InChild([&]() -> int {
            const support::HangingMount hanging(folder + "/hanging");
            if (!hanging.IsMounted()) return kNoMount;
            // A leak check at the exit stops every thread first, which the one held in the read never does.
            ChildProcess game = StartUnseen(folder, [] { setenv("ASAN_OPTIONS", "detect_leaks=0", 1); },
                                            {"--settings", hanging.File()});
            if (!support::AwaitTrue([&] { return hanging.Reads() > 0; }, kStartSeconds)) return kNoRead;
            if (quits) game.Signal(SIGTERM);
            return game.End(quits ? kQuitSeconds : kStartSeconds).value_or(kNoEnd);
        });
        EXPECT_EQ(code, quits ? 0 : 2) << "quits: " << quits;
        if (!quits) {
            EXPECT_THAT(FileText(folder + "/standard_error.txt"), HasSubstr("hanging.json: reading it takes"));
        }
    }
}

TEST_F(Quitting, ADataFolderOnAMountThatHangsNeverHoldsTheStart) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can mount";
    if (!HasFileSystem("fuse")) GTEST_SKIP() << "the kernel cannot mount what this needs";
    for (const bool quits : {true, false}) {
        const std::string folder = NewFolder();
        enum Failure { kNoMount = 100, kNoLook, kNoEnd };
        const int code = support::InChild([&]() -> int {
            const support::HangingMount hanging(folder + "/hanging", support::HangingMount::Holds::Everything);
            if (!hanging.IsMounted()) return kNoMount;
            std::vector<std::string> command = ChildProcess::GameCommand(folder + "/hanging/data");
            ChildProcess game(command, [&folder] {
                setenv("SDL_VIDEODRIVER", "dummy", 1);
                setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
                ToFile(STDERR_FILENO, folder + "/standard_error.txt");
            });
            if (!support::AwaitTrue([&] { return hanging.Reads() > 0; }, kStartSeconds)) return kNoLook;
            if (quits) game.Signal(SIGTERM);
            return game.End(quits ? kQuitSeconds : kStartSeconds).value_or(kNoEnd);
        });
        EXPECT_EQ(code, quits ? 0 : 2) << "quits: " << quits;
        if (!quits) {
            EXPECT_THAT(FileText(folder + "/standard_error.txt"),
                        HasSubstr("/hanging/data cannot be followed: a step of it takes over"));
        }
    }
}

}  // namespace
}  // namespace app
