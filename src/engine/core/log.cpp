#include "engine/core/log.h"

#include <mutex>

#include <fcntl.h>
#include <spdlog/logger.h>

#include "engine/core/standard_streams.h"
#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "engine/storage/descriptor.h"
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
    std::shared_ptr<RotatingFile> sink;
    /// That of the last log opened, and the folder that it was open in, kept after it is closed for WriteLast.
    std::string fileName;
    Descriptor folder;
} sinks;

/// Opens the log in `sinks`, whose lock is held; `Make` makes its file.
template <class Make>
void OpenSinks(const std::string& file, Host& host, const Make& make) {
    sinks.host = &host;
    sinks.fileName = file;
    try {
        sinks.sink = make();
        sinks.file = std::make_unique<spdlog::logger>("", sinks.sink);
        sinks.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        // A log that cannot be written has nowhere to say so.
        sinks.file->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& failure) {
        host.OnLogLine(LogLevel::Warning, fmt::format("Cannot write {}: {}", Escaped(file), Escaped(failure.what())));
    }
}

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
    sinks.folder = {};
    OpenSinks(file, host,
              [&] { return std::make_shared<RotatingFile>(file, kMaxFileBytes, kOlderFilesKept, std::move(folder)); });
}

void Log::Flush() {
    const std::lock_guard lock(sinks.mutex);
    if (sinks.file && std::exchange(sinks.hasUnflushedLines, false)) sinks.file->flush();
}

void Log::Close() {
    const std::lock_guard lock(sinks.mutex);
    // Not the data folder itself, whose lock ends with the game, but the folder that it was: a line written after the
    // quit goes there, never where the name leads by then.
    if (sinks.sink) sinks.folder = sinks.sink->Folder();
    sinks.file.reset();
    sinks.sink.reset();
    sinks.host = nullptr;
}

void Log::WriteLast(LogLevel level, std::string_view message, Host& host) {
    enum class Was { Open, Closed, Never };
    Was was = Was::Open;
    {
        const std::lock_guard lock(sinks.mutex);
        if (!sinks.host) was = sinks.fileName.empty() ? Was::Never : Was::Closed;
        if (was == Was::Closed) {
            OpenSinks(sinks.fileName, host, [] {
                if (!sinks.folder)
                    return std::make_shared<RotatingFile>(sinks.fileName, kMaxFileBytes, kOlderFilesKept);
                return std::make_shared<RotatingFile>(sinks.fileName, kMaxFileBytes, kOlderFilesKept,
                                                      Descriptor(fcntl(sinks.folder.Get(), F_DUPFD_CLOEXEC, 0)));
            });
        }
    }
    if (was == Was::Never) {
        host.OnLogLine(level, message);
        return;
    }
    Write(level, message);
    if (was == Was::Closed) Close();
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
