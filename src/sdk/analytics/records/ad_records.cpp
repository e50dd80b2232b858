/*
 * Fills ad records and gives some of them effects beyond sending, such as a milestone count, a
 * user property or a remote switch. The creator methods take level and mode from the kernel's
 * retriever when the record is made, so a record posted later keeps the level it was created at.
 */
#include "sdk/analytics/records/ad_records.h"

#include "engine/time/time.h"
#include "platform/services.h"
#include "sdk/analytics/vorel_log_recursive.h"
#include "sdk/kernel/kernel.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

template <class Log>
Log AtCurrentLevel(std::string&& placement) {
    Log log;
    log.placement = std::move(placement);
    log.level = Kernel::ParameterValueRetriever().LevelDisplay();
    log.mode = Kernel::ParameterValueRetriever().Mode();
    return log;
}

}  // namespace

// A replayed record is sent again but not counted toward the milestones again.
void VorelLogShowInterstitial::Post(bool logAf, int debugLog) {
    BaseVorelAnalyticLog::Post(logAf, debugLog);
    if (!IsReplay()) VorelLogRecursive::Log(*this);
}

// The count is kept in the preferences, so it runs on across sessions.
void VorelLogVideoRewarded::OnSending() {
    const int count = PlayerPrefInt("VOREL_RWD_COUNT").Increment();
    platform::Analytics().SetUserProperty(EnumName(UserPropertyName::rwd_count), std::to_string(count));
}

// The two click times are optional. The 0 from value_or only fills the place, while the flag
// beside it tells a missing time from a measured 0.
Vorel::LogParameters VorelLogAdDuration::GetParameters() const {
    return Appended({}, {{"ad_source", adSource},
                         {"ad_value", adValue},
                         {"format", format},
                         {"ad_duration", adDuration},
                         {"ad_click_count", adClickCount},
                         {"ad_click", adClick.value_or(0), adClick.has_value()},
                         {"ad_bounce_back", adBounceback.value_or(0), adBounceback.has_value()},
                         {"medationPlatform", medationPlatform}});
}

void VorelLogAdsState::Post(bool logAf, int debugLog) {
    if (!RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::log_ads_state)) return;
    BaseVorelAnalyticLog::Post(logAf, debugLog);
}

// The clock is read on each call, not when the record is made, so two calls can give different
// times. At 12.5 seconds the value is 12500, sent as text.
Vorel::LogParameters TimedStatusLog::GetParameters() const {
    const auto milliseconds = static_cast<float>(Time::RealTime() * 1000);
    return {{"status", status}, {"time_since_start", FloatText(milliseconds)}};
}

VorelLogShowInterstitial VorelLogCreator::CreateDefaultLogInterstitial(AnalyticsName placement) {
    return AtCurrentLevel<VorelLogShowInterstitial>(std::move(placement.text));
}

VorelLogVideoRewarded VorelLogCreator::CreateDefaultLogRewarded(std::string placement, std::string itemType,
                                                                std::string itemId, const LogParameters& extra) {
    auto log = AtCurrentLevel<VorelLogVideoRewarded>(std::move(placement));
    log.item_type = std::move(itemType);
    log.item_id = std::move(itemId);
    log.SetExtraParameter(Convert(extra));
    return log;
}

// Rebuilds each parameter from its raw value and type rather than copying `Param`, since the two
// kinds encode differently: a true boolean goes in as "True" and comes out as "true". The `order`
// is not carried over and becomes 0.
Vorel::LogParameters VorelLogCreator::Convert(const LogParameters& input) {
    Vorel::LogParameters converted;
    for (const LogParameter& item : input) {
        converted.emplace_back(item.stringKey(), item.boolValue(), item.intValue(), item.floatValue(),
                               item.stringValue(), item.type);
    }
    return converted;
}

}  // namespace sdk
