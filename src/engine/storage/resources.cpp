#include "engine/storage/resources.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Null, with `reason`, when it cannot be opened; see OpenPlainFile, which keeps a FIFO from blocking.
File OpenFile(const std::string& file, int flags, const char* mode, std::string& reason) {
    const int descriptor = OpenPlainFile(file, flags, reason);
    std::FILE* stream = descriptor < 0 ? nullptr : fdopen(descriptor, mode);
    if (descriptor >= 0 && !stream) {
        reason = std::generic_category().message(errno);
        close(descriptor);
    }
    return {stream, std::fclose};
}

void Explain(std::string* reason, std::error_code error = {errno, std::generic_category()}) {
    if (reason) *reason = error.message();
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return S_ISREG(mode) ? "" : "a device";
}

std::string NotPlain(const std::string& kind) {
    return fmt::format("it is {}, not a plain file", kind);
}

}  // namespace

std::string Resources::FileOf(std::string_view path, std::string_view extension) {
    for (const std::string& step : Split(path, '/')) {
        if (step.empty() || step == "..") return {};
    }
    return fmt::format("{}/{}{}", Application::AssetFolder(), path, extension);
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    std::error_code ignored;
    return fs::is_regular_file(FileOf(path, extension), ignored);
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) {
    std::string reason;
    auto text = ReadFile(FileOf(path, extension), &reason);
    if (!text) Log::Error("Cannot read the resource {}{}: {}", path, extension, reason);
    return text;
}

std::string Resources::FindFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/twinpath/assets";
    const fs::path beside = programFolder / "assets";
    return !fs::exists(beside, ignored) && fs::exists(installed, ignored) ? installed : beside;
}

std::optional<std::string> ReadFile(const std::string& file, std::string* reason, std::size_t mostBytes) {
    std::string why;
    const File stream = OpenFile(file, O_RDONLY, "rb", why);
    if (!stream) {
        if (reason) *reason = why;
        return std::nullopt;
    }
    std::string content;
    char buffer[1 << 16];
    // Reading on past the bound tells a file that grows while it is read.
    while (content.size() <= mostBytes && !std::feof(stream.get()) && !std::ferror(stream.get())) {
        content.append(buffer, std::fread(buffer, 1, sizeof buffer, stream.get()));
    }
    if (std::ferror(stream.get())) {
        Explain(reason);
        return std::nullopt;
    }
    if (content.size() > mostBytes) {
        if (reason) *reason = fmt::format("it is over {} bytes", mostBytes);
        return std::nullopt;
    }
    return content;
}

bool WriteFile(const std::string& file, std::string_view content, std::string* reason) {
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);

    const std::string draft = file + ".new";
    std::string why;
    const File stream = OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC, "wb", why);
    if (!stream) {
        if (reason) *reason = why;
        // A FIFO or folder under the draft's name would stand in the way of every later try.
        fs::remove(draft, error);
        return false;
    }
    const bool written = (content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0;
    error.assign(written ? 0 : errno, std::generic_category());
    if (written) fs::rename(draft, file, error);
    if (written && !error) return true;

    Explain(reason, error);
    fs::remove(draft, error);
    return false;
}

int OpenPlainFile(const std::string& file, int flags, std::string& reason) {
    constexpr mode_t kReadAndWriteForAll = 0666;  // As fopen makes files, the umask taking its part.
    // Without O_NONBLOCK, opening a FIFO waits for its other end. A socket, or a FIFO without a reader when writing,
    // fails with ENXIO, which says nothing to a person.
    const int descriptor = open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kReadAndWriteForAll);
    if (descriptor < 0) {
        const int error = errno;
        const std::string kind = error == ENXIO || error == EISDIR ? KindOfSpecialFile(file) : "";
        reason = kind.empty() ? std::generic_category().message(error) : NotPlain(kind);
        errno = error;
        return -1;
    }
    struct stat status {};
    const bool known = fstat(descriptor, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        const int error = known ? EINVAL : errno;
        reason = known ? NotPlain(KindOf(status.st_mode)) : std::generic_category().message(error);
        close(descriptor);
        errno = error;
        return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

std::string KindOfSpecialFile(const std::string& file) {
    // stat opens nothing, so it neither blocks nor starts a device.
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? KindOf(status.st_mode) : "";
}

}  // namespace engine
