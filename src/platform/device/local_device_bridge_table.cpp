// What the local bridge tells of the app's libraries and package. Every answer is a plain value worked out beforehand,
// so a name that comes from outside can only choose among them.

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/host/settings.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"
#include "platform/analytics/analytics_client.h"
#include "platform/device/local_device_bridge.h"
#include "platform/local_service.h"
#include "platform/services.h"

namespace platform {
namespace {

using Argument = SystemClass::Argument;

constexpr int kFirstLevelWithSigningInfo = 33;

// Serves for fields and methods alike; a method's value is the answer it will give, fixed when the
// table is built. The name is a view and owns nothing, so it needs text that outlives the row,
// such as a literal.
struct Member {
    std::string_view name;
    SystemValue value;
    /// Of a method.
    Argument argument = Argument::None;
};

// A row whose library is not linked stays in the table, but LoadClass treats it as absent.
struct Row {
    std::string_view name;
    bool isLinked = false;
    std::vector<Member> fields;
    std::vector<Member> methods;
};

// Owns its row, so it is a snapshot: a setting or service that changes later shows up in the next
// class loaded, not in this one.
class TableClass final : public SystemClass {
public:
    explicit TableClass(Row row) : row_(std::move(row)) {}

    [[nodiscard]] SystemValue GetStatic(std::string_view field) const override {
        const auto found = std::ranges::find(row_.fields, field, &Member::name);
        return found == row_.fields.end() ? SystemValue() : found->value;
    }

    [[nodiscard]] SystemAnswer<SystemValue> CallStatic(std::string_view method, Argument argument) const override {
        const auto found = std::ranges::find(row_.methods, method, &Member::name);
        // Name and argument must both fit: "getDefault" called with None fails though the name
        // exists. The search stops at the first match, so a name can have one entry per row.
        if (found != row_.methods.end() && found->argument == argument) return {found->value};
        return {.error = fmt::format("{} has no such method {}", row_.name, method)};
    }

private:
    Row row_;
};

int CountAdUnits() {
    const Json units = ParseJson(Settings::GetJson("ads.units"));
    // Counts the units whose id is a text with something in it: {"a": "x1", "b": "", "c": 7} gives
    // 1. Anything but an object gives 0.
    const auto isSet = [](const Json& id) { return id.is_string() && !PlainText(id).empty(); };
    return units.is_object() ? static_cast<int>(std::count_if(units.begin(), units.end(), isSet)) : 0;
}

// Built afresh for each lookup, from the services and settings of that moment. A null service
// marks its row as not linked.
std::vector<Row> ClassTable() {
    const Services& services = Services::Current();
    const bool hasAnalytics =
        EnumSetting("analytics.dependencyStatus", DependencyStatus::Available) == DependencyStatus::Available;
    // Without preferences the class still loads and "getDefault" still succeeds, but its answer
    // carries no value. That differs from a failed call, which carries an error.
    const SystemValue preferences = Bridge().DefaultSharedPreferences() ? SystemObject() : SystemValue();
    return {
        {.name = "org.twinpath.Analytics",
         .isLinked = services.analytics != nullptr,
         .fields = {{"INSTANCE", SystemObject()}},
         .methods = {{"isAvailable", hasAnalytics, Argument::Activity}}},
        {.name = "org.twinpath.Crashes", .isLinked = services.crashes != nullptr},
        {.name = "org.twinpath.Installations", .isLinked = services.installations != nullptr},
        {.name = "org.twinpath.RemoteConfig", .isLinked = services.remoteConfig != nullptr},
        {.name = "org.twinpath.Attribution",
         .isLinked = services.attribution != nullptr,
         .fields = {{"APP_ID", Settings::GetString("attribution.appId")}}},
        {.name = "org.twinpath.Ads",
         .isLinked = services.ads != nullptr,
         .fields = {{"AD_UNITS", CountAdUnits()}, {"HAS_FILL", Settings::GetBool("ads.fill", true)}}},
        {.name = "org.twinpath.Consent", .isLinked = services.consent != nullptr},
        {.name = "org.twinpath.Preferences",
         .isLinked = true,
         .methods = {{"getDefault", preferences, Argument::Activity}}},
        {.name = "org.twinpath.Social",
         .isLinked = services.social != nullptr,
         .methods = {{"isAvailable", Settings::GetBool("social.available", true)}}},
    };
}

SystemValue ValueOf(const Json& entry) {
    if (entry.is_boolean()) return entry.get<bool>();
    // Has to precede the general number test, which integers pass as well: 3 becomes the int 3,
    // and 0.5 the float 0.5. Whatever is neither boolean nor number ends up as text.
    if (entry.is_number_integer()) return RoundToInt(entry.get<double>());
    if (entry.is_number()) return entry.get<float>();
    return PlainText(entry);
}

}  // namespace

std::unique_ptr<SystemClass> LocalDeviceBridge::LoadClass(std::string_view name) const {
    // The loop keeps the temporary table alive, and the reference is not const so that the
    // matching row can be moved out. Returning at once means that a moved-from row is not looked
    // at again.
    for (Row& row : ClassTable()) {
        if (row.name == name && row.isLinked) return std::make_unique<TableClass>(std::move(row));
    }
    return nullptr;
}

SystemAnswer<SystemValue> LocalDeviceBridge::MetaData(std::string_view key) const {
    // Looked up here and not as a setting's path, since a key may hold dots.
    const Json manifest = ParseJson(Settings::GetJson("device.manifest"));
    // A missing manifest is a failure, whereas a key missing from an existing manifest is a
    // success without a value.
    if (!manifest.is_object()) return {.error = "the app has no manifest"};
    const auto entry = manifest.find(std::string(key));
    return {entry == manifest.end() ? SystemValue() : ValueOf(*entry)};
}

SystemAnswer<std::string> LocalDeviceBridge::AnalyticsProjectId() const {
    // An analytics library that is absent gives an error; one that is present without a project
    // gives an empty text and no error, so callers should ask Failed() before reading the value.
    if (!Services::Current().analytics) return {.error = "the analytics library is not linked"};
    return {Settings::GetString("analytics.projectId")};
}

int LocalDeviceBridge::ApiLevel() const {
    return RoundToInt(Settings::GetNumber("device.apiLevel"));
}

SystemAnswer<std::vector<std::string>> LocalDeviceBridge::Signatures(SignatureSource source) const {
    // The level limits the newer source alone: at 32 SigningInfo fails, at 33 it is answered, and
    // Signatures is answered at either.
    if (source == SignatureSource::SigningInfo && ApiLevel() < kFirstLevelWithSigningInfo) {
        return {.error = "the system is too old to give signing information"};
    }
    SystemAnswer<std::vector<std::string>> answer;
    if (const std::string file = Settings::GetString("device.certificate"); !file.empty()) {
        // ReadFile is given the answer's own error text to fill, so a file that cannot be read
        // yields an empty list with the reason. With no certificate set, the list is empty and
        // there is no error.
        if (auto certificate = ReadFile(file, &answer.error)) answer.value.push_back(std::move(*certificate));
    }
    return answer;
}

}  // namespace platform
