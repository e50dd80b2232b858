#pragma once

/// Takes figures, and prints them beside their limits.

#include <string_view>
#include <vector>

namespace bench {

/// On a clock that all processes share.
[[nodiscard]] double WallMilliseconds();
/// The processor time of the calling thread, to which other programs on the machine add little.
[[nodiscard]] double ThreadMilliseconds();
[[nodiscard]] double ResidentMegabytes();
[[nodiscard]] double PeakResidentMegabytes();

/// The mean processor time of `work`.
template <class Work>
double MillisecondsOf(const Work& work, int rounds = 1) {
    const double start = ThreadMilliseconds();
    for (int round = 0; round < rounds; ++round) work();
    return (ThreadMilliseconds() - start) / rounds;
}

[[nodiscard]] double Percentile(std::vector<double> values, int percent);

/// Drops what the game itself writes to standard output.
void PrintOnlyFigures();
void Report(std::string_view what, double value, std::string_view unit);
void ReportAtMost(double limit, std::string_view what, double value, std::string_view unit);
void ReportAtLeast(double limit, std::string_view what, double value, std::string_view unit);
[[nodiscard]] bool AreLimitsKept();

/// Ends the case as failed when the game has not done what was to be measured.
void Require(bool happened, std::string_view what);

}  // namespace bench
