/*
 * Holds one JSON tree that patches are merged into and that the getters walk anew on each call, so
 * a patch shows at the next read.
 */
#include "engine/host/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "engine/storage/json.h"

namespace engine {
namespace {

Static<Json> settings;

// The pointer leads into the shared tree, which a later `Patch` may change, so the getters copy
// the value out before they return.
const Json* Find(std::string_view path) {
    const Json* value = &*settings;
    for (const std::string& name : Split(path, '.')) {
        // On a value that is not an object this finds nothing: with {"a": 5}, "a.b" is missing,
        // not an error.
        const auto member = value->find(name);
        if (member == value->end()) return nullptr;
        value = &*member;
    }
    return value;
}

}  // namespace

bool Settings::GetBool(std::string_view path, bool fallback) {
    const Json* value = Find(path);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

double Settings::GetNumber(std::string_view path, double fallback) {
    const Json* value = Find(path);
    return value && value->is_number() ? value->get<double>() : fallback;
}

std::string Settings::GetString(std::string_view path, std::string_view fallback) {
    const Json* value = Find(path);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

std::string Settings::GetJson(std::string_view path) {
    const Json* value = Find(path);
    return value ? DumpJson(*value) : std::string();
}

bool Settings::Patch(std::string_view patch, std::string* reason) {
    if (!IsValidPatch(patch, reason)) return false;
    // A null in the patch removes its member, which then reads as the fallback; arrays are
    // replaced whole.
    settings->merge_patch(ParseJson(patch));
    return true;
}

bool Settings::IsValidPatch(std::string_view patch, std::string* reason) {
    const Json parsed = ParseJson(patch, reason);
    // Only for text that parses, such as [1]; a discarded parse keeps what `ParseJson` left in
    // `reason`.
    if (reason && !parsed.is_object() && !parsed.is_discarded()) *reason = "not a JSON object";
    return parsed.is_object();
}

}  // namespace engine
