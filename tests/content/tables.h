/// Reads the shipped content without the game's loaders, so that the tests see the files as they are.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace content {

using nlohmann::json;

inline constexpr int kLevelCount = 3907;

/// Throws, which fails the test, when the resource is missing or malformed.
inline json Load(const std::string& resource) {
    static const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    std::ifstream file(assets / (resource + ".json"));
    if (!file) throw std::runtime_error("no resource " + resource);
    return json::parse(file);
}

inline json Table(const std::string& name, const char* list) {
    return Load("Levels/" + name).at(list);
}

inline int Int(const json& record, const char* field) {
    return record.value(field, 0);
}

inline std::vector<int> Ints(const json& record, const char* field) {
    return record.value(field, std::vector<int>{});
}

}  // namespace content
