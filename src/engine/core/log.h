#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine log: twinpath.log in the data folder, and whatever the host does with a line. Any thread may write.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string_view message);

private:
    friend class Application;
    static void Open(const std::string& file, class Host& host);
    static void Flush();
    static void Close();
};

}  // namespace engine
