#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/raster.h"

namespace app {

/// What the program was asked on its command line.
struct CommandLine {
    /// None, with `reason`, for a bad flag. `arguments` starts with the program's name.
    [[nodiscard]] static std::optional<CommandLine> Parse(std::span<const char* const> arguments, std::string& reason);

    /// The text to print when help was asked for; else empty.
    std::string help;
    bool wantsVersion = false;
    std::string dataFolder;
    std::string settingsFile;
    std::string scene;
    std::optional<engine::PixelPoint> size;
    std::optional<std::uint64_t> seed;
};

}  // namespace app
