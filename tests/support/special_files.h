#pragma once

/// Makes what may stand under a data file's name in place of a plain file, as a hostile user or a slip would.

#include <string>
#include <vector>

namespace support {

struct SpecialFile {
    /// As the game names it: "a FIFO".
    std::string kind;
    /// Holds the other end of a FIFO, with which opening it for writing would succeed; or -1.
    int reader = -1;
};

/// One of each kind, each replacing whatever `file` was, and one more FIFO with a reader. Each is made when its turn
/// comes, so that none stands in the way of the next.
class SpecialFiles {
public:
    explicit SpecialFiles(std::string file) : file_(std::move(file)) {}
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;
    ~SpecialFiles();

    [[nodiscard]] static int Count();
    /// Replaces the file with the special file of that number.
    const SpecialFile& Make(int number);

private:
    void Remove();

    std::string file_;
    SpecialFile made_;
};

}  // namespace support
