/*
 * Reads and writes text under one root folder, and notes a file's failure in a flag rather than
 * stopping, so one run can report several of them.
 */
#include "art/files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace art {
namespace {

std::string ToJson(const Layer& layer) {
    // Doubled braces print as single ones. Names go in unescaped, so they must hold no quotes or
    // backslashes.
    return fmt::format(R"(  {{"picture": "{}", "at": [{:.0f}, {:.0f}], "size": [{:.0f}, {:.0f}]{}{}}})", layer.picture,
                       layer.at.x, layer.at.y, layer.size.x, layer.size.y, layer.flip ? R"(, "flip": true)" : "",
                       layer.color.empty() ? "" : fmt::format(R"(, "color": "{}")", layer.color));
}

}  // namespace

std::string Files::Read(const std::string& file) {
    std::ifstream stream(std::filesystem::path(root_) / file);
    if (!stream) Fail("Cannot read " + file);
    // After a failure this yields an empty text.
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Files::Write(const std::string& file, const std::string& text) {
    const auto path = std::filesystem::path(root_) / file;
    // Not looked at, because without the folder the write below fails and reports it.
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(path.parent_path(), shownByTheWrite);
    std::ofstream stream(path);
    // The flush brings out a late error, such as a full disk, while it can still be noticed.
    if (!(stream << text << std::flush)) Fail("Cannot write " + file);
}

void Files::Compose(const std::string& picture, const Composition& composition) {
    std::vector<std::string> layers;
    for (const Layer& layer : composition.layers) layers.push_back(ToJson(layer));
    Write(picture + ".json",
          fmt::format("{{\"size\": [{:.0f}, {:.0f}], \"gray\": {}, \"layers\": [\n{}\n]}}\n", composition.size.x,
                      composition.size.y, composition.gray, fmt::join(layers, ",\n")));
}

void Files::Fail(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    failed_ = true;
}

}  // namespace art
