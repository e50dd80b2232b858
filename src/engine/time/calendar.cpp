/*
 * Converts wall-clock ticks to and from calendar dates, system clock readings and ISO text. Ticks
 * count from year 1 but std::chrono counts days from 1970, so conversions through dates shift by a
 * fixed number of days. Ticks hold local time with the offset kept beside them, so parsing and
 * printing leave the time unshifted by it. The calendar reads the host's local time, holds it to
 * the range of ticks, and derives UTC from that.
 */
#include "engine/time/calendar.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/host/host.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// 719162 whole days.
constexpr std::int64_t kDaysBeforeUnixEpoch = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

/// '0' in the pattern stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    // Equal lengths also keep the indexing below within both strings.
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == '0' ? text[i] < '0' || text[i] > '9' : text[i] != pattern[i]) return false;
    }
    return true;
}

chrono::year_month_day Date(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = chrono::sys_days(Date(year, month, day)).time_since_epoch().count();
    return {kUnixEpochTicks + days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond};
}

DateTime DateTime::FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds, int offsetSeconds) {
    constexpr std::int64_t kNanosecondsPerTick = 100;
    // Held in seconds first: a clock set thousands of years ahead would overflow the ticks.
    constexpr std::int64_t kFirstSecond = -kUnixEpochTicks / kTicksPerSecond;
    constexpr std::int64_t kLastSecond = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
    // The bounds are shifted by the offset so that the sum below, not the UTC reading, lands
    // within the years 1 to 9999.
    const std::int64_t wallSeconds = std::clamp(seconds, kFirstSecond - offsetSeconds, kLastSecond - offsetSeconds);
    const std::int64_t ticks =
        kUnixEpochTicks + (wallSeconds + offsetSeconds) * kTicksPerSecond + nanoseconds / kNanosecondsPerTick;
    return {std::clamp<std::int64_t>(ticks, 0, kMaxTicks), offsetSeconds / 60};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    constexpr std::string_view kPattern = "0000-00-00T00:00:00.0000000";
    // A text that is too short fails here, so the substr below cannot throw.
    if (!Matches(text.substr(0, kPattern.size()), kPattern)) return std::nullopt;
    const std::string_view zone = text.substr(kPattern.size());
    if (zone != "Z" && !Matches(zone, "+00:00") && !Matches(zone, "-00:00")) return std::nullopt;

    // The pattern has already shown digits at these places, so the result is dereferenced
    // unchecked.
    const auto number = [text](std::size_t at, std::size_t length) { return *ParseInt(text.substr(at, length)); };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // Year 0 is valid to std::chrono but lies before tick 0.
    if (year < 1 || !Date(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    DateTime time = FromDate(year, month, day, hour, minute, second);
    // Seven decimals are exactly ticks: ".5000000" adds 5,000,000, half a second.
    time.ticks += number(20, 7);
    // The sign covers hours and minutes alike: "-05:30" gives -330.
    if (zone != "Z") time.offsetMinutes = (zone[0] == '-' ? -1 : 1) * (number(28, 2) * 60 + number(31, 2));
    return time;
}

std::string DateTime::ToIso() const {
    const chrono::year_month_day date(chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBeforeUnixEpoch)));
    const std::int64_t seconds = ticks % kTicksPerDay / kTicksPerSecond;
    // The sign is printed apart, since -30 minutes has an hour of 0 that would lose it: "-00:30".
    const int offset = std::abs(offsetMinutes);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", int{date.year()},
                       unsigned{date.month()}, unsigned{date.day()}, seconds / 3600, seconds / 60 % 60, seconds % 60,
                       ticks % kTicksPerSecond, offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

DateTime Calendar::Now() {
    DateTime now = Application::CurrentHost().LocalTime();
    now.ticks = std::clamp<std::int64_t>(now.ticks, 0, DateTime::kMaxTicks);
    return now;
}

DateTime Calendar::UtcNow() {
    // Taking off the offset can leave the range again near its ends, hence the second clamp. The
    // result's own offset stays 0.
    return {std::clamp<std::int64_t>(Now().UtcTicks(), 0, DateTime::kMaxTicks)};
}

}  // namespace engine
