// What the ad service does when the player leaves the app and comes back.

#include <fmt/core.h>

#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "sdk/ads/ad_duration_tracker.h"
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/kernel/kernel.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

using Key = RemoteConfigKey;

// All in seconds.
constexpr double kConsentRetryFrom = 30;
constexpr double kFocusAdsFrom = 3;
constexpr double kLongestAbsence = 1800;
constexpr int kShortestAbsence = 10;
constexpr float kFocusAdDelay = 0.1f;
constexpr float kOpenFlagLinger = 3;

double RemoteSeconds(Key key, int fallback = 0) {
    return static_cast<double>(RemoteConfigHelper::GetValueInt(key, fallback));
}

// Refuses in one return statement: logs the reason and answers false. Zeroing AppLeaving also
// lifts that gate and lets a running countdown end at its next check.
bool RefuseReturn(std::string_view line) {
    *AdsManager::AppLeaving = 0;
    LogAds(line);
    return false;
}

// Takes the flag's address so that one routine serves all three flags. They are static, so the
// pointer stays valid during the wait.
Routine ClearSoon(Static<bool>* flag) {
    co_await Seconds(kOpenFlagLinger);
    **flag = false;
}

}  // namespace

void AdsManager::OnApplicationPause(bool paused) {
    UIDebugLog::Log0(fmt::format("AdsManager OnApplicationPause {}", BoolText(paused)));
    if (paused) applicationOutTime_ = Time::RealTime();
}

void AdsManager::OnApplicationFocus(bool focused) {
    // Done before any early return, so game time runs at normal speed again even if the service is
    // not initialized.
    if (focused) Time::SetScale(1);
    UIDebugLog::Log0(fmt::format("AdsManager OnApplicationFocus {}", BoolText(focused)));
    if (Time::GameTime() > kConsentRetryFrom) LoadGdpr();
    if (!focused) {
        // Two clocks are kept: the local one decides whether the loaded ads are too old, real time
        // whether the absence earns an ad.
        lastOutFocusTime_ = Calendar::Now();
        applicationOutTime_ = Time::RealTime();
        return;
    }
    if (!Initialized()) return;

    if (RemoteConfigHelper::GetValueBoolean(Key::turn_off_focus_ads)) {
        LogAds("RemoteConfigKey.turn_off_focus_ads.GetValueBoolean()True");
        // This branch skips ShowIntersOnFocus, so it must start the countdown itself, or
        // AppLeaving would go on blocking interstitials.
        StartCountdownIfDue();
    } else if (FireBaseController::FireBaseRemoteReady() &&
               SecondsBetween(lastOutFocusTime_, Calendar::Now()) > RemoteSeconds(Key::seconds_to_dispose_ads)) {
        ClearAds();
        RefuseReturn("Show inters fail :Dispose all ads");
    } else if (CheckReturnEarnsAd()) {
        DelayedCall(this, kFocusAdDelay, [this] { ShowIntersOnFocus(); });
    }
}

bool AdsManager::CheckReturnEarnsAd() {
    if (!Kernel::IsReady()) return RefuseReturn("Show inters fail : Kernel not ready");
    if (Time::GameTime() < kFocusAdsFrom) return RefuseReturn("Show inters fail : Time too soon < 3s");
    // Unlike the other refusals, this one leaves AppLeaving untouched.
    if (!OnApplicationFocusValid()) {
        LogAds("Show inters fail : OnApplicationFocusValid is False");
        return false;
    }
    const double away = Time::RealTime() - applicationOutTime_;
    if (away > kLongestAbsence) {
        // Restarts the measurement, so another focus event without a new departure does not count
        // the same absence again.
        applicationOutTime_ = Time::RealTime();
        return RefuseReturn("Show inters fail : _applicationOutTime too long");
    }
    // With a minimum of 10, an absence of 8 seconds is refused and one of exactly 10 passes.
    if (away < RemoteSeconds(Key::min_seconds_out_focus, kShortestAbsence)) {
        return RefuseReturn("Show inters fail : _applicationOutTime too short");
    }
    return true;
}

void AdsManager::ShowIntersOnFocus() {
    const auto record = VorelLogCreator::CreateDefaultLogInterstitial("on_focus");
    if (!ShowInterstitial(record, true, inFocusIntersLevelCondition)) (*OnInterstitialAdsNotShow)(true);
    // Follows the request so that a pending AppLeaving still counts against that interstitial.
    StartCountdownIfDue();
    if (*BannerOpened) StartRoutine(WaitForBannerOpenedFalse());
}

void AdsManager::ResetTimeShowOnFocusInter() {
    *AppLeaving = kAppLeavingCountdown;
    StartCountdownIfDue();
}

void AdsManager::StartCountdownIfDue() {
    // A second loop would take two off AppLeaving each second. A running one picks up a new value
    // by itself, because it reads AppLeaving at each step.
    if (*AppLeaving >= 1 && !*countingDown_) StartRoutine(WaitForShopClosed());
}

Routine AdsManager::WaitForShopClosed() {
    *countingDown_ = true;
    while (*AppLeaving > 0) {
        // Counts down before waiting: from 10, the value is 9 at once and 0 after nine seconds,
        // which is when the gate opens. The loop ends one second later.
        --*AppLeaving;
        co_await Seconds(1);
    }
    *countingDown_ = false;
}

Routine AdsManager::WaitForBannerOpenedFalse() {
    return ClearSoon(&BannerOpened);
}

Routine AdsManager::WaitForVideoOpenedFalse() {
    return ClearSoon(&VideoOpened);
}

Routine AdsManager::WaitForInterstitialOpenedFalse() {
    return ClearSoon(&OpenAdsOrInterstitialOpened);
}

}  // namespace sdk
