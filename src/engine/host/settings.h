#pragma once

#include <string>
#include <string_view>

namespace engine {

/// assets/settings.json with the user's patch over it. A path names members with dots, "device.network"; one that is
/// missing or of another type reads as the fallback. Main thread only.
class Settings {
public:
    [[nodiscard]] static bool GetBool(std::string_view path, bool fallback = false);
    [[nodiscard]] static double GetNumber(std::string_view path, double fallback = 0);
    [[nodiscard]] static std::string GetString(std::string_view path, std::string_view fallback = {});
    /// Any value as JSON text; empty when it is missing.
    [[nodiscard]] static std::string GetJson(std::string_view path);

    /// Applies a JSON merge patch. False, with `reason`, when the text is not a JSON object.
    static bool Patch(std::string_view patch, std::string* reason = nullptr);
    /// What `Patch` would say, without applying anything.
    [[nodiscard]] static bool IsValidPatch(std::string_view patch, std::string* reason = nullptr);
};

}  // namespace engine
