// twinpath_bench [WxH] [CASE...] prints each figure beside its limit, and fails when one is over.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cases.h"
#include "figures.h"

namespace bench {
namespace {

struct Case {
    std::string_view name;
    void (*run)(const Setup&);
};

// The order in which the cases run when none is named.
constexpr std::array kCases{
    Case{"engine", EngineFrame},
    Case{"rules", BoardRules},
    Case{"load", LevelLoad},
    Case{"first-launch", FirstLaunch},
    Case{"later-launch", LaterLaunch},
    Case{"play", Play},
    Case{"popups", Popups},
    Case{"screens", Screens},
    Case{"rest", Rest},
    Case{"session", LongSession},
    Case{"rebuild", Rebuild},
};

/// Set for the process of a single case.
constexpr const char* kLaunchTimeVariable = "TWINPATH_BENCH_LAUNCH_TIME";

// Starts this same program again for one case, and returns whether it exited normally with code 0.
// A crash, a missed limit and a failed `Require` all count as failure.
bool RunInOwnProcess(std::string name, engine::PixelPoint windowSize) {
    double load = 0;
    getloadavg(&load, 1);
    std::string size = fmt::format("{}x{}", windowSize.x, windowSize.y);
    fmt::print("\n{} ({}, load average {:.1f})\n", name, size, load);
    // The child writes to the same output, so the heading has to leave this process's buffer
    // first.
    std::fflush(stdout);

    std::string program = "/proc/self/exe";
    const std::array<char*, 4> arguments{program.data(), size.data(), name.data(), nullptr};
    // The child inherits this variable. It carries the launch time and also tells `Run` that it is
    // in a child.
    setenv(kLaunchTimeVariable, std::to_string(WallMilliseconds()).c_str(), 1);
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

// Serves both the parent, which starts a process for each chosen case, and the child, which runs
// its one case.
int Run(std::span<char*> arguments) {
    Setup setup{.windowSize = {540, 960}};
    std::vector<Case> chosen;
    for (const char* argument : arguments) {
        // Names and sizes may come in any order. Of several sizes the last one counts, and a case
        // named twice runs twice.
        if (const auto* named = std::ranges::find(kCases, argument, &Case::name); named != kCases.end()) {
            chosen.push_back(*named);
        } else if (std::sscanf(argument, "%dx%d", &setup.windowSize.x, &setup.windowSize.y) != 2) {
            fmt::print(stderr, "\"{}\" is neither a size (WxH) nor one of the cases:\n", argument);
            for (const Case& known : kCases) fmt::print(stderr, "    {}\n", known.name);
            return 2;
        }
    }
    if (chosen.empty()) chosen.assign(kCases.begin(), kCases.end());

    // Decided before the loop below, which would otherwise have every child start another. A child
    // gets exactly one name, so `front` is its case.
    if (const char* launchTime = std::getenv(kLaunchTimeVariable)) {
        setup.launchTime = std::strtod(launchTime, nullptr);
        PrintOnlyFigures();
        chosen.front().run(setup);
        return AreLimitsKept() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::string failed;
    for (const Case& each : chosen) {
        // A failed case is noted by name, and the rest still run.
        if (!RunInOwnProcess(std::string(each.name), setup.windowSize)) failed += fmt::format(" {}", each.name);
    }
    fmt::print("\n{}{}\n", failed.empty() ? "Every limit is kept." : "Failed:", failed);
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    return bench::Run(std::span(argv, argc).subspan(1));
}
