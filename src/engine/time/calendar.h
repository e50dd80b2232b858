#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A reading of a wall clock, with that clock's offset from UTC.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    /// The end of the year 9999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    /// Units of 100 ns from the start of year 1, as the wall clock shows them.
    std::int64_t ticks = 0;
    int offsetMinutes = 0;

    [[nodiscard]] static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// A system clock's reading in seconds since 1970 (UTC), held to the years 1 to 9999 that the calendar can show.
    [[nodiscard]] static DateTime FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds, int offsetSeconds);
    /// Reads exactly what `ToIso` writes, or that with "Z" for the offset.
    [[nodiscard]] static std::optional<DateTime> ParseIso(std::string_view text);
    /// As in 2024-03-09T18:30:00.0000000+07:00.
    [[nodiscard]] std::string ToIso() const;

    [[nodiscard]] DateTime StartOfDay() const { return {ticks - ticks % kTicksPerDay, offsetMinutes}; }
    [[nodiscard]] std::int64_t UtcTicks() const { return ticks - std::int64_t{offsetMinutes} * 60 * kTicksPerSecond; }
};

/// The host's calendar.
class Calendar {
public:
    [[nodiscard]] static DateTime Now();
    [[nodiscard]] static DateTime UtcNow();
};

}  // namespace engine
