#include "support/hanging_mount.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace support {
namespace {

constexpr std::uint64_t kFolderNode = FUSE_ROOT_ID;
constexpr std::uint64_t kFileNode = 2;
constexpr std::string_view kFileName = "hanging.json";
/// The kernel hands over no request larger than this.
constexpr std::size_t kLargestWrite = 4096;
constexpr std::size_t kRequestBytes = FUSE_MIN_READ_BUFFER + kLargestWrite;
/// How often the reads that hang are looked at.
constexpr int kLookPeriodMilliseconds = 20;

fuse_attr AttributesOf(std::uint64_t node) {
    const bool isFolder = node == kFolderNode;
    return {.ino = node,
            .size = isFolder ? 0U : 2U,
            .mode = isFolder ? S_IFDIR | 0755U : S_IFREG | 0644U,
            .nlink = isFolder ? 2U : 1U,
            .uid = geteuid(),
            .gid = getegid(),
            .blksize = 4096};
}

/// As a hard network mount's, a read ends when its thread is killed, as a process that is killed or that ends has all
/// its threads: SIGKILL is then pending for it. Left alone, FUSE would keep the thread for as long as the read lasts.
bool IsBeingKilled(int thread) {
    std::ifstream status(fmt::format("/proc/{}/status", thread));
    constexpr std::uint64_t kKill = std::uint64_t{1} << (SIGKILL - 1);
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigPnd:") || line.starts_with("ShdPnd:")) {
            if ((std::stoull(line.substr(line.find(':') + 1), nullptr, 16) & kKill) != 0) return true;
        }
    }
    // Gone already.
    return !status.is_open();
}

}  // namespace

HangingMount::HangingMount(std::string folder, Holds holds) : folder_(std::move(folder)), holds_(holds) {
    std::filesystem::create_directories(folder_);
    // Private, so that the mount goes with this process and no other sees it.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    // Not waiting on a read: a request that poll saw, such as the interruption of a look whose program has since
    // died, may be gone again by the time it is read.
    device_ = open("/dev/fuse", O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (device_ < 0 || pipe2(stop_, O_CLOEXEC) != 0) return;
    const std::string options =
        fmt::format("fd={},rootmode={:o},user_id={},group_id={}", device_, S_IFDIR, geteuid(), getegid());
    if (mount("hanging", folder_.c_str(), "fuse", MS_NOSUID | MS_NODEV, options.c_str()) != 0) return;
    server_ = std::thread([this] { Serve(); });
}

HangingMount::~HangingMount() {
    if (server_.joinable()) {
        std::ignore = write(stop_[1], "x", 1);
        server_.join();
        umount2(folder_.c_str(), MNT_DETACH);
    }
    for (const int descriptor : {device_, stop_[0], stop_[1]}) {
        if (descriptor >= 0) close(descriptor);
    }
}

void HangingMount::Serve() {
    std::vector<char> request(kRequestBytes);
    for (;;) {
        pollfd waiting[] = {{.fd = device_, .events = POLLIN}, {.fd = stop_[0], .events = POLLIN}};
        if (poll(waiting, 2, kLookPeriodMilliseconds) < 0 && errno != EINTR) return;
        if (waiting[1].revents != 0) return;
        EndKilledReads();
        if (waiting[0].revents == 0) continue;
        const ssize_t length = read(device_, request.data(), request.size());
        if (length < 0 && (errno == EINTR || errno == ENOENT || errno == EAGAIN)) continue;
        if (length < static_cast<ssize_t>(sizeof(fuse_in_header))) return;
        fuse_in_header header{};
        std::memcpy(&header, request.data(), sizeof header);
        Answer(header, request.data() + sizeof header);
    }
}

void HangingMount::Reply(std::uint64_t request, int error, const void* answer, std::size_t bytes) const {
    fuse_out_header header{
        .len = static_cast<std::uint32_t>(sizeof(fuse_out_header) + bytes), .error = -error, .unique = request};
    iovec parts[] = {{&header, sizeof header}, {const_cast<void*>(answer), bytes}};
    std::ignore = writev(device_, parts, bytes > 0 ? 2 : 1);
}

void HangingMount::EndKilledReads() {
    std::erase_if(hanging_, [this](const Read& read) {
        if (!IsBeingKilled(read.thread)) return false;
        Reply(read.request, EINTR, nullptr, 0);
        return true;
    });
}

void HangingMount::Hold(const fuse_in_header& request) {
    // Not answered, as by a server that has gone.
    hanging_.push_back({request.unique, static_cast<int>(request.pid)});
    ++reads_;
}

void HangingMount::Answer(const fuse_in_header& request, const char* body) {
    const auto reply = [&](int error, const void* answer, std::size_t bytes) {
        Reply(request.unique, error, answer, bytes);
    };
    switch (request.opcode) {
        case FUSE_INIT: {
            fuse_init_in asked{};
            std::memcpy(&asked, body, sizeof asked);
            const fuse_init_out answer{.major = FUSE_KERNEL_VERSION,
                                       .minor = std::min<std::uint32_t>(asked.minor, FUSE_KERNEL_MINOR_VERSION),
                                       .max_readahead = asked.max_readahead,
                                       .max_write = kLargestWrite,
                                       .time_gran = 1};
            reply(0, &answer, sizeof answer);
            return;
        }
        case FUSE_LOOKUP: {
            if (holds_ == Holds::Everything) {
                Hold(request);
                return;
            }
            if (request.nodeid != kFolderNode || std::string_view(body) != kFileName) {
                reply(ENOENT, nullptr, 0);
                return;
            }
            const fuse_entry_out answer{.nodeid = kFileNode, .generation = 1, .attr = AttributesOf(kFileNode)};
            reply(0, &answer, sizeof answer);
            return;
        }
        case FUSE_GETATTR: {
            const fuse_attr_out answer{.attr = AttributesOf(request.nodeid)};
            reply(0, &answer, sizeof answer);
            return;
        }
        case FUSE_OPEN: {
            // Read past the page cache, so that every read comes here.
            const fuse_open_out answer{.fh = 1, .open_flags = FOPEN_DIRECT_IO};
            reply(0, &answer, sizeof answer);
            return;
        }
        case FUSE_READ:
            Hold(request);
            return;
        case FUSE_INTERRUPT:
        case FUSE_FORGET:
        case FUSE_BATCH_FORGET:
            // Neither takes an answer.
            return;
        case FUSE_FLUSH:
        case FUSE_RELEASE:
            reply(0, nullptr, 0);
            return;
        default:
            reply(ENOSYS, nullptr, 0);
    }
}

}  // namespace support
