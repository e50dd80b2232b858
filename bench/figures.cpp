/*
 * Reads the clocks and the memory of the process, and prints figures beside their limits.
 * `areLimitsKept` turns false at the first missed limit and stays so, which `AreLimitsKept` tells
 * at the end of a case. A missed limit lets the case go on, while a failed `Require` ends the
 * process at once.
 */
#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <fmt/core.h>
#include <unistd.h>

namespace bench {
namespace {

bool areLimitsKept = true;
std::FILE* output = stdout;

double MillisecondsOn(clockid_t clock) {
    std::timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // Skips word by word to the field's name. If it is not there, the stream has failed, and so
    // does the read below.
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    Require(static_cast<bool>(status >> kilobytes), "the system tells the size of the process");
    return kilobytes / 1024;
}

void Print(std::string_view what, double value, std::string_view unit, std::string_view limit, bool isKept) {
    const int decimals = std::abs(value) < 10 ? 3 : 1;
    fmt::print(output, "  {:<58}{:>9.{}f} {:<8}{}{}\n", what, value, decimals, unit, limit, isKept ? "" : "   MISSED");
    std::fflush(output);
    areLimitsKept = areLimitsKept && isKept;
}

}  // namespace

double WallMilliseconds() {
    return MillisecondsOn(CLOCK_MONOTONIC);
}

double ThreadMilliseconds() {
    return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

// Sorts its own copy and rounds the index down: the 50th percentile of four values is the second
// smallest. An empty list makes `at` throw.
double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

void PrintOnlyFigures() {
    // The descriptor is duplicated first, since `freopen` closes the one behind `stdout`.
    output = fdopen(dup(STDOUT_FILENO), "w");
    Require(output && std::freopen("/dev/null", "w", stdout), "a standard output");
}

void Report(std::string_view what, double value, std::string_view unit) {
    Print(what, value, unit, "", true);
}

void ReportAtMost(double limit, std::string_view what, double value, std::string_view unit) {
    Print(what, value, unit, fmt::format("at most {}", limit), value <= limit);
}

void ReportAtLeast(double limit, std::string_view what, double value, std::string_view unit) {
    Print(what, value, unit, fmt::format("at least {}", limit), value >= limit);
}

bool AreLimitsKept() {
    return areLimitsKept;
}

void Require(bool happened, std::string_view what) {
    if (happened) return;
    fmt::print(stderr, "  Not measured. Expected: {}.\n", what);
    // Runs no destructors or exit handlers. The figures so far are out already, since `Print`
    // flushes each line.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace bench
