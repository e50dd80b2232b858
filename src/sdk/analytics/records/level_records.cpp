/*
 * Builds the events for starting and ending a level, and keeps the state that links one attempt to
 * the next. `OnSending` updates that state and `GetParameters` only reads it, so the hook has to
 * run first for an event to report current numbers. Start counts are saved per level and read by
 * both events, while the booster count passes from one end record to the next.
 */
#include "sdk/analytics/records/level_records.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "platform/services.h"
#include "sdk/analytics/vorel_analytic_tracker.h"
#include "sdk/analytics/vorel_log_recursive.h"
#include "sdk/prefs/player_prefs.h"

namespace sdk {
namespace {

Static<IntegerSerializableDictionary2> startCounts{
    [] { return IntegerSerializableDictionary2::Load("dict_log_level"); }};

}  // namespace

Vorel::LogParameters VorelLogLevelStartEndBase::BaseLogs() const {
    return Appended(VorelLogBasicMode::BaseLogs(), {WhenSet("continue_with", continue_with),
                                                    {"continue_times", continue_times, continue_times > 0},
                                                    WhenSet("map_id", map_id)});
}

// Also raises the record's own phase to at least 1. Level 12 gives "12" in phase 0 or 1, and
// "12.3" in phase 3.
std::string VorelLogLevelStartEndBase::SetUserPropertyLevel() {
    phase = std::max(phase, 1);
    return phase == 1 ? std::to_string(level) : fmt::format("{}.{}", level, phase);
}

IntegerSerializableDictionary2& VorelLogLevelStartEndBase::logDict() {
    return *startCounts;
}

void VorelLogLevelStart::Post(bool logAf, int debugLog) {
    BaseVorelAnalyticLog::Post(logAf, debugLog);
    VorelLogRecursive::Log(*this);
}

void VorelLogLevelStart::OnSending() {
    if (setUserProperty) {
        platform::Analytics().SetUserProperty(EnumName(UserPropertyName::level), SetUserPropertyLevel());
        platform::Analytics().SetUserProperty(EnumName(UserPropertyName::mode), mode);
        // The stored level is the plain number, without the phase that the user property carries.
        SetUserPropertyLevel(level);
        SetUserPropertyMode(mode);
    }
    if (start_level_type == StartLevelType::New) {
        // Only a new start counts. A level never started reads as 0 and becomes 1; other start
        // types report the count unchanged. The addition stops at the largest int instead of
        // overflowing.
        logDict().Set(level, SaturatingAdd(logDict().Get(level), 1));
        logDict().Save();
    }
    PlayerPrefInt carried(fmt::format("log_iaa_iap_level_{}", level));
    // The lifetime values go out once per listed level, and only in classic mode. The decision is
    // kept in a field because the stored flag is set right after it, and `GetParameters` could no
    // longer tell from the flag.
    carriesLifetimeValues_ = mode == kClassicMode && std::ranges::count(LevelLog, level) > 0 && !carried.BoolValue();
    if (carriesLifetimeValues_) carried.SetBoolValue(true);
}

Vorel::LogParameters VorelLogLevelStart::GetParameters() const {
    return With({{"is_first_play", is_first_play},
                 {"start_count", logDict().Get(level)},
                 {"vr_ltv_iaa", VorelAnalyticTracker::vr_ltv_iaa(), carriesLifetimeValues_},
                 {"vr_ltv_iap", Prefs::GetFloat("vr_ltv_iap"), carriesLifetimeValues_}});
}

VorelLogLevelEnd::VorelLogLevelEnd(int level, int phase, int play_time, bool success, bool is_first_play,
                                   std::string mode)
    : play_time(play_time), is_first_play(is_first_play), success(success) {
    // These three belong to base classes, so they cannot stand in the initializer list; `this->`
    // tells them from the parameters of the same name.
    this->level = level;
    this->phase = phase;
    this->mode = std::move(mode);
}

void VorelLogLevelEnd::OnSending() {
    // Read before the shared count is overwritten below. After a failure with 3 boosters, an end
    // record that has continue_with set reports 3; without it, 0. A success resets the shared
    // count to 0, and a failure stores this attempt's own count, not a running total.
    boostersBeforeContinue_ = continue_with.empty() ? 0 : *prevUseBoosterCount;
    if (boostersBeforeContinue_ > 0) Log::Info("prev_use_booster_count {}", boostersBeforeContinue_);
    *prevUseBoosterCount = success ? 0 : use_booster_count;
}

Vorel::LogParameters VorelLogLevelEnd::GetParameters() const {
    // The conditions in this list keep placeholder values apart from real ones: a score equal to
    // kUnset was never set, and a lose cause belongs to a failed attempt.
    return With({{"start_count", logDict().Get(level)},
                 {"use_booster_count", use_booster_count},
                 {"play_time", play_time},
                 {"move_count", move_count},
                 {"score", score, score != kUnset},
                 {"highest_score", highest_score, highest_score != kUnset},
                 {"success", success},
                 {"is_first_play", is_first_play},
                 {"lose_cause", lose_cause, !success},
                 {"prev_use_booster_count", boostersBeforeContinue_, boostersBeforeContinue_ > 0}});
}

}  // namespace sdk
