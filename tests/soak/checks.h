#pragma once

/// The long checks. Each returns whether it passed.

#include <cstdint>
#include <string>

namespace soak {

struct LevelsOptions {
    std::uint64_t seed = 1;
    /// Normal levels; all when neither these nor a challenge is named.
    int from = 0;
    int to = 0;
    int challenge = 0;
    /// Seconds of thought before each pair.
    double pace = 2.5;
};
/// The bot wins every level, and goes on to the next by the popups, with no error in the log.
bool CheckLevels(const LevelsOptions& options);

struct MonkeyOptions {
    /// The first run's; each run after it takes the next.
    std::uint64_t seed = 1;
    int steps = 40'000;
    bool trace = false;
    /// Fails unless every popup, screen and mode was met.
    bool everywhere = false;
};
/// Random input and mishaps never break the board or the counts, nor leave the player stranded.
bool CheckMonkey(const MonkeyOptions& options);

struct GarbageOptions {
    std::uint64_t seed = 1;
    /// Only the cases whose name starts so.
    std::string only;
    bool trace = false;
};
/// A spoiled stored key, table or remote value harms nothing else.
bool CheckGarbage(const GarbageOptions& options);

struct KillsOptions {
    std::uint64_t seed = 1;
    int count = 8;
};
/// The real program, killed while it plays and shops, leaves a store that opens and adds up.
bool CheckKills(const KillsOptions& options);

/// The real program in a real window: level 1 is won with the mouse, and after a restart level 2 is there.
bool CheckWindow();

}  // namespace soak
