/*
 * Times one full-screen ad through a single shared meter. Showing the ad resets everything, clicks
 * and absences accumulate meanwhile, and dismissal turns them into metrics, which stay empty if no
 * showing was recorded.
 */
#include "sdk/ads/ad_duration_tracker.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/static.h"

namespace sdk {
namespace {

Static<AdDurationTracker> instance;

}  // namespace

double SecondsBetween(const DateTime& from, const DateTime& to) {
    return static_cast<double>(to.ticks - from.ticks) / DateTime::kTicksPerSecond;
}

AdDurationTracker& AdDurationTracker::Instance() {
    return *instance;
}

void AdDurationTracker::OnAdShowedFullScreenContent() {
    *this = {};
    adShowedTime_ = Calendar::Now();
}

void AdDurationTracker::OnUserClickedAd() {
    ++numberOfClicks_;
    // Later clicks raise the count but leave a positive first time alone. Rounding up makes 2.1
    // seconds 3.
    if (adClickedTime_.value_or(0) <= 0 && adShowedTime_) {
        adClickedTime_ = RoundToInt(std::ceil(SecondsBetween(*adShowedTime_, Calendar::Now())));
    }
}

void AdDurationTracker::OnUserLeavesApp() {
    userLeaveTime_ = Calendar::Now();
}

void AdDurationTracker::OnUserReturnsToApp() {
    if (!userLeaveTime_) return;
    userReturnTime_ = Calendar::Now();
    const double away = SecondsBetween(*userLeaveTime_, *userReturnTime_);
    leaveDuration_ += away;
    // Reports only this absence, cut to whole seconds, while `leaveDuration_` sums them all with
    // fractions.
    adBounceBackTime_ = RoundToInt(std::trunc(away));
}

AdDurationTracker::AdMetrics AdDurationTracker::OnAdDismissedFullScreenContent() {
    if (!adShowedTime_) return {};
    adDismissedTime_ = Calendar::Now();
    // An ad dismissed after 30 seconds, 12 of them spent away, lasted 18.
    const double onScreen = SecondsBetween(*adShowedTime_, *adDismissedTime_) - leaveDuration_;
    return {RoundToInt(onScreen), numberOfClicks_, adClickedTime_, adBounceBackTime_};
}

}  // namespace sdk
