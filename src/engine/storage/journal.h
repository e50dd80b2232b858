#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class DataFolder;

/// Appends lines to a file from a thread of its own, so that a slow disk never stalls a frame. The file is made with
/// the first line and rotates at a bounded size. The first failure is logged; lines that cannot be written are lost.
class Journal {
public:
    static constexpr std::size_t kDefaultMaxBytes = 4 * 1024 * 1024;

    /// `folder`, when given, is the data folder that holds `file`, in which alone the file is made.
    explicit Journal(std::string file, std::size_t maxBytes = kDefaultMaxBytes,
                     std::shared_ptr<DataFolder> folder = {});
    /// Writes what is still waiting.
    ~Journal();

    void Append(std::string line);
    /// Blocks until every line so far is in the file.
    void Flush();

private:
    class Writer;

    std::unique_ptr<Writer> writer_;
};

}  // namespace engine
