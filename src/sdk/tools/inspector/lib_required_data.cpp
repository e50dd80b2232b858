#include "sdk/tools/inspector/lib_required_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/storage/json.h"
#include "engine/storage/json_record.h"

namespace sdk {
namespace {

/// Each is a row of the overlay, and they are all made in one frame.
constexpr std::size_t kMostLibraries = 1000;
constexpr std::size_t kLongestName = 200;

/// Names go to the log and the screen, where a line break would pass for another entry and an endless one show nothing.
/// A long one is cut before a whole character, so that no half of one is left.
std::string OneShortLine(const std::string& name) {
    std::string line(CutAtCharacter(name, kLongestName));
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    return line;
}

std::size_t CountWithDependencies(const std::vector<LibRequiredData>& libraries) {
    std::size_t count = libraries.size();
    for (const LibRequiredData& library : libraries) count += CountWithDependencies(library.deps);
    return count;
}

/// Brings the list into the one form that the records read: keys in lower case, and every field item an object.
Json Normalized(const Json& value, std::string_view key = {}) {
    if (value.is_object()) {
        Json object = Json::object();
        for (const auto& member : value.items()) {
            const std::string name = ToLower(member.key());
            object[name] = Normalized(member.value(), name);
        }
        return object;
    }
    if (value.is_string()) return OneShortLine(value.get_ref<const std::string&>());
    if (!value.is_array()) return value;
    Json list = Json::array();
    for (const Json& item : value) {
        const bool isBareName = key == "fields" && item.is_string();
        list.push_back(isBareName ? Json{{"name", Normalized(item)}, {"isBareName", true}} : Normalized(item));
    }
    return list;
}

}  // namespace

void ClassFieldRequireData::Describe(JsonFields& field) {
    field("name", name)("type", type)("isBareName", isBareName);
}

void ClassMethodRequireData::Describe(JsonFields& field) {
    field("name", name)("requirecontext", requireContext)("isbool", isBool);
}

void ClassRequireData::Describe(JsonFields& field) {
    field("name", name)("fields", fields)("methods", methods);
}

void LibRequiredData::Describe(JsonFields& field) {
    field("name", name)("classesname", classesName)("classesnamexor", classesNameXOR)("classes", classes)("deps", deps);
}

std::optional<std::vector<LibRequiredData>> LibRequiredData::fromJSONArray(std::string_view json, std::string* reason) {
    const Json list = ParseJson(json, reason);
    if (list.is_discarded()) return std::nullopt;
    auto libraries = FromJson<std::vector<LibRequiredData>>(DumpJson(Normalized(list)), reason);
    if (libraries && CountWithDependencies(*libraries) > kMostLibraries) {
        if (reason) *reason = "it has too many libraries";
        return std::nullopt;
    }
    return libraries;
}

}  // namespace sdk
