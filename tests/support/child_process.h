#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace support {

/// Runs `body` in a child process, and returns its exit code; -1 when a signal ends it, as an exception that escapes
/// `body` does. For what would harm the test
/// runner itself: a signal, a limit, a closed stream.
int InChild(const std::function<int()>& body);

/// Another program, started as a child of the test and killed when this ends, if it has not ended by itself.
class ChildProcess {
public:
    /// `prepare` runs in the child before the program starts: it may set a limit or move a stream.
    explicit ChildProcess(const std::vector<std::string>& command, const std::function<void()>& prepare = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The game built beside the test, on `dataFolder`.
    [[nodiscard]] static std::vector<std::string> GameCommand(const std::string& dataFolder);

    [[nodiscard]] pid_t Id() const { return id_; }
    [[nodiscard]] bool IsRunning();
    void Signal(int signal) const;
    /// The exit code, or 128 and the signal that ended it, as a shell gives them. Empty when it is still running
    /// after `seconds`.
    [[nodiscard]] std::optional<int> End(double seconds);

private:
    pid_t id_ = -1;
    std::optional<int> status_;
};

/// Polls `done` until it holds; false when `seconds` pass first.
[[nodiscard]] bool AwaitTrue(const std::function<bool()>& done, double seconds);

}  // namespace support
