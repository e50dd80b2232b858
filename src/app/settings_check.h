#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Checks a settings patch against the built-in settings, whose every value gives the type that its key takes: a
/// setting of the wrong type would otherwise read as its fallback without a word.
struct SettingsCheck {
    /// Empty when every value of the patch has its key's type; else why not, naming the first key that does not.
    std::string refusal;
    /// The keys of the patch that the game does not have, as "app.colour".
    std::vector<std::string> unknownKeys;
};

/// Both are JSON objects.
[[nodiscard]] SettingsCheck CheckSettings(std::string_view builtIn, std::string_view patch);

}  // namespace app
