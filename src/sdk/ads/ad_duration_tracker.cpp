#include "sdk/ads/ad_duration_tracker.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/static.h"

namespace sdk {
namespace {

Static<AdDurationTracker> instance;

}  // namespace

double SecondsSince(const DateTime& time) {
    return static_cast<double>(Calendar::Now().ticks - time.ticks) / DateTime::kTicksPerSecond;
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
    if (adClickedTime_.value_or(0) <= 0 && adShowedTime_) {
        adClickedTime_ = RoundToInt(std::ceil(SecondsSince(*adShowedTime_)));
    }
}

void AdDurationTracker::OnUserLeavesApp() {
    userLeaveTime_ = Calendar::Now();
}

void AdDurationTracker::OnUserReturnsToApp() {
    if (!userLeaveTime_) return;
    const double away = SecondsSince(*userLeaveTime_);
    leaveDuration_ += away;
    adBounceBackTime_ = RoundToInt(std::trunc(away));
}

AdDurationTracker::AdMetrics AdDurationTracker::OnAdDismissedFullScreenContent() const {
    if (!adShowedTime_) return {};
    return {RoundToInt(SecondsSince(*adShowedTime_) - leaveDuration_), numberOfClicks_, adClickedTime_,
            adBounceBackTime_};
}

}  // namespace sdk
