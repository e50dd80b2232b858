/*
 * Puts one special file at a time under a given path, and clears the path before the next one and
 * at the end.
 */
#include "support/special_files.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace support {
namespace {

constexpr int kKinds = 5;

void MakeSocket(const std::string& file) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // The last byte stays zero from the initialiser, so the path is terminated.
    file.copy(address.sun_path, sizeof address.sun_path - 1);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    // The name stays in the folder once the socket is closed.
    const int bound = bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(listener);
    if (bound != 0) throw std::runtime_error("Cannot make a socket at " + file);
}

}  // namespace

SpecialFiles::~SpecialFiles() {
    Remove();
}

int SpecialFiles::Count() {
    return kKinds;
}

const SpecialFile& SpecialFiles::Make(int number) {
    Remove();
    const char* kinds[kKinds] = {"a FIFO", "a FIFO", "a socket", "a device", "a folder"};
    // The number must be from 0 to 4.
    made_.kind = kinds[number];
    if (number <= 1) mkfifo(file_.c_str(), S_IRUSR | S_IWUSR);
    // Without O_NONBLOCK this would wait for a writer.
    if (number == 1) made_.reader = open(file_.c_str(), O_RDONLY | O_NONBLOCK);
    if (number == 2) MakeSocket(file_);
    if (number == 3) std::filesystem::create_symlink("/dev/null", file_);
    if (number == 4) std::filesystem::create_directories(file_);
    return made_;
}

void SpecialFiles::Remove() {
    // Runs from both `Make` and the destructor; the -1 keeps the descriptor from being closed
    // twice.
    if (made_.reader >= 0) close(std::exchange(made_.reader, -1));
    std::error_code ignored;
    // A symlink is removed itself, not its target, and the error code keeps the destructor from
    // throwing.
    std::filesystem::remove_all(file_, ignored);
}

}  // namespace support
