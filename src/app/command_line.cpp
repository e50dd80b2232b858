/*
 * Turns the program's arguments into a CommandLine, or into a reason for refusing them. The data
 * folder starts from the environment or the password database, and a flag then replaces it. Each
 * option hands its text to a callback that stores it, through ParseSize or ParseSeed where it has
 * to be a number. What those throw comes out of the parser as a ParseError, which Parse turns into
 * `reason`, so no parse error reaches the caller as an exception.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <vector>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/core/strings.h"

namespace app {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

/// Without HOME, from the password database; empty when the user has no entry there, or one without a home.
std::string HomeFolder() {
    // A relative one would put the data under whatever folder the game was started in.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    constexpr long kUsualEntryBytes = 16384;
    // This is -1 when the system names no size, and the usual one is taken then.
    const long largest = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(largest > 0 ? largest : kUsualEntryBytes);
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    // `found` stays null when the lookup fails as well as when there is no entry, so both give an
    // empty folder. The text lies in `buffer`, and is copied into the result before that goes.
    return found && found->pw_dir && found->pw_dir[0] == '/' ? found->pw_dir : "";
}

/// Empty when there is no home folder.
std::string DefaultDataFolder() {
    // The convention is to ignore a value that is empty or relative.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/twinpath", dataHome);
    const std::string home = HomeFolder();
    return home.empty() ? "" : fmt::format("{}/.local/share/twinpath", home);
}

engine::PixelPoint ParseSize(const std::string& text) {
    const auto sides = engine::Split(text, 'x');
    const auto side = [&](const std::string& digits) {
        const int pixels = engine::ParseInt(digits).value_or(0);
        // "800x600" passes with 800 and 600, while "50x600" fails on its first side. Text that is
        // not a number has become 0, which is below the shortest side. The count is checked
        // because front and back alone would take "800x5x600" for 800 by 600.
        if (sides.size() == 2 && pixels >= kShortestSide && pixels <= kLongestSide) return pixels;
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" is not WxH with sides of {} to {}", text, kShortestSide, kLongestSide));
    };
    return {side(sides.front()), side(sides.back())};
}

std::uint64_t ParseSeed(const std::string& text) {
    // Text that cannot be read becomes -1 and is refused along with the negative numbers. Reading
    // it as signed also keeps the seed within the upper limit of 64-bit signed numbers.
    const std::int64_t seed = engine::ParseInt64(text).value_or(-1);
    if (seed < 0) throw CLI::ValidationError("--seed", fmt::format("\"{}\" is not a whole number from 0 up", text));
    return seed;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(std::span<const char* const> arguments, std::string& reason) {
    CommandLine line{.dataFolder = DefaultDataFolder()};
    CLI::App parser("Twinpath, a tile-pairing puzzle game.", "twinpath");
    parser.add_flag("--version", line.wantsVersion, "Print the version and exit");
    const auto option = [&parser](const char* flag, const char* value, const char* description,
                                  const std::function<void(const std::string&)>& take) {
        // `flag` and `take` are captured by copy, because the parser calls this after `option` has
        // returned.
        const auto checked = [flag, take](const std::string& text) {
            if (text.empty()) throw CLI::ValidationError(flag, "the value is empty");
            take(text);
        };
        parser.add_option_function<std::string>(flag, checked, description)->type_name(value);
    };
    option("--data-dir", "DIR", "Where progress and logs are kept (default: $XDG_DATA_HOME/twinpath)",
           [&](const std::string& text) { line.dataFolder = text; });
    option("--settings", "FILE", "A JSON merge patch over the built-in settings",
           [&](const std::string& text) { line.settingsFile = text; });
    option("--size", "WxH", "The window's size (default: fitted to the display)",
           [&](const std::string& text) { line.size = ParseSize(text); });
    option("--scene", "NAME", "The scene to start with", [&](const std::string& text) { line.scene = text; });
    option("--seed", "N", "Makes chance repeatable", [&](const std::string& text) { line.seed = ParseSeed(text); });

    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        line.help = parser.help();
    } catch (const CLI::ParseError& error) {
        reason = error.what();
        return std::nullopt;
    }
    // Checked only after parsing, since --data-dir may have given the folder that the environment
    // lacks. Help and the version are answered without one.
    if (line.dataFolder.empty() && line.help.empty() && !line.wantsVersion) {
        reason = "there is no home folder to keep the data in: set HOME or XDG_DATA_HOME, or give --data-dir";
        return std::nullopt;
    }
    return line;
}

}  // namespace app
