#include "engine/core/standard_streams.h"

#include <cerrno>

#include <unistd.h>

namespace engine {

std::error_code Write(StandardStream stream, std::string_view text) noexcept {
    while (!text.empty()) {
        const ssize_t written = write(static_cast<int>(stream), text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return {errno, std::generic_category()};
        // A stream that takes nothing would take nothing again.
        if (written == 0) return std::make_error_code(std::errc::io_error);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

}  // namespace engine
