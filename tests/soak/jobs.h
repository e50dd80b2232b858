#pragma once

/// Runs the pieces of a long check side by side. A process holds one application, so each piece gets a process.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace soak {

/// How a job tells the runner where it is and what it has met. Both survive a crash of the job.
class Report {
public:
    explicit Report(int file) : file_(file) {}

    /// Names what comes next, and the program's arguments that would repeat a failure in it.
    void Begin(std::string_view what, std::string_view arguments) const;
    /// Adds to the totals that are printed at the end.
    void Count(std::string_view what, long amount = 1) const;

private:
    int file_;
};

using Job = std::function<void(const Report&)>;
using Totals = std::map<std::string, long>;

/// Ends a job as failed.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds) throw Failure(fmt::format(complaint, std::forward<Args>(args)...));
}

struct Outcome {
    int failures = 0;
    Totals totals;
};

/// Runs every job, on all cores or on as many as the variable JOBS says, and prints the progress, each failure and the
/// totals. A job that crashes, or begins nothing new for ten minutes, has failed.
Outcome RunJobs(std::string_view title, const std::vector<Job>& jobs);

}  // namespace soak
