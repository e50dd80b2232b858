/*
 * Sends an event the first time a level or an ad count equals a number on a remote list. The level
 * comes from the record, while the ad counts are stored and go up by one per call, so an ad must
 * be logged exactly once. All three paths end in Reach(), which notes the value so that it is not
 * sent again.
 */
#include "sdk/analytics/vorel_log_recursive.h"

#include <algorithm>

#include <fmt/core.h>

#include "sdk/analytics/records/level_records.h"
#include "sdk/prefs/player_prefs.h"
#include "sdk/remote/remote_config_controller.h"

namespace sdk {
namespace {

FireBaseDefaultSetting MilestoneLists() {
    // With no current controller, the lists of a default-built setting are used.
    const auto* controller = RemoteConfigController::Current();
    return controller ? controller->setting() : FireBaseDefaultSetting();
}

// For each kind of milestone: the remote list, the values whose event has been sent and, for ads, the count so far.
Static<PlayerPrefRemoteArrayInt> logStartLevel{[] { return MilestoneLists().LogLevelStart; }};
// The quoted keys name stored data, here and below. Changing one would start from an empty list or
// count, and events could be sent again.
Static<PlayerPrefListInt> startLevelLogged{[] { return PlayerPrefListInt("start_level_logged"); }};

Static<PlayerPrefRemoteArrayInt> logStartInterstitial{[] { return MilestoneLists().LogInterstitialAdsStart; }};
Static<PlayerPrefListInt> startInterstitialLogged{[] { return PlayerPrefListInt("start_interstitial_logged"); }};
Static<PlayerPrefInt> countInterstitial{[] { return PlayerPrefInt("count_interstitial_showed"); }};

Static<PlayerPrefRemoteArrayInt> logStartPaidAd{[] { return MilestoneLists().LogPaidAd; }};
Static<PlayerPrefListInt> startPaidAdLogged{[] { return PlayerPrefListInt("start_paid_ad_logged"); }};
Static<PlayerPrefInt> countPaidAd{[] { return PlayerPrefInt("count_paid_ad_showed"); }};

void Reach(int value, const PlayerPrefRemoteArrayInt& milestones, PlayerPrefListInt& logged, const std::string& event) {
    // AddDistinct() also notes the value, so the list must be checked first. With 5 and 10 listed,
    // 5 is sent once, and 6 is neither sent nor noted.
    if (std::ranges::count(milestones.Value(), value) > 0 && logged.AddDistinct(value)) {
        CustomVorelLog(event).Post(true);
    }
}

}  // namespace

void VorelLogRecursive::Log(const VorelLogLevelStart& levelStart) {
    // Level 12 gives a name ending in "_start_level_0012". Four digits is the least width, so
    // 12345 stays whole.
    Reach(levelStart.level, *logStartLevel, *startLevelLogged,
          fmt::format("{}_start_level_{:04}", levelStart.mode, levelStart.level));
}

void VorelLogRecursive::Log(const VorelLogShowInterstitial& /*interstitialLog*/) {
    // Counts the ad even when it reaches no milestone, and compares the count that includes it.
    const int count = countInterstitial->Increment();
    Reach(count, *logStartInterstitial, *startInterstitialLogged, fmt::format("show_interstitial_times_{:04}", count));
}

void VorelLogRecursive::LogPaidAd() {
    const int count = countPaidAd->Increment();
    // Padded to six digits, so the 50th ad gives "paid_ad_impression_000050".
    Reach(count, *logStartPaidAd, *startPaidAdLogged, fmt::format("paid_ad_impression_{:06}", count));
}

}  // namespace sdk
