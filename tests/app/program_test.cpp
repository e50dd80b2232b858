#include "app/program.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "app/command_line.h"
#include "app/data_folder_lock.h"
#include "engine/storage/resources.h"
#include "support/app_test.h"

namespace app {
namespace {

using testing::HasSubstr;

class Program : public support::AppTest {
protected:
    int Run(const std::vector<std::string>& flags) {
        std::vector<const char*> arguments{"twinpath"};
        for (const std::string& flag : flags) arguments.push_back(flag.c_str());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = RunProgram(arguments);
        output = testing::internal::GetCapturedStdout();
        complaint = testing::internal::GetCapturedStderr();
        return code;
    }

    std::string File(const std::string& name, std::string_view content) {
        engine::WriteFile(dataFolder + "/" + name, content);
        return dataFolder + "/" + name;
    }

    std::string output;
    std::string complaint;
};

TEST_F(Program, ABadFlagOrFileIsOneLineAndExitCodeTwo) {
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
        {{"--data-dir", File("plain", "")}, "plain is not a folder"},
    };
    for (const auto& [flags, named] : cases) {
        EXPECT_EQ(Run(flags), 2) << named;
        EXPECT_THAT(complaint, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
}

TEST_F(Program, TellsItsFlagsAndTheVersionOfItsSettings) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(output, HasSubstr("--data-dir DIR"));
    EXPECT_EQ(Run({"--version", "--settings", File("patch.json", R"({"app": {"version": "7.1"}})")}), 0);
    EXPECT_EQ(output, "twinpath 7.1\n");
}

TEST_F(Program, TheDataFolderFollowsTheDesktopsConvention) {
    const auto folderWith = [](const char* dataHome) {
        setenv("XDG_DATA_HOME", dataHome, 1);
        std::string reason;
        return CommandLine::Parse(std::array{"twinpath"}, reason)->dataFolder;
    };
    EXPECT_EQ(folderWith("/data"), "/data/twinpath");
    EXPECT_THAT(folderWith(""), testing::EndsWith("/.local/share/twinpath"));
}

TEST_F(Program, ASecondInstanceOnTheSameFolderIsRefused) {
    const DataFolderLock first(dataFolder);
    EXPECT_EQ(Run({"--data-dir", dataFolder}), 1);
    EXPECT_THAT(complaint, HasSubstr("already running"));
}

TEST_F(Program, RunsUntilItIsAskedToTerminate) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const std::jthread terminator([this](const std::stop_token& stop) {
        while (!std::filesystem::exists(dataFolder + "/twinpath.log")) {
            if (stop.stop_requested()) return;
            std::this_thread::yield();
        }
        std::raise(SIGTERM);
    });
    EXPECT_EQ(Run({"--data-dir", dataFolder, "--size", "270x480", "--seed", "3"}), 0) << complaint;
    EXPECT_FALSE(DataFolderLock(dataFolder).IsHeldByAnother());
}

}  // namespace
}  // namespace app
