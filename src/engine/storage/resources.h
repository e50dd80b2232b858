#pragma once

/// Files: the read-only resources under assets/, and plain reading and writing.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class Resources {
public:
    /// The file of a resource: ("Audio/Eff_Coin", ".ogg"). Empty when the path would leave the assets folder.
    [[nodiscard]] static std::string FileOf(std::string_view path, std::string_view extension);
    [[nodiscard]] static bool Exists(std::string_view path, std::string_view extension);
    /// "Levels/cfgLevels" is assets/Levels/cfgLevels.json. None, with one logged error, when it cannot be read.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path,
                                                             std::string_view extension = ".json");

    /// The assets folder of this program: beside it in a build folder, or where it is installed.
    [[nodiscard]] static std::string FindFolder();
};

/// None when the file cannot be opened (see OpenPlainFile), its read would wait for more to come, as a trace pipe's
/// does, or it holds more than `mostBytes`; `reason` then says why, and errno is EFBIG for the last. No more than
/// `mostBytes` and one read beyond them is ever held, however large the file.
[[nodiscard]] std::optional<std::string> ReadFile(const std::string& file, std::string* reason = nullptr,
                                                  std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
/// The same, with `file` relative to the folder open as `folder` (see OpenPlainFile).
[[nodiscard]] std::optional<std::string> ReadFile(int folder, const std::string& file, std::string* reason = nullptr,
                                                  std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
/// Replaces the file whole or not at all, making its folder when needed. The file is written under a draft's name that
/// is made new, so that a link or file put there beforehand is never written through, and then renamed into place.
bool WriteFile(const std::string& file, std::string_view content, std::string* reason = nullptr);
/// The same, with `file` relative to the folder open as `folder`, in which a missing folder of it is made.
bool WriteFile(int folder, const std::string& file, std::string_view content, std::string* reason = nullptr);

/// Opens a data file as open(2) does with `flags`, but without ever blocking: a FIFO, socket, device or folder under
/// the name is refused at once rather than waited on. A file that it makes is the owner's alone (0600) whatever the
/// umask; one already there keeps its mode. The descriptor, or -1 with `reason`; errno then tells why, and is ENOENT
/// for a name with nothing under it.
[[nodiscard]] int OpenPlainFile(const std::string& file, int flags, std::string& reason);
/// The same, with `file` relative to the folder open as `folder`, as openat(2) takes it: the folder is reached by
/// what it is, never by a name that could lead elsewhere by then. AT_FDCWD is the current folder.
[[nodiscard]] int OpenPlainFile(int folder, const std::string& file, int flags, std::string& reason);
/// "a FIFO", "a socket", "a device" or "a folder" when that is what the name holds; empty for a plain file or none.
[[nodiscard]] std::string KindOfSpecialFile(const std::string& file);
[[nodiscard]] std::string KindOfSpecialFile(int folder, const std::string& file);

}  // namespace engine
