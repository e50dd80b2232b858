#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder;

/// The key-value store, prefs.db. Reads come from memory; a frame's writes reach the file as one transaction, so they
/// are whole or absent after a crash. A key that is missing or holds another type reads as the fallback, and a stored
/// integer beyond the range of int is clamped. A value of another type is logged, once until the key is written.
class Prefs {
public:
    [[nodiscard]] static bool HasKey(std::string_view key);
    /// Whether the key holds an integer; asking logs nothing.
    [[nodiscard]] static bool HoldsInt(std::string_view key);
    [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float fallback = 0);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = {});
    [[nodiscard]] static std::vector<std::string> Keys();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Has this frame's transaction synced to the disk as well.
    static void Flush();

private:
    friend class Application;
    /// `folder`, when given, is the data folder that holds `file`, which is asked before the file is made again.
    static void Open(const std::string& file, std::shared_ptr<DataFolder> folder = {});
    static void Commit();
    /// The quit's commit, synced, which waits a few seconds for a lock that another process holds. Returns how many
    /// changed values it could not save, which it logs.
    [[nodiscard]] static std::size_t CommitLast();
};

}  // namespace engine
