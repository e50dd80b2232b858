#include "app/settings_check.h"

#include <algorithm>
#include <map>
#include <string_view>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/json.h"
#include "platform/local_service.h"

namespace app {
namespace {

using engine::Json;

enum class Kind { Text, Number, Switch, Object, Anything };

/// A setting whose content is free: its members are not the game's keys.
struct FreeSetting {
    std::string_view key;
    bool takesNull;
    /// Else it takes an object alone.
    bool takesAnything;
};
constexpr FreeSetting kFreeSettings[] = {
    {"remoteConfig.overrides", false, false},  // remote values by name
    {"device.manifest", true, false},  // meta-data by key, which may hold dots; null stands for an app without one
    {"attribution.conversionData", true, true},  // delivered as it stands; with null, nothing is delivered
};

Kind KindOf(const Json& value) {
    if (value.is_string()) return Kind::Text;
    if (value.is_number()) return Kind::Number;
    if (value.is_boolean()) return Kind::Switch;
    return value.is_object() ? Kind::Object : Kind::Anything;
}

std::string_view NameOf(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "a text";
        case Kind::Number:
            return "a number";
        case Kind::Switch:
            return "true or false";
        case Kind::Object:
            return "an object";
        case Kind::Anything:
            break;
    }
    return "anything";
}

std::string_view NameOf(const Json& value) {
    if (value.is_null()) return "null";
    if (value.is_array()) return "a list";
    return NameOf(KindOf(value));
}

/// Settings that the built-in file leaves out, because their default is worked out when they are read.
std::map<std::string, Kind, std::less<>> OptionalSettings() {
    std::map<std::string, Kind, std::less<>> settings;
    for (auto& [key, kind] : platform::ComputedSettings()) {
        settings.emplace(std::move(key), kind == platform::ComputedSetting::Kind::Text ? Kind::Text : Kind::Switch);
    }
    return settings;
}

class Checker {
public:
    Checker() : optional_(OptionalSettings()) {}

    /// False once a value is refused.
    bool Walk(const Json& defaults, const Json& patch, const std::string& path) {
        for (const auto& member : patch.items()) {
            const std::string key = path.empty() ? member.key() : fmt::format("{}.{}", path, member.key());
            const Json& value = member.value();
            const auto found = defaults.find(member.key());
            const Json* fallback = found == defaults.end() ? nullptr : &*found;
            const auto optional = optional_.find(key);
            const auto* free = std::ranges::find(kFreeSettings, key, &FreeSetting::key);

            Kind expected = Kind::Anything;
            if (free != std::end(kFreeSettings)) {
                if (value.is_null() ? free->takesNull : free->takesAnything || value.is_object()) continue;
                expected = Kind::Object;
            } else if (fallback) {
                expected = KindOf(*fallback);
            } else if (optional != optional_.end()) {
                expected = optional->second;
            } else {
                result.unknownKeys.push_back(key);
                continue;
            }
            // A merge patch deletes a key with null, and the game would then read its fallback.
            if (value.is_null() || KindOf(value) != expected) {
                result.refusal = fmt::format("{} takes {}, not {}", key, NameOf(expected), NameOf(value));
                return false;
            }
            if (expected == Kind::Object && !Walk(fallback ? *fallback : Json::object(), value, key)) return false;
        }
        return true;
    }

    SettingsCheck result;

private:
    const std::map<std::string, Kind, std::less<>> optional_;
};

}  // namespace

SettingsCheck CheckSettings(std::string_view builtInText, std::string_view patch) {
    const Json builtIn = engine::ParseJson(builtInText);
    Checker checker;
    checker.Walk(builtIn, engine::ParseJson(patch), "");
    return std::move(checker.result);
}

}  // namespace app
