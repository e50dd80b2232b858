/*
 * Picks one of five long checks from the command line, runs it and turns its verdict into the exit
 * status. The option structs are bound by reference, so parsing fills them in place over their
 * defaults, and the chosen subcommand's callback then runs its check while the parse is still
 * under way. The verdict travels back through passed, and an exception out of a check ends in the
 * handler around main.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "soak/checks.h"
#include "soak/jobs.h"

int main(int argc, char** argv) try {
    CLI::App program("Twinpath's long checks; docs/testing.md explains them. JOBS sets how many cores are used.");
    // Subcommands copy the option defaults when they are added, so this has to come before the
    // first of them. Capturing the defaults makes the help show the values that the structs start
    // with.
    program.require_subcommand(1)->option_defaults()->always_capture_default();
    // The SDK chats on the standard output, so the checks speak on the standard error.
    program.parse_complete_callback(
        [] { soak::Require(std::freopen("/dev/null", "w", stdout), "cannot mute the output"); });
    bool passed = false;

    soak::LevelsOptions levels;
    CLI::App* command = program.add_subcommand("levels", "Win every level through touches");
    command->add_option("--seed", levels.seed);
    command->add_option("--from", levels.from, "The first normal level")->check(CLI::PositiveNumber);
    command->add_option("--to", levels.to, "The last normal level")->check(CLI::PositiveNumber);
    command->add_option("--challenge", levels.challenge, "A challenge's id")->check(CLI::PositiveNumber);
    command->add_option("--pace", levels.pace, "Seconds of thought before each pair");
    command->callback([&] { passed = soak::CheckLevels(levels); });

    soak::MonkeyOptions monkey;
    command = program.add_subcommand("monkey", "Tap, drag, pause and relaunch at random");
    command->add_option("--seed", monkey.seed);
    command->add_option("--steps", monkey.steps)->check(CLI::PositiveNumber);
    command->add_flag("--trace", monkey.trace, "Print every step; save a failure as failure.png");
    command->add_flag("--everywhere", monkey.everywhere, "Fail unless every popup, screen and mode is met");
    command->callback([&] { passed = soak::CheckMonkey(monkey); });

    soak::GarbageOptions garbage;
    command = program.add_subcommand("garbage", "Spoil each stored key, table and remote value in turn");
    command->add_option("--seed", garbage.seed);
    command->add_option("--only", garbage.only, "The cases whose name starts so, such as store, file or remote");
    command->add_flag("--trace", garbage.trace, "Print a failure's log, and save it as failure.png");
    command->callback([&] { passed = soak::CheckGarbage(garbage); });

    soak::KillsOptions kills;
    command = program.add_subcommand("kills", "Kill the real program while it plays and shops");
    command->add_option("--seed", kills.seed);
    command->add_option("--count", kills.count)->check(CLI::PositiveNumber);
    command->callback([&] { passed = soak::CheckKills(kills); });

    command = program.add_subcommand(
        "window", "Win level 1 in a real window, close it and find level 2; quit during a spin and an ad");
    command->callback([&] { passed = soak::CheckWindow(); });

    // On a parse error or a request for help the macro returns from main by itself, so the line
    // below is reached after a check has run.
    CLI11_PARSE(program, argc, argv);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "twinpath_soak: {}\n", failure.what());
    return EXIT_FAILURE;
}
