#include "support/child_process.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

constexpr auto kPollPeriod = std::chrono::milliseconds(20);
/// What a shell adds to the number of the signal that ended a program.
constexpr int kSignalledBase = 128;

}  // namespace

int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    // An exception that escapes is the child's end, as it would be a program's, and never reaches the test runner's
    // handler, which would go on with the rest of the tests in the child.
    if (child == 0) _exit([&body]() noexcept { return body(); }());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::function<void()>& prepare) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    id_ = fork();
    if (id_ != 0) return;
    // A test runner that is killed takes its children with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (prepare) prepare();
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    _exit(EXIT_FAILURE);
}

ChildProcess::~ChildProcess() {
    if (!IsRunning()) return;
    Signal(SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::vector<std::string> ChildProcess::GameCommand(const std::string& dataFolder) {
    return {std::filesystem::read_symlink("/proc/self/exe").replace_filename("twinpath"), "--data-dir", dataFolder,
            "--size", "270x480"};
}

bool ChildProcess::IsRunning() {
    if (int status = 0; !status_ && id_ > 0 && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return id_ > 0 && !status_;
}

void ChildProcess::Signal(int signal) const {
    if (id_ > 0) kill(id_, signal);
}

std::optional<int> ChildProcess::End(double seconds) {
    if (!AwaitTrue([this] { return !IsRunning(); }, seconds)) return std::nullopt;
    if (!status_) return std::nullopt;
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : kSignalledBase + WTERMSIG(*status_);
}

bool AwaitTrue(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollPeriod);
    }
    return true;
}

}  // namespace support
