/*
 * Fills level tables from remote JSON text and logs sample tables in the same format.
 */
#include "sdk/remote/level_tables.h"

#include "engine/core/log.h"
#include "platform/analytics/analytics_client.h"
#include "platform/services.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {

template <class T>
std::string ByLevelCollectionRemote<T>::GetString() const {
    return RemoteConfigHelper::GetValueString(key, false);
}

template <class T>
void ByLevelCollectionRemote<T>::Load() {
    // Old rows go first, so after an empty or unreadable text ValueAt returns its caller's
    // default.
    this->data.clear();
    const std::string text = GetString();
    if (text.empty()) return;
    std::string reason;
    if (auto table = FromJson<ByLevelCollection<T>>(text, &reason)) {
        this->data = std::move(table->data);
        return;
    }
    platform::Crashes().LogException(reason);
    Log::Error("{}", reason);
    Log::Error("{}:{}", GetKey(), text);
}

// The member templates are defined in this file, so a table of another type needs its own line
// here to link.
template struct ByLevelCollectionRemote<int>;
template struct ByLevelCollectionRemote<std::string>;

void JsonSampleCreator::LogTimeGap() const {
    Log::Info("{}", ToJson(interstitialTimeGapByLevel));
    Log::Info("{}", ToJson(rewardedAdIdByLevel));
}

}  // namespace sdk
