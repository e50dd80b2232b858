#pragma once

/// The ids by which the backends know an install.

#include <string>
#include <string_view>

namespace sdk::VorelRMX {

struct Util {
    static constexpr std::string_view AUTO_ID_ALPHABET =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int AUTO_ID_LENGTH = 24;

    /// The milliseconds since 1970, a hyphen, and random letters and digits.
    [[nodiscard]] static std::string generateVorelRMXUserID();
};

}  // namespace sdk::VorelRMX
