#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

struct fuse_in_header;

namespace support {

/// A folder on a mount whose one file opens as a plain file and whose reads end only when the thread reading is killed,
/// whatever the flags and whatever signal it handles, as on a network mount whose server has gone. Asked to, it holds
/// every look for a name in it so too, as when the server goes before anything on the mount has been seen. A thread of
/// this process serves it. It is mounted in a mount namespace that the process makes for itself, so only a child
/// process of the test, run by the superuser, should make one; the programs that it starts see it too.
class HangingMount {
public:
    enum class Holds {
        Reads,
        /// Every look for a name, and so every step along a way into it.
        Everything,
    };
    /// Mounts it on `folder`, which it makes.
    explicit HangingMount(std::string folder, Holds holds = Holds::Reads);
    HangingMount(const HangingMount&) = delete;
    HangingMount& operator=(const HangingMount&) = delete;
    ~HangingMount();

    [[nodiscard]] bool IsMounted() const { return server_.joinable(); }
    /// The file whose reads hang.
    [[nodiscard]] std::string File() const { return folder_ + "/hanging.json"; }
    /// How many reads of it, or looks for a name held, have begun.
    [[nodiscard]] int Reads() const { return reads_; }

private:
    void Serve();
    void Answer(const fuse_in_header& request, const char* body);
    void Hold(const fuse_in_header& request);
    void Reply(std::uint64_t request, int error, const void* answer, std::size_t bytes) const;
    /// Fails each read whose thread is being killed, which lets it die.
    void EndKilledReads();

    std::string folder_;
    Holds holds_;
    int device_ = -1;
    /// Written to end the server.
    int stop_[2] = {-1, -1};
    std::atomic<int> reads_ = 0;
    struct Read {
        std::uint64_t request;
        /// Of the thread that reads.
        int thread;
    };
    std::vector<Read> hanging_;
    std::thread server_;
};

}  // namespace support
