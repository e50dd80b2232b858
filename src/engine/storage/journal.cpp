/*
 * Lines pass from the callers to the file through one queue guarded by a mutex. Append adds to it,
 * and the writing thread takes the whole queue as a batch and writes it with the lock released, so
 * that callers wait only for the hand-over. One condition serves both directions: it wakes the
 * writer when lines arrive, and Flush when a batch is done.
 */
#include "engine/storage/journal.h"

#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/rotating_file.h"

namespace engine {
namespace {

constexpr std::size_t kOlderFilesKept = 2;

}  // namespace

class Journal::Writer {
public:
    Writer(std::string file, std::size_t maxBytes, std::shared_ptr<DataFolder> folder)
        : file_(std::move(file)), maxBytes_(maxBytes), folder_(std::move(folder)) {}

    void Append(std::string line) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(line));
        changed_.notify_all();
    }

    void Flush() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // With a stop token the wait returns what the condition says, even after a stop is asked
        // for. Lines still waiting at destruction are therefore written, and the loop ends only
        // once the queue is empty.
        while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
            const std::vector<std::string> lines = std::exchange(waiting_, {});
            // Set under the same lock that empties the queue, or Flush could find it empty while
            // the batch is not yet written.
            writing_ = true;
            lock.unlock();
            Write(lines);
            lock.lock();
            writing_ = false;
            changed_.notify_all();
        }
    }

    void Write(const std::vector<std::string>& lines) {
        try {
            if (!sink_) {
                sink_.emplace(file_, maxBytes_, kOlderFilesKept, folder_).set_pattern("%v");
                // An empty record adds just a line ending, so that the first new line does not run
                // on from a broken one.
                if (sink_->EndedInMidLine()) sink_->log({{}, spdlog::level::info, ""});
            }
            for (const std::string& line : lines) sink_->log({{}, spdlog::level::info, line});
            sink_->flush();
        } catch (const spdlog::spdlog_ex& failure) {
            Fail(failure.what());
        } catch (const std::bad_alloc&) {
            // Under a memory limit. The lines are lost, as on a full disk, and this thread goes on.
            Fail("there is not enough memory");
        }
    }

    // Dropping the sink makes the next batch open the file anew, while the flag stays set, so
    // later failures are silent.
    void Fail(const char* reason) {
        sink_.reset();
        if (!std::exchange(failed_, true)) Log::Error("Cannot write {}: {}", file_, reason);
    }

    const std::string file_;
    const std::size_t maxBytes_;
    const std::shared_ptr<DataFolder> folder_;
    // The writing thread's alone.
    std::optional<RotatingFile> sink_;
    bool failed_ = false;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<std::string> waiting_;
    bool writing_ = false;
    // Last, so that it is joined while the rest is still there.
    std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

Journal::Journal(std::string file, std::size_t maxBytes, std::shared_ptr<DataFolder> folder)
    : writer_(std::make_unique<Writer>(std::move(file), maxBytes, std::move(folder))) {}

Journal::~Journal() = default;

void Journal::Append(std::string line) {
    writer_->Append(std::move(line));
}

void Journal::Flush() {
    writer_->Flush();
}

}  // namespace engine
