// The real program in child processes, given addresses in the spellings that a careless or hostile hand might use.

#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "support/app_test.h"
#include "support/child_process.h"
#include "support/loopback_server.h"

namespace app {
namespace {

using support::ChildProcess;
using testing::HasSubstr;
using testing::Not;

/// Time enough for a start and the first fetch on a slow machine, or under a sanitizer.
constexpr double kFetchSeconds = 60;
constexpr double kQuitSeconds = 10;

using Addresses = support::AppTest;

TEST_F(Addresses, NoSpellingOfTheRemoteConfigurationsAddressOrOfItsRedirectPutsAPasswordInTheLogOrOnStandardError) {
    support::LoopbackServer server;
    const std::string hostAndPort = engine::ReplaceAll(server.Url(""), "http://", "");
    // To another host, so that the refusal names both addresses.
    server.Serve(
        "/config",
        {.status = 302,
         .headers = {{"Location", "http:/qa:0therPass@" + engine::ReplaceAll(hostAndPort, "127.0.0.1", "localhost") +
                                      "/elsewhere"}}});
    struct Case {
        std::string address;
        /// What the log says of it, in the line that ends the fetch or the one before.
        std::string logged;
    };
    const std::string login = "qa:S3cretPass@" + hostAndPort + "/config";
    const std::string refusedRedirect =
        fmt::format("Refused a redirect from {} to {}", server.Url("/config"),
                    engine::ReplaceAll(server.Url("/elsewhere"), "127.0.0.1", "localhost"));
    const Case cases[] = {
        {"http:/" + login, refusedRedirect},
        {"http:///" + login, refusedRedirect},
        {"http:\\\\" + login, "Cannot fetch the remote configuration: the address cannot be read"},
        {"http:" + login, "Cannot fetch the remote configuration: the address cannot be read"},
        {login, "Cannot fetch the remote configuration: the address cannot be read"},
    };

    std::vector<std::string> folders;
    std::vector<std::unique_ptr<ChildProcess>> games;
    for (const auto& [address, logged] : cases) {
        const std::string& folder = folders.emplace_back(fmt::format("{}/run{}", dataFolder, folders.size()));
        std::filesystem::create_directories(folder);
        const std::string patch =
            fmt::format(R"({{"remoteConfig": {{"url": "{}"}}}})", engine::ReplaceAll(address, "\\", "\\\\"));
        engine::WriteFile(folder + "/settings.json", patch);
        // The server's threads may hold the heap's lock when the child is forked, so the child allocates nothing before
        // it starts the game: the environment comes through env(1), and the name of standard error's file is made here.
        std::vector<std::string> command{"env", "SDL_VIDEODRIVER=dummy", "ALSOFT_DRIVERS=null"};
        for (std::string& word : ChildProcess::GameCommand(folder)) command.push_back(std::move(word));
        command.insert(command.end(), {"--settings", folder + "/settings.json"});
        const std::string standardErrorFile = folder + "/standard_error.txt";
        games.push_back(std::make_unique<ChildProcess>(command, [file = standardErrorFile.c_str()] {
            const int standardError = open(file, O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(standardError, STDERR_FILENO);
            close(standardError);
        }));
    }
    for (std::size_t run = 0; run < games.size(); ++run) {
        const std::string log = folders[run] + "/twinpath.log";
        const auto ended = [&] {
            return engine::ReadFile(log).value_or("").find("Cannot fetch the remote configuration") !=
                   std::string::npos;
        };
        EXPECT_TRUE(support::AwaitTrue([&] { return ended() || !games[run]->IsRunning(); }, kFetchSeconds))
            << cases[run].address;
        games[run]->Signal(SIGTERM);
        EXPECT_EQ(games[run]->End(kQuitSeconds), 0) << cases[run].address;
        const std::string logged = engine::ReadFile(log).value_or("");
        const std::string standardError = engine::ReadFile(folders[run] + "/standard_error.txt").value_or("");
        for (const std::string* text : {&logged, &standardError}) {
            EXPECT_THAT(*text, HasSubstr(cases[run].logged)) << cases[run].address;
            EXPECT_THAT(*text, Not(HasSubstr("S3cret"))) << cases[run].address;
            EXPECT_THAT(*text, Not(HasSubstr("0ther"))) << cases[run].address;
        }
    }
    EXPECT_EQ(server.Requests("/config"), 2);
    EXPECT_EQ(server.Requests("/elsewhere"), 0);
}

}  // namespace
}  // namespace app
