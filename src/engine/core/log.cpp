#include "engine/core/log.h"

#include <mutex>

#include <spdlog/logger.h>

#include "engine/core/standard_streams.h"
#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "engine/storage/rotating_file.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;

// Not a Static, which is for the main thread only: Open and Close bound its contents instead.
struct Sinks {
    std::mutex mutex;
    std::unique_ptr<spdlog::logger> file;
    Host* host = nullptr;
    bool hasUnflushedLines = false;
    /// That of the last log opened, kept after it is closed for WriteLast.
    std::string fileName;
} sinks;

spdlog::level::level_enum FileLevel(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view whole) {
    std::string cut;
    if (whole.size() > LoggedText::kMostLineBytes) {
        // Its values are escaped already.
        cut = fmt::format("{}... ({} bytes in all)", CutAtCharacter(whole, LoggedText::kMostLineBytes), whole.size());
    }
    const std::string_view message = cut.empty() ? whole : cut;
    const std::lock_guard lock(sinks.mutex);
    if (sinks.file) {
        sinks.file->log(FileLevel(level), spdlog::string_view_t(message.data(), message.size()));
        sinks.hasUnflushedLines = true;
    }
    if (sinks.host) {
        sinks.host->OnLogLine(level, message);
    } else if (level != LogLevel::Info) {
        Print(StandardStream::Error, "{}\n", message);
    }
}

void Log::Open(const std::string& file, Host& host, std::shared_ptr<DataFolder> folder) {
    const std::lock_guard lock(sinks.mutex);
    sinks.host = &host;
    sinks.fileName = file;
    try {
        sinks.file = std::make_unique<spdlog::logger>(
            "", std::make_shared<RotatingFile>(file, kMaxFileBytes, kOlderFilesKept, std::move(folder)));
        sinks.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        // A log that cannot be written has nowhere to say so.
        sinks.file->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& failure) {
        host.OnLogLine(LogLevel::Warning, fmt::format("Cannot write {}: {}", Escaped(file), Escaped(failure.what())));
    }
}

void Log::Flush() {
    const std::lock_guard lock(sinks.mutex);
    if (sinks.file && std::exchange(sinks.hasUnflushedLines, false)) sinks.file->flush();
}

void Log::Close() {
    const std::lock_guard lock(sinks.mutex);
    sinks.file.reset();
    sinks.host = nullptr;
}

void Log::WriteLast(LogLevel level, std::string_view message, Host& host) {
    bool isOpen = false;
    std::string closed;
    {
        const std::lock_guard lock(sinks.mutex);
        isOpen = sinks.host != nullptr;
        closed = sinks.fileName;
    }
    if (isOpen) {
        Write(level, message);
    } else if (closed.empty()) {
        host.OnLogLine(level, message);
    } else {
        Open(closed, host);
        Write(level, message);
        Close();
    }
}

}  // namespace engine

auto fmt::formatter<engine::LoggedText>::format(const engine::LoggedText& logged, format_context& context) const
    -> decltype(context.out()) {
    const std::string_view text = logged.text;
    // A value with a line break in it would pass for lines of its own.
    const auto shown = [&logged](std::string_view part) {
        return logged.form == engine::LoggedText::Form::Raw ? engine::Escaped(part) : std::string(part);
    };
    if (text.size() <= logged.most) return formatter<string_view>::format(shown(text), context);
    auto out = formatter<string_view>::format(shown(engine::CutAtCharacter(text, logged.most)), context);
    return fmt::format_to(out, "... ({} bytes in all)", text.size());
}
