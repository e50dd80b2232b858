#include "engine/storage/resources.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/storage/data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Null, with `reason`, when it cannot be opened; see OpenPlainFile, which keeps a FIFO from blocking.
File OpenFile(int folder, const std::string& file, int flags, const char* mode, std::string& reason) {
    const int descriptor = OpenPlainFile(folder, file, flags, reason);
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

/// Makes a rename in the folder `file` of `within` survive a power cut. Where that cannot be done, the file is there
/// all the same.
void SyncFolder(int within, const std::string& folder) {
    const int descriptor = openat(within, folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::string NotPlain(const std::string& kind) {
    return fmt::format("it is {}, not a plain file", kind);
}

/// Removes the file, or the empty folder, `file` of `folder`.
void Remove(int folder, const std::string& file) {
    if (unlinkat(folder, file.c_str(), 0) != 0 && errno == EISDIR) unlinkat(folder, file.c_str(), AT_REMOVEDIR);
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
    return ReadFile(AT_FDCWD, file, reason, mostBytes);
}

std::optional<std::string> ReadFile(int folder, const std::string& file, std::string* reason, std::size_t mostBytes) {
    std::string why;
    const File stream = OpenFile(folder, file, O_RDONLY, "rb", why);
    if (!stream) {
        if (reason) *reason = why;
        return std::nullopt;
    }
    // Read without waiting, as it was opened: a file that the kernel fills as things happen, such as a trace pipe, is
    // a plain file by its kind, and its read would otherwise wait for ever for more to come.
    const int descriptor = fileno(stream.get());
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    std::string content;
    // Read straight into the text, not through a buffer on the stack: the stack of the thread that reads may be as
    // small as the limit that the game was started with.
    constexpr std::size_t kReadBytes = 1 << 16;
    // Reading on past the bound tells a file that grows while it is read.
    while (content.size() <= mostBytes) {
        const std::size_t had = content.size();
        content.resize(had + kReadBytes);
        const ssize_t count = read(descriptor, content.data() + had, kReadBytes);
        content.resize(had + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (count == 0) break;
        if (count > 0 || errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (reason) *reason = "reading it would wait for more to come, as from a pipe";
        } else {
            Explain(reason);
        }
        return std::nullopt;
    }
    if (content.size() > mostBytes) {
        if (reason) *reason = fmt::format("it is over {} bytes", mostBytes);
        errno = EFBIG;
        return std::nullopt;
    }
    return content;
}

bool WriteFile(const std::string& file, std::string_view content, std::string* reason) {
    return WriteFile(AT_FDCWD, file, content, reason);
}

bool WriteFile(int within, const std::string& file, std::string_view content, std::string* reason) {
    std::error_code error;
    const std::string folder = fs::path(file).parent_path().string();
    const bool hasFolder = within == AT_FDCWD ? MakePrivateFolder(folder, error)
                                              : folder.empty() || MakePrivateFolder(within, folder, error);
    if (!hasFolder) {
        if (reason) *reason = fmt::format("cannot make the folder {}: {}", folder, error.message());
        return false;
    }

    const std::string draft = file + std::string(kDraftEnding);
    std::string why;
    constexpr int kNewDraft = O_WRONLY | O_CREAT | O_EXCL;
    File stream = OpenFile(within, draft, kNewDraft, "wb", why);
    // What a crash left, or a link that someone put there, is removed rather than written through; a FIFO or folder
    // fails this write with its reason, and is removed so that it stands in the way of no later try.
    if (!stream && errno == EEXIST) {
        if (const std::string kind = KindOfSpecialFile(within, draft); !kind.empty()) {
            why = NotPlain(kind);
        } else if (unlinkat(within, draft.c_str(), 0) == 0) {
            stream = OpenFile(within, draft, kNewDraft, "wb", why);
        }
    }
    if (!stream) {
        if (reason) *reason = why;
        Remove(within, draft);
        return false;
    }
    // A file that is replaced keeps its mode.
    if (struct stat replaced{};
        fstatat(within, file.c_str(), &replaced, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(replaced.st_mode)) {
        fchmod(fileno(stream.get()), replaced.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
    }
    // Synced before the rename, or a power cut could leave the new name on a file whose content never reached the
    // disk; and the folder after it, or the rename itself could be lost.
    const bool written = (content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    error.assign(written ? 0 : errno, std::generic_category());
    if (written && renameat(within, draft.c_str(), within, file.c_str()) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (written && !error) {
        SyncFolder(within, folder);
        return true;
    }

    Explain(reason, error);
    Remove(within, draft);
    return false;
}

int OpenPlainFile(const std::string& file, int flags, std::string& reason) {
    return OpenPlainFile(AT_FDCWD, file, flags, reason);
}

int OpenPlainFile(int folder, const std::string& file, int flags, std::string& reason) {
    constexpr mode_t kOwnerAlone = S_IRUSR | S_IWUSR;
    // Without O_NONBLOCK, opening a FIFO waits for its other end. A socket, or a FIFO without a reader when writing,
    // fails with ENXIO, which says nothing to a person.
    constexpr int kNeverWait = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const bool mayMake = (flags & O_CREAT) != 0;
    bool made = false;
    int descriptor = -1;
    if (mayMake && (flags & O_EXCL) == 0) {
        // Only a file made by this open is given its mode, so it is made apart from one that is there.
        descriptor = openat(folder, file.c_str(), (flags & ~O_CREAT) | kNeverWait);
        if (descriptor < 0 && errno == ENOENT) {
            descriptor = openat(folder, file.c_str(), flags | O_EXCL | kNeverWait, kOwnerAlone);
            made = descriptor >= 0;
            // A link to nothing, or a file that another made meanwhile: as open(2) would do with these flags.
            if (descriptor < 0 && errno == EEXIST)
                descriptor = openat(folder, file.c_str(), flags | kNeverWait, kOwnerAlone);
        }
    } else {
        descriptor = openat(folder, file.c_str(), flags | kNeverWait, kOwnerAlone);
        made = mayMake && descriptor >= 0;
    }
    if (descriptor < 0) {
        const int error = errno;
        const std::string kind = error == ENXIO || error == EISDIR ? KindOfSpecialFile(folder, file) : "";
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
    // The umask may have taken bits that the owner needs.
    if (made) fchmod(descriptor, kOwnerAlone);
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

std::string KindOfSpecialFile(const std::string& file) {
    return KindOfSpecialFile(AT_FDCWD, file);
}

std::string KindOfSpecialFile(int folder, const std::string& file) {
    // stat opens nothing, so it neither blocks nor starts a device.
    struct stat status {};
    return fstatat(folder, file.c_str(), &status, 0) == 0 ? KindOf(status.st_mode) : "";
}

}  // namespace engine
