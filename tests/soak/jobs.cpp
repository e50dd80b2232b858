/*
 * Runs each job in a forked child and gathers what it has reported. Parent and child share a file
 * in memory that is created before the fork; the child writes lines to it, and the parent reads
 * them once `wait` has returned that child. Since the lines go straight to the kernel, they
 * outlast a child that crashes or is killed. The exit status decides whether a job has failed, and
 * the lines say where and why.
 */
#include "soak/jobs.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/storage/resources.h"

// AddressSanitizer reserves more than any limit of the system would allow, and has one of its own.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    // Holds for a single allocation, whereas kMostBytes limits the data of a whole process.
    return "max_allocation_size_mb=512";
}

namespace soak {
namespace {

using Clock = std::chrono::steady_clock;

// Counted from the latest Begin, not from the start of the job.
constexpr unsigned kSecondsUntilHung = 600;
constexpr std::size_t kProgressLines = 10;
/// A job that runs away fails, instead of taking the machine's memory.
[[maybe_unused]] constexpr rlim_t kMostBytes = rlim_t{2} << 30;

// A report is a file of lines, each a tag and its fields with tabs between them.
constexpr std::string_view kBegin = "begin";
constexpr std::string_view kCount = "count";
constexpr std::string_view kFail = "fail";

void WriteLine(int file, std::string_view tag, std::string_view first, std::string_view second) {
    // A line break would end the report's line early, so those in the first field become spaces.
    const std::string line = fmt::format("{}\t{}\t{}\n", tag, engine::ReplaceAll(first, "\n", " "), second);
    if (write(file, line.data(), line.size()) < 0) std::abort();
}

std::size_t WorkerCount() {
    const char* jobs = std::getenv("JOBS");
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    // Falls back to the cores if JOBS is unset or no number. The system may report 0 cores, hence
    // the minimum of 1.
    return std::max(engine::ParseInt(jobs ? jobs : "").value_or(cores), 1);
}

[[noreturn]] void Work(const Job& job, int file) {
    // The kernel kills the worker when its parent dies, so an interrupted run leaves none behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#ifndef __SANITIZE_ADDRESS__
    const rlimit memory{kMostBytes, kMostBytes};
    setrlimit(RLIMIT_DATA, &memory);
#endif
    int code = EXIT_SUCCESS;
    try {
        job(Report(file));
    } catch (const Failure& failure) {
        WriteLine(file, kFail, failure.what(), "");
        code = EXIT_FAILURE;
    }
    // Through `exit`, where LeakSanitizer has its say.
    std::exit(code);
}

std::string Explain(int status) {
    if (!WIFSIGNALED(status)) return fmt::format("it ended with code {}; see above", WEXITSTATUS(status));
    // SIGALRM comes from the alarm that Begin sets.
    return WTERMSIG(status) == SIGALRM ? "it hangs" : strsignal(WTERMSIG(status));
}

void Collect(int file, int status, Outcome& outcome) {
    std::string what;
    std::string arguments;
    std::string reason = Explain(status);
    // Opening it through /proc starts at the beginning, while the shared descriptor stands where
    // the child's last write ended.
    const std::string report = engine::ReadFile(fmt::format("/proc/self/fd/{}", file)).value_or("");
    close(file);
    for (const std::string& line : engine::Split(report, '\n')) {
        const std::vector<std::string> fields = engine::Split(line, '\t');
        // A later begin replaces an earlier one, so a failure names the step that the job was in.
        if (fields[0] == kBegin) {
            what = fields[1];
            arguments = fields[2];
        } else if (fields[0] == kCount) {
            outcome.totals[fields[1]] += engine::ParseInt64(fields[2]).value_or(0);
        } else if (fields[0] == kFail) {
            reason = fields[1];
        }
    }
    // Comes after the loop, so the counts of a failed job still enter the totals.
    if (status == 0) return;
    ++outcome.failures;
    fmt::print(stderr, "FAILED {}: {}\n    repeat: {} {}\n", what, reason, program_invocation_name, arguments);
}

}  // namespace

void Report::Begin(std::string_view what, std::string_view arguments) const {
    alarm(kSecondsUntilHung);
    WriteLine(file_, kBegin, what, arguments);
}

void Report::Count(std::string_view what, long amount) const {
    WriteLine(file_, kCount, what, std::to_string(amount));
}

Outcome RunJobs(std::string_view title, const std::vector<Job>& jobs) {
    const auto start = Clock::now();
    const std::size_t workers = WorkerCount();
    Outcome outcome;
    std::map<pid_t, int> reportFiles;
    auto next = jobs.begin();
    for (std::size_t done = 1; done <= jobs.size(); ++done) {
        for (; next != jobs.end() && reportFiles.size() < workers; ++next) {
            const int file = memfd_create("report", MFD_CLOEXEC);
            const pid_t worker = fork();
            Require(file >= 0 && worker >= 0, "cannot start a worker: {}", std::strerror(errno));
            // Never returns, so the child does not go on with the parent's loop.
            if (worker == 0) Work(*next, file);
            reportFiles[worker] = file;
        }
        int status = 0;
        // Takes whichever child ends first, so the caller must have no other children: their ids
        // would be missing from the map.
        const pid_t ended = wait(&status);
        Collect(reportFiles.extract(ended).mapped(), status, outcome);
        // True when another tenth is reached. With 30 jobs, 2 * 10 / 30 is 0 and 3 * 10 / 30 is 1,
        // so it prints after each third job.
        if (done * kProgressLines / jobs.size() != (done - 1) * kProgressLines / jobs.size()) {
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            fmt::print(stderr, "{}: {} of {} done, {} failed, {:.0f} s\n", title, done, jobs.size(), outcome.failures,
                       elapsed.count());
        }
    }
    for (const auto& [what, amount] : outcome.totals) fmt::print(stderr, "{:>10}  {}\n", amount, what);
    return outcome;
}

}  // namespace soak
