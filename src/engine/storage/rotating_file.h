#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

#include "engine/storage/descriptor.h"

namespace engine {

class DataFolder;

/// A log's file, which rotates at a bounded size into name.1.ext, name.2.ext and so on, as spdlog's rotating sink does.
/// It opens the file without blocking and takes nothing but a plain file, so that a FIFO, socket, device or folder
/// under the name fails at once instead of holding the thread that writes. Failures throw spdlog::spdlog_ex.
class RotatingFile final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    /// `folder`, when given, is the data folder that holds `file`, which is then opened and renamed in the folder that
    /// the game holds (openat), never by its name. Before each write the folder is looked at: once it has been made
    /// again, as after it was removed, the file is opened again in the new one; once it is lost, nothing more is
    /// written.
    RotatingFile(std::string file, std::size_t maxBytes, std::size_t olderFilesKept,
                 std::shared_ptr<DataFolder> folder = {});
    /// For `file` in the folder open as `folder`, which is no longer held: the log's last line after the quit.
    RotatingFile(std::string file, std::size_t maxBytes, std::size_t olderFilesKept, Descriptor folder);
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;
    ~RotatingFile() override;

    /// The file's last byte was not a line's end when it was opened, as a crash or a full disk leaves it.
    [[nodiscard]] bool EndedInMidLine() const { return endedInMidLine_; }
    /// The folder in which the file was last opened, open as a path; none when it is opened by its name.
    [[nodiscard]] Descriptor Folder() const;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override;

private:
    void Open(bool truncate);
    void Close();
    void Rotate();
    /// Opens the file again in the data folder made again since it was opened.
    void FollowTheFolder();
    /// The folder and name by which the file is opened (openat).
    [[nodiscard]] int Within() const;
    [[nodiscard]] const std::string& Name() const;
    [[noreturn]] static void Fail(int error);

    const std::string file_;
    const std::size_t maxBytes_;
    const std::size_t olderFilesKept_;
    const std::shared_ptr<DataFolder> folder_;
    /// The file's own name, by which it is opened in `within_`.
    const std::string fileName_;
    Descriptor within_;
    std::uint64_t generation_ = 0;
    std::FILE* stream_ = nullptr;
    std::size_t bytes_ = 0;
    bool endedInMidLine_ = false;
};

}  // namespace engine
