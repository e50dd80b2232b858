#include "engine/core/standard_streams.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "engine/storage/descriptor.h"

namespace engine {
namespace {

/// The terminal that `descriptor` writes to, opened anew so as not to wait, as an open file of the game's own; -1 for
/// any other stream, or when it cannot be opened. A terminal's write waits for room for all that it is given, however
/// little room there was, and the flag that would keep it from waiting belongs to the open file that the game shares
/// with the shell that started it, which is not the game's to change.
int OpenTerminalWithoutWaiting(int descriptor) noexcept {
    if (isatty(descriptor) != 1) return -1;
    // Made without the heap, which a write that never throws may not use.
    std::array<char, kOpenFileLinks.size() + sizeof(int) * CHAR_BIT + 1> link{};
    const auto end = std::copy(kOpenFileLinks.begin(), kOpenFileLinks.end(), link.begin());
    std::to_chars(end, link.end() - 1, descriptor);
    return open(link.data(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

std::error_code WriteTo(int descriptor, std::string_view text, Waiting waiting) noexcept {
    while (!text.empty()) {
        // A pipe or terminal that nobody reads, as under a reader that has stopped, would hold the game in the write
        // for ever, deaf to a quit signal; what it cannot take at once is dropped instead. It takes a line of up to
        // PIPE_BUF bytes whole whenever it takes anything.
        if (waiting == Waiting::Never) {
            pollfd ready{.fd = descriptor, .events = POLLOUT};
            const int polled = poll(&ready, 1, 0);
            if (polled < 0 && errno == EINTR) continue;
            if (polled < 0) return {errno, std::generic_category()};
            if (polled == 0) return std::make_error_code(std::errc::resource_unavailable_try_again);
        }
        // A pipe that is ready takes PIPE_BUF bytes at once, and no more for sure: a longer write would wait in the
        // kernel for room for the rest.
        const ssize_t written = write(descriptor, text.data(), std::min(text.size(), std::size_t{PIPE_BUF}));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return {errno, std::generic_category()};
        // A stream that takes nothing would take nothing again.
        if (written == 0) return std::make_error_code(std::errc::io_error);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

}  // namespace

std::error_code Write(StandardStream stream, std::string_view text, Waiting waiting) noexcept {
    const int descriptor = static_cast<int>(stream);
    // Opened for each text, so that it is always the terminal that the stream writes to now.
    const int terminal = waiting == Waiting::Never ? OpenTerminalWithoutWaiting(descriptor) : -1;
    const std::error_code failure = WriteTo(terminal >= 0 ? terminal : descriptor, text, waiting);
    if (terminal >= 0) close(terminal);
    return failure;
}

}  // namespace engine
