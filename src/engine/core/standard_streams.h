#pragma once

/// The one way that the program writes to its standard output and error. A write that fails, as on a full disk, a
/// pipe whose reader has gone or a stream closed by the launcher, drops the text and says why; it never throws, and
/// so never ends the game:
///
///     Print(StandardStream::Error, "twinpath: {}\n", reason);

#include <exception>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/core.h>

namespace engine {

enum class StandardStream { Output = 1, Error = 2 };

/// How a write meets a stream that cannot take the text at once.
enum class Waiting {
    /// It drops the text, so that a reader that has stopped reading never holds the game in the write.
    Never,
    /// It waits until the stream has taken it all, or fails, as the whole answer of a command-line tool does.
    UntilTaken,
};

/// Writes `text` whole, in one write where the stream takes it so, so that lines from several threads never mix; a text
/// longer than PIPE_BUF, in writes of that size.
/// Empty when it was written; else why not.
std::error_code Write(StandardStream stream, std::string_view text, Waiting waiting = Waiting::Never) noexcept;

template <class... Args>
std::error_code Print(StandardStream stream, fmt::format_string<Args...> format, Args&&... args) noexcept {
    try {
        return Write(stream, fmt::format(format, std::forward<Args>(args)...));
    } catch (const std::bad_alloc&) {
        return std::make_error_code(std::errc::not_enough_memory);
    } catch (const std::exception&) {
        return std::make_error_code(std::errc::invalid_argument);
    }
}

}  // namespace engine
