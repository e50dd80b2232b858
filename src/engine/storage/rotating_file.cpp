#include "engine/storage/rotating_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"

namespace engine {

RotatingFile::RotatingFile(std::string file, std::size_t maxBytes, std::size_t olderFilesKept,
                           std::shared_ptr<DataFolder> folder)
    : file_(std::move(file)),
      maxBytes_(maxBytes),
      olderFilesKept_(olderFilesKept),
      folder_(std::move(folder)),
      fileName_(std::filesystem::path(file_).filename().string()) {
    Open(false);
}

RotatingFile::RotatingFile(std::string file, std::size_t maxBytes, std::size_t olderFilesKept, Descriptor folder)
    : file_(std::move(file)),
      maxBytes_(maxBytes),
      olderFilesKept_(olderFilesKept),
      fileName_(std::filesystem::path(file_).filename().string()),
      within_(std::move(folder)) {
    if (!within_) Fail(EBADF);
    Open(false);
}

Descriptor RotatingFile::Folder() const {
    return within_ ? Descriptor(openat(within_.Get(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC)) : Descriptor();
}

int RotatingFile::Within() const {
    return within_ ? within_.Get() : AT_FDCWD;
}

const std::string& RotatingFile::Name() const {
    return within_ ? fileName_ : file_;
}

void RotatingFile::FollowTheFolder() {
    if (!folder_) return;
    // Every write looks, or the lines after a removal, the warning about it among them, would go into the removed
    // file, and none into the folder made again.
    if (!folder_->Reclaim()) {
        Close();
        throw spdlog::spdlog_ex(folder_->Loss());
    }
    if (folder_->Generation() == generation_) return;
    Close();
    Open(false);
}

RotatingFile::~RotatingFile() {
    Close();
}

void RotatingFile::sink_it_(const spdlog::details::log_msg& message) {
    // After a failed rotation; each try costs one open that never waits.
    if (!stream_) {
        Open(false);
    } else {
        FollowTheFolder();
    }
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
    if (bytes_ + formatted.size() > maxBytes_) {
        flush_();
        // On a full disk nothing reached the file, and rotating would only lose the older ones.
        struct stat status {};
        if (fstat(fileno(stream_), &status) == 0 && status.st_size > 0) Rotate();
        bytes_ = 0;
    }
    if (std::fwrite(formatted.data(), 1, formatted.size(), stream_) != formatted.size()) Fail(errno);
    bytes_ += formatted.size();
}

void RotatingFile::flush_() {
    if (stream_ && std::fflush(stream_) != 0) Fail(errno);
}

void RotatingFile::Open(bool truncate) {
    if (folder_) {
        if (!folder_->Reclaim()) throw spdlog::spdlog_ex(folder_->Loss());
        // Before the folder is held, so that one made again in between is followed at the next write.
        generation_ = folder_->Generation();
        within_ = folder_->Hold();
        if (!within_) throw spdlog::spdlog_ex(folder_->Loss());
    }
    const int flags = O_CREAT | O_APPEND | (truncate ? O_TRUNC : 0);
    std::string reason;
    // Read too, for the last byte; a file that only may be written is written all the same.
    int descriptor = OpenPlainFile(Within(), Name(), O_RDWR | flags, reason);
    if (descriptor < 0 && errno == EACCES) descriptor = OpenPlainFile(Within(), Name(), O_WRONLY | flags, reason);
    if (descriptor < 0) throw spdlog::spdlog_ex(reason);
    struct stat status {};
    fstat(descriptor, &status);
    bytes_ = status.st_size;
    char last = '\n';
    endedInMidLine_ = bytes_ > 0 && pread(descriptor, &last, 1, status.st_size - 1) == 1 && last != '\n';
    stream_ = fdopen(descriptor, "a");
    if (!stream_) {
        const int error = errno;
        close(descriptor);
        Fail(error);
    }
}

void RotatingFile::Close() {
    if (stream_) std::fclose(std::exchange(stream_, nullptr));
}

void RotatingFile::Rotate() {
    using Names = spdlog::sinks::rotating_file_sink_st;
    Close();
    if (folder_ && !folder_->Reclaim()) throw spdlog::spdlog_ex(folder_->Loss());
    // In the folder that the file was open in, which the open below follows if it was made again meanwhile.
    for (std::size_t older = olderFilesKept_; older > 0; --older) {
        const std::string from = Names::calc_filename(Name(), older - 1);
        if (struct stat status{}; fstatat(Within(), from.c_str(), &status, 0) != 0) continue;
        if (renameat(Within(), from.c_str(), Within(), Names::calc_filename(Name(), older).c_str()) != 0) {
            const int error = errno;
            // Truncated all the same, so that the file stays within its bound.
            Open(true);
            throw spdlog::spdlog_ex(fmt::format("cannot rename {}: {}", Names::calc_filename(file_, older - 1),
                                                std::generic_category().message(error)));
        }
    }
    Open(true);
}

void RotatingFile::Fail(int error) {
    throw spdlog::spdlog_ex(std::generic_category().message(error));
}

}  // namespace engine
