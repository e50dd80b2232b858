#pragma once

/// The clock readings that the rules of a day use.

#include "engine/time/calendar.h"
#include "game/prelude.h"

namespace game {

class TimeService {
public:
    /// The ticks of the last UTC midnight.
    [[nodiscard]] static std::int64_t StartOfDay() { return Calendar::UtcNow().StartOfDay().ticks; }
    /// Local time.
    [[nodiscard]] static DateTime Now() { return Calendar::Now(); }
    [[nodiscard]] static std::int64_t NowTicks() { return Now().ticks; }
};

}  // namespace game
