#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

namespace engine {

class DataFolder;

enum class LogLevel { Info, Warning, Error };

/// A text as it goes into a log line. A long one is cut, and its length said, so that no stored or received value can
/// fill the log by itself; its control characters are escaped, so that none can break the line.
struct LoggedText {
    /// A value longer than this is cut.
    static constexpr std::size_t kMostValueBytes = 300;
    /// So is a whole line, which holds a few values and the words around them.
    static constexpr std::size_t kMostLineBytes = 4096;

    /// A text whose control characters are the line's own, such as the breaks of an entry of several lines, and
    /// whose names and values are escaped already, is put in as it stands.
    enum class Form { Raw, Escaped };

    std::string_view text;
    std::size_t most = kMostValueBytes;
    Form form = Form::Raw;
};

/// The engine log: twinpath.log in the data folder, and whatever the host does with a line. Any thread may write.
/// Each text put into a line is cut to `LoggedText::kMostValueBytes` and escaped.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(fmt::string_view(format), fmt::make_format_args(Loggable(args)...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(fmt::string_view(format), fmt::make_format_args(Loggable(args)...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(fmt::string_view(format), fmt::make_format_args(Loggable(args)...)));
    }
    /// A line longer than `LoggedText::kMostLineBytes` is cut.
    static void Write(LogLevel level, std::string_view message);

private:
    friend class Application;
    /// `folder`, when given, is the data folder that holds `file`, in which alone the file is made or rotated.
    static void Open(const std::string& file, class Host& host, std::shared_ptr<DataFolder> folder = {});
    static void Flush();
    static void Close();
    /// Writes a line that may come after Close, as the program ends: into the log that was open last, opened again for
    /// it, and to `host`.
    static void WriteLast(LogLevel level, std::string_view message, class Host& host);

    template <class T>
    static decltype(auto) Loggable(const T& argument) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            if constexpr (std::is_pointer_v<T>) {
                if (argument == nullptr) return LoggedText{};
            }
            return LoggedText{argument};
        } else {
            return (argument);
        }
    }
};

}  // namespace engine

template <>
struct fmt::formatter<engine::LoggedText> : fmt::formatter<fmt::string_view> {
    auto format(const engine::LoggedText& logged, format_context& context) const -> decltype(context.out());
};
