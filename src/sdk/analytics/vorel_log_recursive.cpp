#include "sdk/analytics/vorel_log_recursive.h"

#include <algorithm>

#include <fmt/core.h>

#include "sdk/analytics/records/level_records.h"
#include "sdk/prefs/player_prefs.h"
#include "sdk/remote/remote_config_controller.h"

namespace sdk {
namespace {

FireBaseDefaultSetting MilestoneLists() {
    const auto* controller = RemoteConfigController::Current();
    return controller ? controller->setting() : FireBaseDefaultSetting();
}

void Reach(int value, const PlayerPrefRemoteArrayInt& milestones, const std::string& sentKey,
           const std::string& event) {
    if (std::ranges::count(milestones.Value(), value) > 0 && PlayerPrefListInt(sentKey).AddDistinct(value)) {
        CustomVorelLog(event).Post(true);
    }
}

}  // namespace

void VorelLogRecursive::Log(const VorelLogLevelStart& levelStart) {
    Reach(levelStart.level, MilestoneLists().LogLevelStart, "start_level_logged",
          fmt::format("{}_start_level_{:04}", levelStart.mode, levelStart.level));
}

void VorelLogRecursive::Log(const VorelLogShowInterstitial& /*interstitialLog*/) {
    const int count = PlayerPrefInt("count_interstitial_showed").Increment();
    Reach(count, MilestoneLists().LogInterstitialAdsStart, "start_interstitial_logged",
          fmt::format("show_interstitial_times_{:04}", count));
}

void VorelLogRecursive::LogPaidAd() {
    const int count = PlayerPrefInt("count_paid_ad_showed").Increment();
    Reach(count, MilestoneLists().LogPaidAd, "start_paid_ad_logged", fmt::format("paid_ad_impression_{:06}", count));
}

}  // namespace sdk
