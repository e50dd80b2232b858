/*
 * Keeps the analytics level and mode in the preferences through static methods, so all instances
 * share one state and the setters affect later reads at once.
 */
#include "sdk/analytics/parameter_value_retriever.h"

#include "engine/storage/prefs.h"
#include "sdk/analytics/vocabulary.h"

namespace sdk {
namespace {

constexpr std::string_view kLevelKey = "user_property_level";
constexpr std::string_view kModeKey = "user_property_mode";

}  // namespace

int DummyLogParameterValueRetriever::UserPropertyLevel() {
    return Prefs::GetInt(kLevelKey);
}

void DummyLogParameterValueRetriever::SetUserPropertyLevel(int level) {
    Prefs::SetInt(kLevelKey, level);
}

// Falls back to the classic mode when no mode has been stored yet.
std::string DummyLogParameterValueRetriever::UserPropertyMode() {
    return Prefs::GetString(kModeKey, kClassicMode);
}

void DummyLogParameterValueRetriever::SetUserPropertyMode(const std::string& mode) {
    Prefs::SetString(kModeKey, mode);
}

}  // namespace sdk
