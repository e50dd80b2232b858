/*
 * Calls the program's entry point with good and bad command lines, settings and data folders, and
 * checks the exit code, the text on the standard streams and what is left on disk. Run does this
 * inside the test process and captures both streams. Cases that change something the whole process
 * shares, such as descriptors, user ids, mounts or the current folder, go through InChild, whose
 * callback hands back a code to compare. Where the text of such a child matters, it comes back
 * through a pipe or a file. Cases that need the superuser or a feature of the file system are left
 * out or skipped where these are lacking.
 */
#include "app/program.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <acl/libacl.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/acl.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/command_line.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"
#include "support/app_test.h"
#include "support/child_process.h"
#include "support/special_files.h"

namespace app {
namespace {

using testing::HasSubstr;

// Everything a test makes goes under dataFolder, which comes from the base fixture. Tests that
// change the mode of that folder set it back to 0700 at their end.
class Program : public support::AppTest {
protected:
    // Runs the program in this process and returns its exit code. A run that is not refused plays
    // on until it is told to end, so callers pass flags that end at once, or arrange for a
    // SIGTERM.
    int Run(const std::vector<std::string>& flags) {
        std::vector<const char*> arguments{"twinpath"};
        // The pointers lead into the strings of `flags`, which the caller keeps alive until
        // RunProgram has returned.
        for (const std::string& flag : flags) arguments.push_back(flag.c_str());
        // The capture redirects the descriptors themselves, so text written past stdio is caught
        // too. Both captures must be fetched again before the next Run, as gtest allows one at a
        // time for each stream.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = RunProgram(arguments);
        output = testing::internal::GetCapturedStdout();
        complaint = testing::internal::GetCapturedStderr();
        return code;
    }

    // Returns the full path, so that a table of cases can make a file and name it in one
    // expression. Such files exist before the first case runs.
    std::string File(const std::string& name, std::string_view content) {
        engine::WriteFile(dataFolder + "/" + name, content);
        return dataFolder + "/" + name;
    }

    // Nobody opens the other end, so a blocking open for reading would wait for good: a program
    // that opened the file before looking at its type would hang here instead of complaining.
    std::string Fifo(const std::string& name) {
        mkfifo((dataFolder + "/" + name).c_str(), S_IRUSR | S_IWUSR);
        return dataFolder + "/" + name;
    }

    // Makes missing parents too, and accepts a folder that is already there.
    std::string Folder(const std::string& name) {
        std::filesystem::create_directories(dataFolder + "/" + name);
        return dataFolder + "/" + name;
    }

    // The standard output and standard error of the last Run; each call overwrites both, so they
    // must be checked before the next one.
    std::string output;
    std::string complaint;
};

using support::InChild;

// The second text of a case is what the complaint must contain: the culprit as it was given, or
// the reason that follows its name.
TEST_F(Program, ABadFlagOrFileIsOneLineAndExitCodeTwo) {
    // The file long.json is valid JSON, so that its size alone can refuse it: the 2 bytes of {}
    // and 1048576 spaces make 1048578, which is 2 over the limit. The cases after it are well
    // formed as well, and fail by the type of one value.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"--size", "540"}, "540"},
        {{"--size", "0x960"}, "0x960"},
        {{"--size", "540x960x200"}, "540x960x200"},
        {{"--seed", "many"}, "many"},
        {{"--scene"}, "--scene"},
        {{"--scene", "Attic"}, "the scenes are"},
        {{"--settings", dataFolder + "/absent.json"}, "absent.json"},
        {{"--settings", File("cut.json", "{\n\"app\":")}, "cut.json"},
        {{"--settings", File("list.json", "[]")}, "list.json"},
        {{"--settings", "/dev/zero"}, "/dev/zero: it is a device, not a plain file"},
        {{"--settings", Fifo("pipe.json")}, "pipe.json: it is a FIFO"},
        {{"--settings", Folder("folder.json")}, "folder.json: it is a folder"},
        {{"--settings", File("long.json", "{}" + std::string(1 << 20, ' '))}, "long.json: it is over 1048576 bytes"},
        {{"--data-dir", File("plain", "")}, "plain is not a folder"},
        {{"--settings", File("version.json", R"({"app": {"version": 5}})")}, "app.version takes a text, not a number"},
        {{"--settings", File("network.json", R"({"device": {"network": 7}})")}, "device.network takes a text"},
        {{"--settings", File("app.json", R"({"app": null})")}, "app takes an object, not null"},
        {{"--settings", File("fill.json", R"({"ads": {"fill": "no"}})")}, "ads.fill takes true or false, not a text"},
        {{"--settings", File("timeout.json", R"({"inspector": {"timeout": [9]}})")},
         "inspector.timeout takes a number"},
        {{"--settings", File("failing.json", R"({"ads": {"failToLoad": {"banner": 1}}})")}, "ads.failToLoad.banner"},
        {{"--settings", File("id.json", R"({"device": {"id": 12}})")}, "device.id takes a text, not a number"},
        {{"--settings", File("overrides.json", R"({"remoteConfig": {"overrides": null}})")}, "remoteConfig.overrides"},
    };
    for (const auto& [flags, named] : cases) {
        EXPECT_EQ(Run(flags), 2) << named;
        EXPECT_THAT(complaint, HasSubstr(named));
        // Exactly one line break means that the line is ended and that nothing, such as a usage
        // text or a second complaint, comes with it.
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
}

TEST_F(Program, ANameWithALineBreakOrAnyControlCharacterStaysOnTheOneLineThatNamesIt) {
    // Holds a line feed, an escape that would clear a terminal, and a plain backslash followed by
    // an x.
    const std::string open = dataFolder + "/open\n\x1b[2J\\x";
    std::filesystem::create_directory(open);
    // Open to all, so that the folder is refused and its name has to be printed. The mode is set
    // apart from the making, which the umask would cut down.
    chmod(open.c_str(), 0777);
    // The backslash of the name is doubled, so that a name which really contains a backslash and
    // an x cannot be mistaken for an escaped character.
    const std::string shownOpen = dataFolder + "/open\\n\\x1b[2J\\\\x";
    struct Case {
        std::vector<std::string> flags;
        int code;
        std::string shown;
    };
    // The name turns up in refusals and, in the last case, in a mere warning, which leaves the
    // exit code at 0. The literal of that case is raw, so its escapes are JSON's: the parser turns
    // them into a line feed and the control character U+0085, and the warning has to escape them
    // again.
    const std::vector<Case> cases{
        {{"--data-dir", open},
         2,
         fmt::format("may write to the data folder {}; make it yours alone with chmod 700 {}\n", shownOpen, shownOpen)},
        {{"--settings", dataFolder + "/absent\r\nfile.json"}, 2, "absent\\r\\nfile.json"},
        {{"--scene", "At\ttic\x7f"}, 2, "\"At\\ttic\\x7f\""},
        {{"--size", "54\n0x960"}, 2, "54\\n0x960"},
        {{"--version", "--settings", File("key.json", R"({"app": {"col\nour\u0085": 1}})")},
         0,
         "set app.col\\nour\\u0085, which"},
    };
    for (const auto& [flags, code, shown] : cases) {
        EXPECT_EQ(Run(flags), code) << shown;
        EXPECT_THAT(complaint, HasSubstr(shown));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
}

// The version printed is the one in the settings: the patch says 7.1, and the whole output must be
// that one line.
TEST_F(Program, TellsItsFlagsAndTheVersionOfItsSettings) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(output, HasSubstr("--data-dir DIR"));
    EXPECT_EQ(Run({"--version", "--settings", File("patch.json", R"({"app": {"version": "7.1"}})")}), 0);
    EXPECT_EQ(output, "twinpath 7.1\n");
}

// A complaint or warning that is lost keeps the code it would have had, 2 or 0. A listing is what
// the user asked for, so losing it turns 0 into 1.
TEST_F(Program, AStandardStreamThatCannotBeWrittenChangesNoExitCodeButThatOfTheListings) {
    struct Case {
        std::vector<std::string> flags;
        /// The stream on a full disk; the other one is kept in a file.
        int full;
        // The code expected although the text for the full stream is lost.
        int exitCode;
    };
    // An unknown key draws a warning on standard error and nothing worse, which gives a case whose
    // code is 0.
    const std::string unknownKey = File("unknown.json", R"({"app": {"colour": "red"}})");
    const Case cases[] = {
        {{"--no-such-flag"}, STDERR_FILENO, 2},
        {{"--settings", dataFolder + "/absent.json"}, STDERR_FILENO, 2},
        {{"--version", "--settings", unknownKey}, STDERR_FILENO, 0},
        // As any command-line tool's: a listing that cannot be written is a failure.
        {{"--help"}, STDOUT_FILENO, 1},
        {{"--version"}, STDOUT_FILENO, 1},
    };
    const std::string kept = dataFolder + "/kept.txt";
    for (const Case& each : cases) {
        const std::vector<std::string>& flags = each.flags;
        const int full = each.full;
        // In a child, because the standard descriptors are replaced for good.
        EXPECT_EQ(InChild([&flags, full, &kept] {
                      const int other = full == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO;
                      // Each write to /dev/full fails with ENOSPC, as on a full disk. A failed
                      // preparation returns -2, which no case expects, so it cannot pass for a
                      // result of the program.
                      if (dup2(open("/dev/full", O_WRONLY), full) != full) return -2;
                      // O_TRUNC empties the file, which all cases share, so that no text of an
                      // earlier case is read for this one.
                      if (dup2(open(kept.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), other) != other) return -2;
                      std::vector<const char*> arguments{"twinpath"};
                      for (const std::string& flag : flags) arguments.push_back(flag.c_str());
                      return RunProgram(arguments);
                  }),
                  each.exitCode)
            << flags.front();
        const std::string text = engine::ReadFile(kept).value_or("");
        // Only when the output is the full stream does the file hold standard error, where the
        // failure has to be told in exactly this line. In the other cases the file holds the
        // output, which is not checked.
        if (full == STDOUT_FILENO) {
            EXPECT_EQ(text, "twinpath: cannot write to the standard output: No space left on device\n")
                << flags.front();
        }
    }
}

// The program has to block on a full pipe until there is room, neither dropping the listing nor
// failing with code 1.
TEST_F(Program, AListingWaitsForAReaderThatIsSlowToTakeIt) {
    const std::string received = dataFolder + "/received.txt";
    EXPECT_EQ(InChild([&received] {
                  int ends[2] = {};
                  if (pipe(ends) != 0) return -2;
                  // The pipe is full when the listing comes, and its reader takes all of it a little later.
                  fcntl(ends[1], F_SETFL, O_NONBLOCK);
                  // A write of up to PIPE_BUF bytes is atomic: it goes in whole or, on a
                  // descriptor that does not block, fails with EAGAIN. So `filled` grows by whole
                  // fillers.
                  const std::string filler(PIPE_BUF, '.');
                  std::size_t filled = 0;
                  // Starts at 0 to enter the loop and ends at the first write that returns -1,
                  // which is not added to the sum.
                  for (ssize_t written = 0; written >= 0; filled += written > 0 ? written : 0) {
                      written = write(ends[1], filler.data(), filler.size());
                  }
                  // The flag belongs to the open pipe and not to the descriptor, so it would reach
                  // the program through dup2 and make its writes fail instead of wait.
                  fcntl(ends[1], F_SETFL, 0);
                  // Started before the program, which would otherwise wait for a reader that never
                  // comes. The pause lets the program meet the pipe while it is still full.
                  std::thread reader([&ends, &received, filled] {
                      std::this_thread::sleep_for(std::chrono::milliseconds(200));
                      std::string text;
                      char buffer[PIPE_BUF];
                      // Reads until 0, the end of the data, which comes only when no write end is
                      // open any more.
                      for (ssize_t got = 1; got > 0;) {
                          got = read(ends[0], buffer, sizeof buffer);
                          if (got > 0) text.append(buffer, got);
                      }
                      // Cuts off the filler, so that only the listing is kept. The minimum is
                      // there because substr throws for a position past the end, as when less than
                      // the filler was read.
                      engine::WriteFile(received, text.substr(std::min(filled, text.size())));
                  });
                  if (dup2(ends[1], STDOUT_FILENO) != STDOUT_FILENO) return -2;
                  // Standard output is now the one write end left. With this one open, the reader
                  // would see no end and the join below would never return.
                  close(ends[1]);
                  const int exitCode = RunProgram(std::array{"twinpath", "--help"});
                  // Closes the last write end, which ends the reader's loop; it has to come before
                  // the join.
                  close(STDOUT_FILENO);
                  reader.join();
                  return exitCode;
              }),
              0);
    EXPECT_THAT(engine::ReadFile(received).value_or(""), testing::HasSubstr("--data-dir"));
}

// The opposite of the slow reader above: a warning that nobody takes is given up, so that it
// cannot hold the program, and the exit code stays 0.
TEST_F(Program, ALineLongerThanAStreamHoldsIsDroppedWhereNobodyReadsIt) {
    // The warning names the key whole: more than a pipe holds, and more than a terminal does.
    const std::string longKey = File("long.json", fmt::format(R"({{"{}": 1}})", std::string(200'000, 'k')));
    using Opening = int (*)();
    // Each function returns a descriptor to write to and leaves the other end open in the child,
    // as a write to a pipe without a read end would fail at once instead of filling it. A failure
    // gives -1, which makes the dup2 below fail.
    const std::pair<const char*, Opening> streams[] = {
        {"a pipe",
         [] {
             int ends[2] = {};
             return pipe(ends) == 0 ? ends[1] : -1;
         }},
        {"a terminal",
         [] {
             // The controlling side stays open and unread. Access has to be granted and the
             // terminal unlocked before the side named by ptsname can be opened. O_NOCTTY keeps
             // either from becoming the terminal that controls the child.
             const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
             if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return -1;
             return open(ptsname(terminal), O_RDWR | O_NOCTTY);
         }},
    };
    for (const auto& [name, opening] : streams) {
        // The stream is opened inside the child, so both of its ends go when the child does.
        EXPECT_EQ(InChild([&longKey, stream = opening] {
                      // Its reader is there, and never reads.
                      if (dup2(stream(), STDERR_FILENO) != STDERR_FILENO ||
                          dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO) != STDOUT_FILENO) {
                          return -2;
                      }
                      // A write that holds the child ends it.
                      constexpr unsigned kHeldSeconds = 60;
                      // SIGALRM ends a process that does not handle it, so a write that never
                      // returns shows as a wrong code after a minute and not as a test that hangs.
                      alarm(kHeldSeconds);
                      return RunProgram(std::array{"twinpath", "--version", "--settings", longKey.c_str()});
                  }),
                  0)
            << name;
    }
}

// The second part of a case lists the keys that must be warned about; an empty list demands that
// nothing at all is said.
TEST_F(Program, SettingsOfTheirOwnTypesRunAndEachKeyTheGameLacksIsOneWarning) {
    // Among the values taken are 33.0 for a level, null for a manifest, null as well as a text for
    // the conversion data, and a key of any name with a list in it under the overrides.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"remoteConfig": {"timeout": 7.5, "overrides": {"any": [1, null]}}, "device": {"apiLevel": 33.0}})", {}},
        {R"({"device": {"manifest": null, "id": "x", "preferences": false}, "consent": {"formAvailable": true}})", {}},
        {R"({"attribution": {"conversionData": "{}"}, "ads": {"failToShow": {"rewarded": true}}})", {}},
        {R"({"attribution": {"conversionData": null}})", {}},
        {R"({"app": {"colour": "red"}, "sound": {"volume": 1}, "ads": {"failToLoad": {"baner": true}}})",
         {"app.colour", "sound", "ads.failToLoad.baner"}},
    };
    for (const auto& [patch, unknown] : cases) {
        EXPECT_EQ(Run({"--version", "--settings", File("patch.json", patch)}), 0) << patch << complaint;
        // One line for each unknown key, so 0 for the first four cases and 3 for the last.
        EXPECT_EQ(std::ranges::count(complaint, '\n'), unknown.size()) << complaint;
        // An unknown object is named once, at its top: "sound" and not "sound.volume".
        for (const std::string& key : unknown) EXPECT_THAT(complaint, HasSubstr("set " + key + ", which")) << key;
    }
}

// XDG_DATA_HOME leads when it has a value. An empty one counts as unset, so the folder then falls
// under the home.
TEST_F(Program, TheDataFolderFollowsTheDesktopsConvention) {
    // Parses a command line without flags, so that the environment alone decides the folder. The
    // result of Parse is used unchecked, as this line has nothing to refuse.
    const auto folderWith = [](const char* dataHome) {
        setenv("XDG_DATA_HOME", dataHome, 1);
        std::string reason;
        return CommandLine::Parse(std::array{"twinpath"}, reason)->dataFolder;
    };
    EXPECT_EQ(folderWith("/data"), "/data/twinpath");
    EXPECT_THAT(folderWith(""), testing::EndsWith("/.local/share/twinpath"));
}

TEST_F(Program, WithoutAHomeTheDataFolderComesFromThePasswordDatabase) {
    // Copied before the variable is removed, since the pointer that getenv gives need not stay
    // valid after that.
    const std::string home = getenv("HOME");
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    std::string reason;
    const auto line = CommandLine::Parse(std::array{"twinpath"}, reason);
    // When the line is refused, its reason stands in for the folder, so that the failed comparison
    // shows why.
    EXPECT_EQ(line ? line->dataFolder : reason, std::string(getpwuid(getuid())->pw_dir) + "/.local/share/twinpath");

    // Only the superuser can take on an id that the password database does not hold.
    if (geteuid() == 0) {
        constexpr uid_t kNobodyKnown = 54'321;
        // The checks below mean something only if the database really has no entry for this id.
        ASSERT_EQ(getpwuid(kNobodyKnown), nullptr);
        // With neither a variable nor an entry there is no place for the data, which is refused
        // with 2. The -1 tells a failed change of user from that. Run works here because the id
        // changes only in the child.
        EXPECT_EQ(InChild([this] { return setuid(kNobodyKnown) == 0 ? Run({}) : -1; }), 2);
        // A folder that is given needs no home, so the same user gets the version and 0.
        EXPECT_EQ(InChild([this] {
                      return setuid(kNobodyKnown) == 0 ? Run({"--data-dir", dataFolder, "--version"}) : -1;
                  }),
                  0);
    }
    setenv("HOME", home.c_str(), 1);
}

TEST_F(Program, ClosedStandardStreamsAreOpenedOnTheNullDevice) {
    // The device number of /dev/null, st_rdev, is compared below, as it identifies the device
    // whichever path or descriptor led to it.
    struct stat null {};
    stat("/dev/null", &null);
    EXPECT_EQ(InChild([&null] {
                  // A new file takes the lowest free descriptor, so with these closed the log or
                  // the store could become standard output and have the program's messages written
                  // into it.
                  for (int descriptor = 0; descriptor <= 2; ++descriptor) close(descriptor);
                  const std::array arguments{"twinpath", "--version"};
                  // Here 2 stands for a run that failed and 1 for a stream that is not on the null
                  // device, so the two can be told apart.
                  if (RunProgram(arguments) != 0) return 2;
                  // Each is open on the null device, so that no file opened later can take its place.
                  struct stat opened {};
                  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
                      // The call to fstat fails for a descriptor that is still closed.
                      if (fstat(descriptor, &opened) != 0 || opened.st_rdev != null.st_rdev) return 1;
                  }
                  return 0;
              }),
              0);
}

// The folder is in order but a file in it is not, which ends with 1; a folder that is refused for
// its owner or mode ends with 2.
TEST_F(Program, ASpecialFileInPlaceOfTheLogOrTheStoreIsOneLineAndExitCodeOne) {
    for (const char* name : {"twinpath.log", "prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
        const std::string file = dataFolder + "/" + name;
        support::SpecialFiles specials(file);
        // Each kind of special file is tried under each name, and its description has to appear
        // word for word in the complaint.
        for (int number = 0; number < support::SpecialFiles::Count(); ++number) {
            const std::string kind = specials.Make(number).kind;
            EXPECT_EQ(Run({"--data-dir", dataFolder}), 1) << file << " as " << kind;
            EXPECT_EQ(
                complaint,
                fmt::format("twinpath: {} is {}, not a plain file, so the data folder cannot be used\n", file, kind));
        }
    }
    // SQLite opens neither its write-ahead log nor its index through a link, and would read nothing of the store.
    const std::string target = File("elsewhere", "kept");
    // Unlike the kinds above, the link leads to a plain file, so the program has to look at the
    // link itself and not at what it leads to.
    for (const char* name : {"prefs.db-wal", "prefs.db-shm"}) {
        const std::string file = dataFolder + "/" + name;
        std::filesystem::create_symlink(target, file);
        EXPECT_EQ(Run({"--data-dir", dataFolder}), 1) << file;
        EXPECT_EQ(complaint,
                  fmt::format("twinpath: {} is a link, not a plain file, so the data folder cannot be used\n", file));
        // Takes away the link and not its target, so that the next name is the only thing wrong in
        // its run.
        std::filesystem::remove(file);
    }
    // Nothing was written through the links before the refusal.
    EXPECT_EQ(engine::ReadFile(target), "kept");
}

// The refusals come with exit code 2, and the folder must still be empty after them: no log, lock
// or store may be made first.
TEST_F(Program, ADataFolderThatIsNotThePlayersAloneOrHasTooLongAPathIsRefusedBeforeAnythingInItIsOpened) {
    struct Case {
        const char* what;
        std::string folder;
        mode_t mode;
        std::string complaint;
    };
    // Grows by 101 characters a step until it is past 480. From a data folder of 40 characters it
    // takes five steps: 141, 242, 343, 444, 545.
    std::string deep = dataFolder;
    while (deep.size() <= 480) deep += "/" + std::string(100, 'd');
    // The modes are set with chmod in the loop, so that the umask has no say. The sticky bit of
    // 01777 guards the entries of others but still lets everyone write, so it does not save the
    // folder.
    std::vector<Case> cases{
        {"open to all", dataFolder + "/shared", 0777, "every user may write to the data folder"},
        {"open to all, as /tmp is", dataFolder + "/sticky", 01777, "chmod 700"},
        {"open to all but unreadable", dataFolder + "/blind", 0333, "every user may write"},
        {"a long path", deep, 0700, "use a shorter one"},
        // Whoever may write there could swap the folder, while the game runs, for a link to one of their own.
        {"in a folder open to all", dataFolder + "/open/mine", 0700, "every user may write to " + dataFolder + "/open"},
    };
    // Only the superuser can give a folder or link away.
    constexpr uid_t kAnotherUser = 54'321;
    // The owner or group differs only where the superuser can change it; other users run the cases
    // above alone.
    if (geteuid() == 0) {
        cases.push_back({"another user's", dataFolder + "/theirs", 0755, "belongs to another user"});
        cases.push_back({"through another user's link", dataFolder + "/link", 0700, "the link"});
        cases.push_back({"in another user's folder", dataFolder + "/lent/mine", 0700, "lent belongs to another user"});
        // A group that has another member than the owner is as open as every user to whoever is in it.
        cases.push_back({"open to another's group", dataFolder + "/grouped", 0770, "the users of the group"});
        cases.push_back({"in a folder that another's group may write to", dataFolder + "/team/mine", 0700,
                         "may write to " + dataFolder + "/team"});
    }
    for (const auto& [what, folder, mode, named] : cases) {
        // A view, so that the comparisons below are of the texts and not of pointers.
        const std::string_view kind = what;
        // The link has to be there before the folders are made: create_directories then finds a
        // folder behind it and makes nothing. With lchown the link changes hands and its target
        // stays the player's, so the link alone can be at fault.
        if (kind == "through another user's link") {
            std::filesystem::create_directories(dataFolder + "/mine");
            std::filesystem::create_directory_symlink(dataFolder + "/mine", folder);
            ASSERT_EQ(lchown(folder.c_str(), kAnotherUser, -1), 0);
        }
        std::filesystem::create_directories(folder);
        chmod(folder.c_str(), mode);
        if (kind == "another user's") {
            ASSERT_EQ(chown(folder.c_str(), kAnotherUser, -1), 0);
        }
        // Only now, once the folder inside exists, is the parent opened to all; the folder itself
        // keeps its 0700.
        if (kind == "in a folder open to all") chmod((dataFolder + "/open").c_str(), 0777);
        if (kind == "in another user's folder") {
            // The folder inside stays the player's, so the refusal can only come from the one
            // above it.
            ASSERT_EQ(chown((dataFolder + "/lent").c_str(), kAnotherUser, -1), 0);
        }
        if (kind == "open to another's group") {
            // Passing -1 leaves the owner as it is: the folder is still the player's, and its 0770
            // lets the other group write.
            ASSERT_EQ(chown(folder.c_str(), -1, kAnotherUser), 0);
        }
        if (kind == "in a folder that another's group may write to") {
            ASSERT_EQ(chown((dataFolder + "/team").c_str(), -1, kAnotherUser), 0);
            // The write bit of the group is what makes the parent a danger; without it the other
            // group could only look.
            chmod((dataFolder + "/team").c_str(), 0775);
        }
        EXPECT_EQ(Run({"--data-dir", folder}), 2) << what;
        EXPECT_THAT(complaint, HasSubstr(named)) << what;
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
        // Checked behind the name given, so for the link it is the target that must be empty.
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << what;
    }
}

/// Sets the access list of `file` from its text, as setfacl takes it; false where the file system keeps none.
bool SetAccessList(const std::string& file, const char* text) {
    // A text that cannot be parsed gives null, and then the file is not touched.
    acl_t list = acl_from_text(text);
    const bool set = list && acl_set_file(file.c_str(), ACL_TYPE_ACCESS, list) == 0;
    // The file keeps a copy of its own, so the list is freed whether or not it was set.
    acl_free(list);
    return set;
}

// The mode alone cannot tell who may write here: the entries for named users and groups count as
// well, each cut down by the mask.
TEST_F(Program, AnAccessListThatLetsAnotherUserOrGroupWriteWithinItsMaskIsOpenToOthers) {
    struct Case {
        const char* what;
        std::string folder;
        /// The folder whose list is set: the data folder when empty.
        std::string listed;
        // In short text form: u:: is the owner, g:: the folder's group, o:: the others, m:: the
        // mask, and an entry with a number names a user or group. What a named entry grants is its
        // rights and the mask's together: rwx under a mask of r-x leaves r-x, so that user may not
        // write.
        const char* list;
        /// Empty when the folder is the player's alone.
        std::string complaint;
    };
    // Neither the user nor the group has to exist to be named.
    std::vector<Case> cases{
        {"a user that the data folder's list names", dataFolder + "/user", "",
         "u::rwx,u:54321:rwx,g::---,m::rwx,o::---",
         "the user 54321 may write to the data folder " + dataFolder + "/user, as its access list says"},
        {"a group that a list on the way names", dataFolder + "/way/mine", dataFolder + "/way",
         "u::rwx,g::r-x,g:54321:rwx,m::rwx,o::r-x",
         "the users of the group 54321 may write to " + dataFolder + "/way, as its access list says"},
        {"a user beyond the mask", dataFolder + "/masked", "", "u::rwx,u:54321:rwx,g::---,m::r-x,o::---", ""},
    };
    // The folder's own group is an entry of the list, which the mode no longer shows.
    if (geteuid() == 0) {
        // With a list set, the group bits of the mode show the mask. Here they read rwx, though
        // the entry of the group itself allows only r-x, so a check of the mode alone would refuse
        // a folder that nobody else may write to. The user named, 0, is the owner.
        cases.push_back({"a group of others that may not write, under a mask that lets it", dataFolder + "/theirs", "",
                         "u::rwx,g::r-x,u:0:rwx,m::rwx,o::---", ""});
    }
    for (const auto& [what, folder, listed, list, named] : cases) {
        std::filesystem::create_directories(folder);
        // Starts from a folder that is the player's alone, so that the list is the only thing that
        // can open it.
        chmod(folder.c_str(), 0700);
        if (std::string_view(what).starts_with("a group of others")) {
            ASSERT_EQ(chown(folder.c_str(), -1, 54'321), 0);
        }
        // Sets the list on the folder itself unless the case names another one. The first failure
        // skips the whole test, as the later cases need lists too.
        if (!SetAccessList(listed.empty() ? folder : listed, list)) GTEST_SKIP() << "no access lists here";
        if (named.empty()) {
            // Opened directly and not through Run, because a folder that is accepted would let the
            // game start and play on.
            engine::DataFolder::Refusal refusal;
            EXPECT_TRUE(engine::DataFolder::Open(folder, refusal)) << what << ": " << refusal.reason;
            continue;
        }
        EXPECT_EQ(Run({"--data-dir", folder}), 2) << what;
        EXPECT_THAT(complaint, HasSubstr(named)) << what;
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << what;
    }
}

// Whether a group is the owner's own depends on two databases: the first group of each user, and
// the members listed in each entry with the group's number.
TEST_F(Program, AGroupThatAnotherUserIsInByTheDatabasesIsNotTheOwnersOwn) {
    // The superuser's folder of the group root, which its first entry says is root's alone.
    const std::string folder = Folder("grouped");
    // The group may write, so the outcome hangs on who is in the group.
    chmod(folder.c_str(), 0770);
    // In the user entries the third field is the user's number and the fourth that of the first
    // group. In the group entries the third is the number and the last the members. In this pair
    // nobody but root belongs to group 0.
    constexpr const char* kUsers = "root:x:0:0::/root:/bin/sh\nother:x:54321:54321::/:/bin/sh\n";
    constexpr const char* kGroups = "root:x:0:\nother:x:54321:\n";
    struct Case {
        const char* what;
        const char* users;
        const char* groups;
        bool isOwnersOwn;
    };
    const std::vector<Case> cases{
        {"no other user's group", kUsers, kGroups, true},
        {"another user's first group", "root:x:0:0::/root:/bin/sh\nother:x:54321:0::/:/bin/sh\n", kGroups, false},
        // The system grants the number, so a second entry of it makes its members the group's too.
        {"a second entry of its number with another member", kUsers, "root:x:0:\nother:x:54321:\nwheel:x:0:other\n",
         false},
        {"a second entry of its number with no other member", kUsers, "root:x:0:\nother:x:54321:\nwheel:x:0:root\n",
         true},
    };
    // In a mount namespace of the child's own, which only the superuser may make, over databases of the test's own.
    constexpr int kCannotMount = 77;
    for (const auto& [what, users, groups, isOwnersOwn] : cases) {
        // Written before the child starts, as the child only lays them over the system's own.
        const std::string passwords = File("passwd", users);
        const std::string groupFile = File("group", groups);
        const int code = InChild([&] {
            // The new namespace begins as a copy whose mounts may still pass changes on to the
            // original. Making them private first keeps the two databases laid below from
            // appearing to the rest of the system, and they vanish with the child.
            if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount(passwords.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0 ||
                mount(groupFile.c_str(), "/etc/group", nullptr, MS_BIND, nullptr) != 0) {
                return kCannotMount;
            }
            engine::DataFolder::Refusal refusal;
            // Gives 0 for a folder that opens, 2 for the refusal expected and 1 for any other, so
            // that a folder refused for the wrong reason fails both kinds of case.
            if (engine::DataFolder::Open(folder, refusal)) return 0;
            return refusal.reason.starts_with("the users of the group root may write to the data folder") ? 2 : 1;
        });
        // Must come before the comparison, as the code then says nothing about the folder.
        if (code == kCannotMount) GTEST_SKIP() << "no mount namespace can be made here";
        EXPECT_EQ(code, isOwnersOwn ? 0 : 2) << what;
    }
}

/// Sets or clears the attributes `flags` (FS_IMMUTABLE_FL, FS_APPEND_FL) of `file`, as chattr does; false where the
/// file system keeps none or the process may not change them.
bool SetAttributes(const std::string& file, int flags, bool on) {
    // Reading rights are enough to change attributes, and O_NONBLOCK keeps the open from waiting
    // on a file such as a FIFO.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int attributes = 0;
    // Each step runs only if the one before it worked, so a descriptor of -1 never reaches ioctl.
    bool set = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &attributes) == 0;
    // The present attributes are read and written back with only `flags` changed, so that others
    // which the file system had set stay.
    attributes = on ? attributes | flags : attributes & ~flags;
    set = set && ioctl(descriptor, FS_IOC_SETFLAGS, &attributes) == 0;
    if (descriptor >= 0) close(descriptor);
    return set;
}

// These attributes bind even the superuser, and the permission bits do not show them, so the
// program has to ask for them separately.
TEST_F(Program, AStoreOrFolderThatTheFileSystemWouldNotLetBeWrittenIsOneLineThatSaysHowToMendIt) {
    // Store and index are made up front, while the folder can still take new files.
    const std::string store = File("prefs.db", "");
    const std::string index = File("prefs.db-shm", "");
    struct Case {
        const char* what;
        std::string file;
        int attribute;
        std::string complaint;
    };
    const std::vector<Case> cases{
        {"an immutable folder", dataFolder, FS_IMMUTABLE_FL,
         fmt::format("the data folder {} is immutable, so the game could save nothing; make it writable with chattr "
                     "-i {}",
                     dataFolder, dataFolder)},
        {"a folder that may only be appended to", dataFolder, FS_APPEND_FL,
         fmt::format("the data folder {} may only be appended to, so the game could save nothing; make it writable "
                     "with chattr -a {}",
                     dataFolder, dataFolder)},
        {"an immutable store", store, FS_IMMUTABLE_FL,
         fmt::format("{} is immutable, so the game could save nothing; make it writable with chattr -i {}", store,
                     store)},
        {"a store that may only be appended to", store, FS_APPEND_FL,
         fmt::format("{} may only be appended to, so the game could save nothing; make it writable with chattr -a {}",
                     store, store)},
        {"an index that may only be appended to", index, FS_APPEND_FL,
         fmt::format("{} may only be appended to, so the game could save nothing; make it writable with chattr -a {}",
                     index, index)},
    };
    for (const auto& [what, file, attribute, said] : cases) {
        // Counted before the attribute is set, and compared after the run: a refusal may leave no
        // new file, not even the log.
        const auto before = std::distance(std::filesystem::directory_iterator(dataFolder), {});
        if (!SetAttributes(file, attribute, true)) GTEST_SKIP() << "the attributes cannot be set here";
        const int code = Run({"--data-dir", dataFolder});
        // Cleared right after the run and before any check, since an attribute that stayed would
        // spoil the next case and keep the folder from being removed. A failure here stops the
        // test.
        ASSERT_TRUE(SetAttributes(file, attribute, false));
        EXPECT_EQ(code, 1) << what;
        EXPECT_EQ(complaint, "twinpath: " + said + "\n") << what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder), {}), before) << what;
    }
}

/// A way of `components` folders of 100 characters under `parent`, made in steps through links so that no name that a
/// call is given comes near PATH_MAX; the short name of its end.
std::string MakeLongWay(const std::string& parent, int components) {
    // With 45 components the loop makes three links: short0 after 20, short1 after 40 and short2
    // after the last 5. The folders alone come to 45 times 101, or 4545 characters, which is past
    // the 4096 of PATH_MAX on Linux.
    constexpr int kComponentsPerLink = 20;
    const std::string component(100, 'd');
    std::string shortName = parent;
    for (int made = 0, link = 0; made < components; made += kComponentsPerLink, ++link) {
        std::string relative;
        // The last stretch may be shorter than a full one: 45 - 40 leaves 5.
        for (int step = 0; step < std::min(kComponentsPerLink, components - made); ++step) relative += component + "/";
        // Starts from the previous link and not from the long path, which keeps the text near 2020
        // characters plus the parent. Following short2 therefore leads through short1 and short0
        // as well.
        const std::string target = fmt::format("{}/{}", shortName, relative);
        std::filesystem::create_directories(target);
        const std::string name = fmt::format("{}/short{}", parent, link);
        std::filesystem::create_directory_symlink(target, name);
        shortName = name;
    }
    // Equal to the parent itself when no components are asked for.
    return shortName;
}

TEST_F(Program, AWayThatCannotBeLookedAtOrIsNotThePlayersIsRefusedAndNothingIsMade) {
    struct Case {
        const char* what;
        std::string folder;
        std::string complaint;
        /// The deepest folder that exists on the way, which must be left as it was.
        std::string untouched;
    };
    // Over PATH_MAX, links followed, which resolving the name whole cannot do.
    constexpr int kPastPathMax = 45;
    const std::string longWay = MakeLongWay(dataFolder, kPastPathMax);
    // Two links that lead to each other, so that following either never ends. The first is made
    // while its target is missing, which a symbolic link allows.
    std::filesystem::create_directory_symlink(dataFolder + "/loop2", dataFolder + "/loop1");
    std::filesystem::create_directory_symlink(dataFolder + "/loop1", dataFolder + "/loop2");
    std::filesystem::create_directories(dataFolder + "/open");
    chmod((dataFolder + "/open").c_str(), 0777);
    // Each case gives the name, a piece of the complaint, and the folder whose entries are counted
    // before and after the run.
    std::vector<Case> cases{
        {"far past PATH_MAX", longWay + "/new/data", "characters long", longWay},
        {"a loop of links", dataFolder + "/loop1/data", "Too many levels of symbolic links", dataFolder},
        {"a plain file on the way", File("plain", "") + "/data", "Not a directory", dataFolder},
        {"missing, in a folder open to all", dataFolder + "/open/new/data", "every user may write to",
         dataFolder + "/open"},
        // The system goes no step beyond a missing folder, so what the way would make the name never reaches.
        {"back up from a missing folder", dataFolder + "/missing/../data", "missing (No such file or directory)",
         dataFolder},
        // By which the files in it would be opened, however short the way that it takes.
        {"a short way by a name past the system's bound", dataFolder + std::string(PATH_MAX, '/') + "data",
         "use a shorter one", dataFolder},
        // Found only once the folders above it were made.
        {"a name of a step past the system's bound", dataFolder + "/mp2/" + std::string(300, 'n'),
         "(File name too long)", dataFolder},
    };
    // The process table's link to a folder that has been removed reads as "<path> (deleted)", which is not where it
    // leads.
    std::filesystem::create_directory(dataFolder + "/removed");
    // O_PATH is enough to hold the folder: it lives on without a name as long as the descriptor is
    // open, and the process table keeps a link to it.
    const int removed = open((dataFolder + "/removed").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::filesystem::remove(dataFolder + "/removed");
    // The name works because Run stays in this process, whose descriptor the number means.
    cases.push_back({"a link of the process table to a removed folder", fmt::format("/proc/self/fd/{}/data", removed),
                     "leads elsewhere than its text", dataFolder});
    constexpr uid_t kAnotherUser = 54'321;
    if (geteuid() == 0) {
        // Reached by the short name, since the full path would be too long for the calls here.
        std::filesystem::create_directories(longWay + "/theirs");
        ASSERT_EQ(chown((longWay + "/theirs").c_str(), kAnotherUser, -1), 0);
        cases.push_back({"another user's folder far past PATH_MAX", longWay + "/theirs/data",
                         "theirs belongs to another user", longWay + "/theirs"});
        std::filesystem::create_directories(dataFolder + "/target");
        std::filesystem::create_directory_symlink(dataFolder + "/target", dataFolder + "/lent");
        // Changes the owner of the link alone; the folder that it leads to stays the player's.
        ASSERT_EQ(lchown((dataFolder + "/lent").c_str(), kAnotherUser, -1), 0);
        cases.push_back({"missing, through another user's link", dataFolder + "/lent/new/data", "the link",
                         dataFolder + "/target"});
        // The folder that a step back up leaves is passed through as any other, and its owner could swap it.
        std::filesystem::create_directories(dataFolder + "/att");
        // The folder named in the end is in order, so that only the one stepped out of can be the
        // reason.
        std::filesystem::create_directories(dataFolder + "/v");
        ASSERT_EQ(chown((dataFolder + "/att").c_str(), kAnotherUser, -1), 0);
        cases.push_back({"back up from another user's folder", dataFolder + "/att/../v", "att belongs to another user",
                         dataFolder + "/v"});
    }
    for (const auto& [what, folder, named, untouched] : cases) {
        const auto before = std::distance(std::filesystem::directory_iterator(untouched), {});
        // Refused with 2, even where the fault shows only after some steps of the way.
        EXPECT_EQ(Run({"--data-dir", folder}), 2) << what;
        EXPECT_THAT(complaint, HasSubstr(named)) << what;
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
        // Folders made on the way count as well: the parent mp2 of the overlong name would show
        // here if it were left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(untouched), {}), before) << what;
    }
    // Kept open until all cases have run, because one of them names this descriptor.
    close(removed);
    // A folder on the way that the player may not look into, as the superuser alone can try.
    if (geteuid() != 0) return;
    std::filesystem::create_directories(dataFolder + "/closed/mine");
    // Search rights for everyone let the other user get through the test's folder, so that it is
    // "closed" which stops the way.
    chmod(dataFolder.c_str(), 0711);
    chmod((dataFolder + "/closed").c_str(), 0700);
    const std::string folder = dataFolder + "/closed/mine/data";
    EXPECT_EQ(InChild([&] {
                  dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
                  // The group goes first, because a process that has given up the superuser's id
                  // may no longer change its group.
                  if (setgid(kAnotherUser) != 0 || setuid(kAnotherUser) != 0) return -1;
                  return RunProgram(std::array{"twinpath", "--data-dir", folder.c_str()});
              }),
              2);
    // Looked at by the superuser, who can see into the folder that the child could not.
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder + "/closed/mine"));
    chmod(dataFolder.c_str(), 0700);
}

// Covers a bare name, one from the current folder, one that ends in a slash and one of two steps,
// of which none begins at the root.
TEST_F(Program, ARelativeDataFolderIsMadeAsAnyOther) {
    for (const char* folder : {"rel", "./dotted", "slashed/", "two/parts"}) {
        // The current folder belongs to the whole process.
        EXPECT_EQ(InChild([&] {
                      if (chdir(dataFolder.c_str()) != 0) return -1;
                      setenv("SDL_VIDEODRIVER", "none", 1);
                      int ends[2];
                      if (pipe(ends) != 0) return -1;
                      dup2(ends[1], STDERR_FILENO);
                      const int code = RunProgram(std::array{"twinpath", "--data-dir", folder});
                      // Without a video driver the start ends, once the folder is made and locked, where the window
                      // would open.
                      std::string said(1024, '\0');
                      // The line is short enough to wait in the pipe's buffer, so it can be read
                      // after the program has returned. A failed read gives -1, which becomes an
                      // empty text.
                      said.resize(std::max<ssize_t>(read(ends[0], said.data(), said.size()), 0));
                      // Both are needed: the code 1 alone could also come from a folder that was
                      // refused, while the message shows that the start got as far as the window.
                      return code == 1 && said.starts_with("twinpath: cannot open a window") ? 0 : 1;
                  }),
                  0)
            << folder;
        struct stat status {};
        ASSERT_EQ(stat((dataFolder + "/" + folder).c_str(), &status), 0) << folder;
        // The mask drops the file type and keeps the permission bits with the set-id and sticky
        // ones, so that exactly 0700 is asked for.
        EXPECT_EQ(status.st_mode & 07777, 0700) << folder;
    }
}

TEST_F(Program, ANewDataFolderIsTheOwnersAloneWhateverTheUmask) {
    const std::string folder = dataFolder + "/new/data";
    // Without a video driver the start ends, once the folder is made, where the window would open.
    EXPECT_EQ(InChild([&] {
                  // With nothing masked, a folder gets just the mode it is made with: one made
                  // with the usual 0777 would be open to everyone.
                  umask(0);
                  setenv("SDL_VIDEODRIVER", "none", 1);
                  dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
                  return RunProgram(std::array{"twinpath", "--data-dir", folder.c_str()});
              }),
              1);
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700);
    // Others may not write above it either, or they could swap it away.
    ASSERT_EQ(stat((dataFolder + "/new").c_str(), &status), 0);
    // The folder on the way need not be private, only closed to other writers: 0755 would pass and
    // 0775 would not.
    EXPECT_EQ(status.st_mode & (S_IWGRP | S_IWOTH), 0);
}

// Both are failures of the start, so they end with 1 and not with the 2 of a folder that is
// refused.
TEST_F(Program, ADataFolderWhoseLockCannotBeTakenOrThatCannotBeMadeRefusesTheStart) {
    // The superuser opens any folder, so the folder's owner is played by another user.
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can take on another user's id";
    constexpr uid_t kOwner = 54'321;
    // The other user must reach the folder through the test's own.
    chmod(dataFolder.c_str(), 0711);
    // The first two may be written and searched but not listed, the third only searched, and the
    // last listed and searched but not written.
    for (const mode_t mode : {0300, 0311, 0100, 0500}) {
        const std::string owned = fmt::format("{}/locked{:o}", dataFolder, mode);
        std::filesystem::create_directories(owned);
        // The folder has to belong to the user who runs the program, or it would be refused for
        // its owner before any lock is tried.
        ASSERT_EQ(chown(owned.c_str(), kOwner, kOwner), 0);
        chmod(owned.c_str(), mode);
        // A folder that may be looked into but not written: what cannot be made in it is said as such.
        const bool isMade = mode == 0500;
        // Aims two steps below the folder that may not be written, so the message has to name the
        // first step that failed, "new", beside the folder asked for.
        const std::string folder = isMade ? owned + "/new/data" : owned;
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const int code = InChild([&] {
            dup2(ends[1], STDERR_FILENO);
            if (setgid(kOwner) != 0 || setuid(kOwner) != 0) return -1;
            return RunProgram(std::array{"twinpath", "--data-dir", folder.c_str()});
        });
        // The child has its own copy of this end. With the parent's closed, the read below returns
        // 0 when nothing was said, and does not wait for ever.
        close(ends[1]);
        std::string said(1024, '\0');
        said.resize(std::max<ssize_t>(read(ends[0], said.data(), said.size()), 0));
        close(ends[0]);
        EXPECT_EQ(code, 1) << std::oct << mode;
        const std::string line =
            isMade ? fmt::format("cannot make the data folder {}: {}/new cannot be made (Permission denied)", folder,
                                 owned)
                   : fmt::format("cannot lock the data folder {}", folder);
        EXPECT_THAT(said, HasSubstr(line)) << std::oct << mode;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    chmod(dataFolder.c_str(), 0700);
}

// Each of four things is locked in turn: the store, its write-ahead log, its index and the folder.
// The game must refuse to start, and must save once the rights are given back.
TEST_F(Program, AStoreThatThePlayerMayNotWriteIsOneLineThatSaysHowToMendItAndLeavesNothingBehind) {
    // The superuser writes any file, so the player is another user.
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can take on another user's id";
    constexpr uid_t kPlayer = 54'321;
    chmod(dataFolder.c_str(), 0711);
    const std::string folder = dataFolder + "/data";
    const std::string store = folder + "/prefs.db";
    // As the player, with the window's driver that needs none, until the game has started and has been told to end.
    const auto play = [&](std::string& said) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        // Only the child takes on the player's id; the test stays the superuser, who can prepare
        // and inspect the folder.
        const int code = InChild([&] {
            dup2(ends[1], STDERR_FILENO);
            if (setgid(kPlayer) != 0 || setuid(kPlayer) != 0) return -1;
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            // A game that plays on without making its log, in a folder that it cannot write, is ended all the same.
            constexpr auto kLongestStart = std::chrono::seconds(10);
            // Polls for the log, which shows that the game has started, and then ends it. If the
            // program returns by itself, the thread's destructor asks it to stop, so a run that
            // was refused gets no signal and keeps its own exit code.
            const std::jthread terminator([&folder, kLongestStart](const std::stop_token& stop) {
                const auto end = std::chrono::steady_clock::now() + kLongestStart;
                while (!std::filesystem::exists(folder + "/twinpath.log") && std::chrono::steady_clock::now() < end) {
                    if (stop.stop_requested()) return;
                    std::this_thread::yield();
                }
                // Also reached when the time is up without a log, so that the child ends in either
                // case.
                std::raise(SIGTERM);
            });
            return RunProgram(std::array{"twinpath", "--data-dir", folder.c_str(), "--size", "270x480"});
        });
        close(ends[1]);
        said.assign(4096, '\0');
        // A child that is killed may have said nothing; the parent's write end is closed by now,
        // so this gives an empty text.
        said.resize(std::max<ssize_t>(read(ends[0], said.data(), said.size()), 0));
        close(ends[0]);
        return code;
    };
    // The folder itself, in which SQLite makes the files beside the store, may be read and searched but not written.
    for (const std::string name : {"prefs.db", "prefs.db-wal", "prefs.db-shm", ""}) {
        SCOPED_TRACE(name);
        // Begins anew, as the run that succeeds at the end of each round leaves a log and a store
        // behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        chmod(folder.c_str(), 0700);
        File("data/prefs.db", "");
        // The path whose rights are taken away: the file of this round, or the folder itself for
        // the empty name.
        std::string locked = folder;
        if (!name.empty()) locked.append("/").append(name);
        if (!name.empty()) File("data/" + name, "");
        // The files were made by the superuser and have to belong to the player; otherwise the
        // owner, and not the mode, would be what is wrong.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            ASSERT_EQ(chown(entry.path().c_str(), kPlayer, kPlayer), 0);
        }
        ASSERT_EQ(chown(folder.c_str(), kPlayer, kPlayer), 0);
        // Takes away the write bit only: 0500 still lets the folder be listed and searched, and
        // 0400 still lets the file be read.
        chmod(locked.c_str(), name.empty() ? 0500 : 0400);
        const auto before = std::distance(std::filesystem::directory_iterator(folder), {});
        std::string said;
        EXPECT_EQ(play(said), 1);
        // The whole text is compared, so there is one line, with the remedy for the very path that
        // was locked.
        EXPECT_EQ(said, fmt::format("twinpath: {}{} may not be written, so the game could save nothing; make it "
                                    "writable with chmod u+w {}\n",
                                    name.empty() ? "the data folder " : "", locked, locked));
        // SQLite makes files beside the store when it opens it, so an unchanged count shows that
        // none was left, nor a log.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), before);

        // Once mended, the next run saves.
        chmod(locked.c_str(), name.empty() ? 0700 : 0600);
        EXPECT_EQ(play(said), 0) << said;
        sqlite3* database = nullptr;
        // Read-only, so that the check itself can create no store if the game made none.
        ASSERT_EQ(sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(database, "SELECT count(*) FROM prefs", -1, &count, nullptr);
        EXPECT_EQ(sqlite3_step(count), SQLITE_ROW);
        // At least one row shows that the run really saved something, beyond ending with 0.
        EXPECT_GT(sqlite3_column_int(count, 0), 0);
        // The statement goes first, because sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(count);
        sqlite3_close(database);
    }
    chmod(dataFolder.c_str(), 0700);
}

// The permission bits allow writing here and the mount does not. Both a folder that exists and one
// still to be made have to say so.
TEST_F(Program, ADataFolderOnAReadOnlyMountIsOneLine) {
    const std::string folder = Folder("mounted");
    const std::pair<std::string, std::string> cases[] = {
        {folder, fmt::format("twinpath: the data folder {} is on a file system that is mounted read-only, so the "
                             "game could save nothing; use another with --data-dir DIR\n",
                             folder)},
        {folder + "/new/data", fmt::format("twinpath: cannot make the data folder {}/new/data: {}/new cannot be made "
                                           "(Read-only file system); use a folder that you may write to with "
                                           "--data-dir DIR\n",
                                           folder, folder)},
    };
    for (const auto& [given, line] : cases) {
        const std::string& data = given;
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // In a mount namespace of the child's own, which only the superuser may make; none is shared with other tests.
        constexpr int kCannotMount = 77;
        const int code = InChild([&] {
            dup2(ends[1], STDERR_FILENO);
            // The folder is first bound onto itself, which makes it a mount of its own, and then
            // remounted read-only. It takes two calls because a new bind mount ignores the
            // read-only flag, and only this folder is affected.
            if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
                return kCannotMount;
            }
            return RunProgram(std::array{"twinpath", "--data-dir", data.c_str()});
        });
        close(ends[1]);
        std::string said(4096, '\0');
        said.resize(std::max<ssize_t>(read(ends[0], said.data(), said.size()), 0));
        close(ends[0]);
        // After the pipe is closed but before the checks, as a child that could not mount has
        // nothing to compare.
        if (code == kCannotMount) GTEST_SKIP() << "no mount namespace can be made here";
        EXPECT_EQ(code, 1) << data;
        EXPECT_EQ(said, line);
    }
}

TEST_F(Program, ASecondInstanceOnTheSameFolderIsRefused) {
    engine::DataFolder::Refusal refusal;
    // Held in a variable so that the folder stays taken until the test ends. The holder is this
    // very process, so the lock has to clash between two openings in one process, which a lock
    // counted by process would not do.
    const auto first = engine::DataFolder::Open(dataFolder, refusal);
    ASSERT_TRUE(first) << refusal.reason;
    EXPECT_EQ(Run({"--data-dir", dataFolder}), 1);
    EXPECT_THAT(complaint, HasSubstr("already running"));
}

TEST_F(Program, RunsUntilItIsAskedToTerminate) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Started before Run, which does not return while the game plays. It waits for the log as the
    // sign of a start; should the run fail without one, the destructor at the end of the test asks
    // it to stop.
    const std::jthread terminator([this](const std::stop_token& stop) {
        while (!std::filesystem::exists(dataFolder + "/twinpath.log")) {
            if (stop.stop_requested()) return;
            std::this_thread::yield();
        }
        // Raised in a thread of the same process, where the program's handler serves all threads.
        // Without a handler the signal would end the whole test program.
        std::raise(SIGTERM);
    });
    EXPECT_EQ(Run({"--data-dir", dataFolder, "--size", "270x480", "--seed", "3"}), 0) << complaint;
    engine::DataFolder::Refusal refusal;
    // Opening it again succeeds only if the run let go of the folder when it ended.
    EXPECT_TRUE(engine::DataFolder::Open(dataFolder, refusal)) << refusal.reason;
}

}  // namespace
}  // namespace app
