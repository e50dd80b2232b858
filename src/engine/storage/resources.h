#pragma once

/// Files: the read-only resources under assets/, and plain reading and writing.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    /// The file of a resource: ("Audio/Eff_Coin", ".ogg"). Empty when the path would leave the assets folder.
    [[nodiscard]] static std::string FileOf(std::string_view path, std::string_view extension);
    [[nodiscard]] static bool Exists(std::string_view path, std::string_view extension);
    /// "Levels/cfgLevels" is assets/Levels/cfgLevels.json. None, with one logged error, when it cannot be read.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path,
                                                             std::string_view extension = ".json");

    /// The assets folder of this program: beside it in a build folder, or where it is installed.
    [[nodiscard]] static std::string FindFolder();
};

/// None when the file cannot be read; `reason` then says why.
[[nodiscard]] std::optional<std::string> ReadFile(const std::string& file, std::string* reason = nullptr);
/// Replaces the file whole or not at all, making its folder when needed.
bool WriteFile(const std::string& file, std::string_view content, std::string* reason = nullptr);

}  // namespace engine
