#include "engine/core/standard_streams.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <poll.h>
#include <unistd.h>

namespace engine {

std::error_code Write(StandardStream stream, std::string_view text) noexcept {
    const int descriptor = static_cast<int>(stream);
    while (!text.empty()) {
        // A pipe or terminal that nobody reads, as under a reader that has stopped, would hold the game in the write
        // for ever, deaf to a quit signal; what it cannot take at once is dropped instead. It takes a line of up to
        // PIPE_BUF bytes whole whenever it takes anything.
        pollfd ready{.fd = descriptor, .events = POLLOUT};
        const int polled = poll(&ready, 1, 0);
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) return {errno, std::generic_category()};
        if (polled == 0) return std::make_error_code(std::errc::resource_unavailable_try_again);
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

}  // namespace engine
