#pragma once

#include <span>

namespace app {

/// Runs the game in a window as the command line asks, and returns the exit code: 0 after a quit, 1 when it cannot
/// run, 2 for a bad flag or file. `arguments` starts with the program's name.
[[nodiscard]] int RunProgram(std::span<const char* const> arguments);

}  // namespace app
